#pragma once

#include <array>
#include <span>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class CanvasUpdateRegistry;
class ComponentRegistry;

enum class RectAxis { Horizontal, Vertical };

/// An interface rectangle placed against its parent's rectangle.
///
/// The anchors are points of the parent rectangle (0..1 on each axis); equal anchors
/// pin the rectangle to a point, different ones stretch it with the parent. sizeDelta
/// is the size beyond the anchors' span, pivot the point of the rectangle (0..1) that
/// sits anchoredPosition away from the anchors' reference point (the anchors' span
/// interpolated by the pivot). The node's scale and rotation apply around the pivot.
///
/// The node's local position is the pivot's place in the parent: the rectangle keeps
/// it in step with anchoredPosition whenever it resolves. A position set on the node
/// directly (a move effect, a template's "position") is taken over as the new
/// anchoredPosition, so both ways of placing an element agree.
///
/// The parent's rectangle is its own RectTransform's, a canvas's (screen-space canvases
/// size themselves to the screen) or, for a plain node, its parent's rectangle seen
/// from the node. Rectangles are resolved on demand, through the parent chain.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    ~RectTransform() override;

    /// Tells the interface the rectangle's layout changed: it joins its engine's
    /// layout-rebuild queue for this frame, once. The setters below call it on a real
    /// change; code that writes the anchor, pivot or size fields directly calls it itself.
    /// An element that is not active and enabled does not queue.
    void SetLayoutDirty();

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    /// Lower-left corner relative to the lower-left anchor.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 offset);
    /// Upper-right corner relative to the upper-right anchor.
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 offset);
    Vector3 localScale() const;
    void SetLocalScale(Vector3 scale);
    /// Sets anchors and offsets so the rectangle covers its parent exactly.
    void Stretch();

    /// The rectangle in the node's own units, relative to its pivot.
    Rect rect() const;
    /// Gives the rectangle `size` along `axis` with its anchors as they are.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    /// World corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    /// The rectangle on the screen in pixels (bottom-left origin), as its canvas shows it.
    Rect GetScreenRect() const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    /// The screen point in the node's local units; false when the pointer's ray
    /// misses the rectangle's plane (edge-on, or behind the camera).
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& local) const;

    // The same for any node, with or without a RectTransform.
    static Rect RectOf(const Node* node);
    static std::array<Vector3, 4> WorldCornersOf(const Node* node);
    static Rect ScreenRectOf(const Node* node);
    static bool ScreenPointToLocalPoint(const Node* node, Vector2 screenPoint, Vector2& local,
                                        float* distance = nullptr);
    /// Resolves every rectangle below the node in one pass, so the nodes' positions are
    /// up to date for code that reads them directly (canvases do it every frame).
    static void ResolveTree(const Node* node);

private:
    friend void RegisterUiComponents(ComponentRegistry& registry);
    friend class CanvasUpdateRegistry;

    static Rect RectIn(const Node* node, const Rect& parentRect);
    static void ResolveChildren(const Node* node, const Rect& rect);
    Rect Resolve(const Rect& parentRect) const;
    void SyncPosition(Vector2 reference) const;

    // Written by templates too; lastAnchored_ tells such a write from a moved node.
    mutable Vector2 anchoredPosition_;
    mutable Vector2 lastAnchored_;
    mutable Vector2 lastLocal_;
    // The registry whose queue holds this rectangle, while it does.
    CanvasUpdateRegistry* layoutQueuedIn_ = nullptr;
};

inline constexpr EnumEntry<RectAxis> kRectAxisEntries[] = {
    {RectAxis::Horizontal, "Horizontal"},
    {RectAxis::Vertical, "Vertical"},
};
constexpr std::span<const EnumEntry<RectAxis>> EnumEntries(RectAxis) { return kRectAxisEntries; }

}  // namespace engine
