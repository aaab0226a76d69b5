/*
 * Turns a node parallel to a camera's view axis, whatever the camera's position; Start and Update
 * share Refresh, which looks for the main camera again whenever its weak handle is empty.
 */
#include "game/camera_input/LookCamera.h"

#include "engine/scene/Node.h"
#include "game/util/ComTool.h"

namespace game {

using engine::Vector3;

void LookCamera::Start() {
    camera_ = lookCamera;
    Refresh();
}

void LookCamera::Update() {
    if (needUpdateRefresh) Refresh();
}

void LookCamera::Refresh() {
    engine::Camera* camera = camera_.Get();
    if (!camera) {
        camera = engine::Camera::main();
        camera_ = camera;
        lookCamera = camera;
    }
    if (!camera) return;
    const Vector3 pos = node()->position();
    const Vector3 forward = camera->node()->forward();
    // With pos (0,0,0) and forward (0,0,1), the target is (0,0,-1) by default and (0,0,1) with
    // isLookBack.
    const Vector3 target = isLookBack ? pos + forward : pos - forward;
    node()->SetRotation(ComTool::GetLookTarget(pos, target, Vector3::forward()));
}

}  // namespace game
