#pragma once

#include "game/camera_input/CameraArea.h"

namespace game {

/// What a camera controller looks at: a world (for the world camera) or the farm (for
/// the farm camera). The controllers read the area every frame, so a target may move.
class ICameraLookTarget {
public:
    virtual ~ICameraLookTarget() = default;
    virtual CameraArea GetCameraArea() const = 0;
};

}  // namespace game
