#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;
class Node;

/// One pointer (a finger, the mouse, a scripted press) as the event system follows
/// it from press to release, handed to every handler it reaches.
struct PointerEventData {
    static constexpr int kMouseLeft = -1;   // the mouse pointer's id (fingers use theirs)
    static constexpr int kScripted = -100;  // presses made by EventSystem::PressAt

    int pointerId = kMouseLeft;
    int button = 0;  // 0 left, 1 right, 2 middle
    Vector2 position;
    Vector2 delta;  // since the last frame
    Vector2 pressPosition;
    Vector2 scrollDelta;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// The handler that took the press (down or click handler), the element first hit,
    /// and the drag handler.
    Weak<Node> pointerPress;
    Weak<Node> rawPointerPress;
    Weak<Node> pointerDrag;

    bool eligibleForClick = false;
    bool dragging = false;
    /// A handler may clear it in OnInitializePotentialDrag to start dragging at once.
    bool useDragThreshold = true;
    bool pressed = false;  // between press and release

    /// The camera that shows what the pointer is over (null for overlays).
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;
};

}  // namespace engine
