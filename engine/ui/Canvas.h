#pragma once

#include <span>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;
class Engine;

enum class RenderMode {
    ScreenSpaceOverlay,  // drawn over everything, in screen pixels
    ScreenSpaceCamera,   // a plane planeDistance in front of worldCamera, filling its view
    WorldSpace,          // placed in the scene by its node, seen by worldCamera (or the main camera)
};

/// The root of a tree of interface elements, and how that tree reaches the screen.
///
/// A root screen-space canvas drives its node: its rectangle is the screen divided by
/// the scale factor (its CanvasScaler's, else `scaleFactor`), its pivot the centre.
/// An overlay canvas sits at the screen's pixel coordinates (world x, y = pixels),
/// a camera canvas in front of its camera, scaled so it fills the view; a camera
/// canvas without a live camera behaves as an overlay. A world-space canvas is placed
/// by its node and keeps its own rectangle.
///
/// A canvas below another canvas is nested: it takes the root's render mode and, unless
/// overrideSorting, the sorting order of the canvas above it.
///
/// Rectangles resolve when they are asked for; an enabled root canvas also resolves its
/// whole tree at the start of every frame, so node positions read directly are current.
class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// Higher orders draw over lower ones (and take touches first).
    int sortingOrder = 0;
    /// Not owned; it has to outlive the canvas, as every template reference does.
    Camera* worldCamera = nullptr;
    float planeDistance = 100;
    bool overrideSorting = false;
    /// Interface units to pixels when there is no CanvasScaler.
    float scaleFactor = 1;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    RenderMode effectiveRenderMode() const;
    /// The order this canvas draws with: its own when it is a root or overrides
    /// sorting, else that of the canvas above it.
    int effectiveSortingOrder() const;
    /// The canvas whose sorting order applies to this one.
    const Canvas* sortingCanvas() const;
    /// The live camera that maps the root canvas to the screen; null when it maps as
    /// an overlay (pixels).
    Camera* eventCamera() const;
    /// False for a world-space canvas whose camera is switched off (another scene's
    /// camera shows): it is then neither drawn nor touched. True for the other modes.
    bool seenByItsCamera() const;
    /// Scale factor of the root canvas; always usable (finite, above 0).
    float GetScaleFactor() const;
    Vector2 screenSize() const;

    /// Places a root screen-space canvas for the current screen (size, camera).
    /// Everything that resolves rectangles calls it; it is cheap.
    void UpdateCanvas() const;
    /// The rectangle a root canvas gives its children (in its units, around its pivot).
    Rect canvasRect() const;

    /// A world point as the canvas appears on the screen, in pixels.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// The pointer's ray into the canvas's world: from the event camera, or straight
    /// into the screen plane for an overlay.
    Ray ScreenPointToRay(Vector2 screenPoint) const;
    /// Whether the canvas maps through a camera (rays may not hit behind it).
    bool mapsThroughCamera() const { return eventCamera() != nullptr; }

    static Canvas* NearestCanvasOf(const Node* node);
    static Canvas* RootCanvasOf(const Node* node);
    /// Whether root canvas `a` draws before (under) root canvas `b`: camera and world
    /// canvases before overlays, then by camera depth, sorting order and scene order.
    static bool DrawsBefore(const Canvas& a, const Canvas& b);
    /// The engine's enabled root canvases, first drawn first.
    static std::vector<Canvas*> RootCanvasesInDrawOrder(const Engine& engine);
    /// Scene order: true when `a` comes before `b` in a depth-first walk of the scene.
    static bool SceneOrderLess(const Node* a, const Node* b);

    void OnEnable() override;
    void OnDisable() override;

private:
    int hookId_ = 0;
};

inline constexpr EnumEntry<RenderMode> kRenderModeEntries[] = {
    {RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
    {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
    {RenderMode::WorldSpace, "WorldSpace"},
};
constexpr std::span<const EnumEntry<RenderMode>> EnumEntries(RenderMode) { return kRenderModeEntries; }

}  // namespace engine
