#pragma once

#include "engine/render/Camera.h"
#include "game/core/BaseMonBehaviour.h"

namespace game {

/// Turns its object to face along a camera's view (the main camera unless one is set):
/// once when it starts, then every frame while needUpdateRefresh is set. isLookBack
/// turns it the other way round.
class LookCamera : public BaseMonBehaviour {
public:
    engine::Camera* lookCamera = nullptr;
    bool needUpdateRefresh = false;
    bool isLookBack = false;

    void Start() override;
    void Update() override;
    /// Turns the object now; nothing without a camera.
    void Refresh();

private:
    engine::Weak<engine::Camera> camera_;
};

}  // namespace game
