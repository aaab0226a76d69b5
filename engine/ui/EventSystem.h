#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Button;
class Engine;
class Input;

/// Routes pointers to the interface; one per scene (a second one stays idle and is
/// reported). Each frame, at the input phase, it reads Input and for every pointer
/// (the touches, or the left mouse button when no finger is down) finds the topmost
/// element under it across all canvases and delivers:
///
///   press    pointer down to the nearest down handler at or above the element (a
///            button), or else it is remembered for the nearest click handler;
///   move     once the pointer has moved pixelDragThreshold pixels from the press, a
///            drag begins on the nearest drag handler (a scroll area); a press that
///            was not on the drag handler itself is then released without a click;
///   release  pointer up to the pressed element, a click when it is released over
///            the same element it was pressed on and did not drag, and the drag's end.
///
/// Cancelled touches release without a click. The mouse wheel goes to the nearest
/// scroll handler under the mouse.
class EventSystem : public Component {
public:
    int pixelDragThreshold = 10;

    /// The event system of Engine::Current(); null when there is none.
    static EventSystem* current();
    static EventSystem* Of(const Engine& engine);

    /// One pass over the pointers; the input-phase hook runs it every frame.
    void Process();

    /// Everything under the point, topmost first: overlays over camera and world
    /// canvases, then higher camera depth, higher sorting order, nearer, later canvas,
    /// and inside a canvas later-drawn elements (later siblings, children) first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    /// Whether the pointer (a finger id, or PointerEventData::kMouseLeft for the mouse)
    /// was over a raycast-target element when this frame's input was processed.
    bool IsPointerOverGameObject(int pointerId = PointerEventData::kMouseLeft) const;
    const PointerEventData* GetPointerData(int pointerId) const;

    /// A complete tap at the screen point, now, through the same ray cast as a finger:
    /// whatever lies on top takes it. The node whose click handler ran, or null.
    Node* PressAt(Vector2 screenPoint);
    /// Taps the button where it shows (the middle of its visible part). True when its
    /// onClick ran; false (with a warning naming the reason) when it is hidden, not
    /// interactable, or covered: then whatever covers it takes the tap, as a finger's would.
    bool Press(Button* button);
    /// Taps the topmost visible, interactable, active button of that node name.
    bool PressButton(std::string_view name);
    /// The middle of the part of the node's rectangle that the screen and the masks
    /// above it leave visible; nothing when no part is.
    static std::optional<Vector2> PressPointOf(const Node* node);

    /// The order of RaycastAll: true when `a` lies over `b`.
    static bool RaycastComparer(const RaycastResult& a, const RaycastResult& b);

    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessPointers(const Input& input);
    void ReleaseAll();
    void ProcessPointer(PointerEventData& data, Vector2 position, bool pressed, bool released, bool canceled);
    void ProcessPress(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    /// The node whose click handler ran, or null.
    Node* ProcessRelease(PointerEventData& data, bool canceled);

    int hookId_ = 0;
    bool processing_ = false;
    std::map<int, PointerEventData> pointers_;
};

}  // namespace engine
