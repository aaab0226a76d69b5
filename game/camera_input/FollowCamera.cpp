/*
 * Mirrors one camera onto another. Awake copies what is taken once and LateUpdate what changes by
 * frame; both ask Target(), which holds the source weakly and turns to the main camera when that
 * handle is empty.
 */
#include "game/camera_input/FollowCamera.h"

#include "engine/scene/Node.h"

namespace game {

using engine::Camera;

void FollowCamera::Awake() {
    BaseMonBehaviour::Awake();
    selfCamera = node()->GetOrAddComponent<Camera>();
    target_ = targetCamera;
    Camera* target = Target();
    Camera* self = selfCamera.Get();
    if (!target || !self) return;
    self->orthographic = target->orthographic;
    self->farClipPlane = target->farClipPlane;
}

Camera* FollowCamera::Target() {
    if (Camera* live = target_.Get()) return live;
    Camera* main = Camera::main();
    if (main == selfCamera.Get()) return nullptr;  // a camera does not follow itself
    target_ = main;
    // The public field follows the fallback, so it does not keep naming a camera that is gone.
    targetCamera = main;
    return main;
}

void FollowCamera::LateUpdate() {
    Camera* target = Target();
    Camera* self = selfCamera.Get();
    if (!target || !self || target == self) return;
    self->orthographicSize = target->orthographicSize;
    self->fieldOfView = target->fieldOfView;
    node()->SetPosition(target->node()->position());
    node()->SetRotation(target->node()->rotation());
}

}  // namespace game
