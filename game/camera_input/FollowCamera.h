#pragma once

#include "engine/render/Camera.h"
#include "game/core/BaseMonBehaviour.h"

namespace game {

/// A second camera that copies another: its projection kind and far clip distance when
/// it wakes, its orthographic size, field of view, position and rotation late in every
/// frame, after the controllers have moved it. The camera on its own object is added
/// when missing.
class FollowCamera : public BaseMonBehaviour {
public:
    /// The camera copied, read when it wakes; the main camera is taken when none is set
    /// (or once the one set is gone).
    engine::Camera* targetCamera = nullptr;
    engine::Weak<engine::Camera> selfCamera;

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Camera* Target();
    engine::Weak<engine::Camera> target_;
};

}  // namespace game
