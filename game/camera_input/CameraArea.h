#pragma once

#include "engine/math/Vector3.h"

namespace game {

/// The ground area a camera may show, as its look target states it.
struct CameraArea {
    /// The area's centre in world space: the target's world position plus its centerPos.
    engine::Vector3 centre;
    /// The target's up direction: the ground plane's normal.
    engine::Vector3 up{0, 1, 0};
    /// Extent along the camera's sideways axis.
    float Width = 0;
    /// Extent along the camera's depth axis.
    float Height = 0;
};

}  // namespace game
