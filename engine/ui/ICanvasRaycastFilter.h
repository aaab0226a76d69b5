#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Camera;

/// A component that can turn touches away from the elements at and below its node.
/// The ray cast asks every enabled filter from the hit element up to its canvas; one
/// that answers false makes the element transparent to that touch, so the touch goes
/// on to whatever lies below (an element that ignores touches, a mask's outside).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    /// `eventCamera` is the camera that shows the canvas, null for overlays.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) = 0;
};

}  // namespace engine
