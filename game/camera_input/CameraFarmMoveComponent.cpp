/*
 * Points the farm camera at a world position, at setup and later on request, by storing it in
 * angleNode's frame as currentPos, which the shared rig eases towards.
 */
#include "game/camera_input/CameraFarmMoveComponent.h"

namespace game {

using engine::Vector3;

void CameraFarmMoveComponent::InitData(engine::Node* birthPos) {
    if (isInit) return;
    const ICameraLookTarget* target = LookTarget();
    const engine::Camera* camera = selfCamera.Get();
    if (!target || !camera) {
        ErrLog("InitData needs a camera and a farm to look at");
        return;
    }
    // Set after the checks, so a call that failed for want of a target or camera can be repeated.
    isInit = true;
    watchType = WatchType::Move;
    endOrthoSize = camera->orthographicSize;  // the farm camera never changes size
    const CameraArea area = target->GetCameraArea();
    EnsureAngleNode();
    PlaceAngleNode(area);
    if (birthPos) {
        currentPos = ToAngleFrame(birthPos->position());
    } else {
        ErrLog("InitData without a birth position looks at the farm's centre");
        currentPos = Vector3::zero();
    }
    if (!moveNode) {
        const Vector3 hit = CreateMoveNode(area);
        currentPos.y = hit.y - angleNode->position().y;
        RefreshCameraSize();
    }
    moveNode->SetLocalPosition(currentPos);
}

void CameraFarmMoveComponent::SetWatchPos(Vector3 position) {
    if (!angleNode) {
        WarnLog("SetWatchPos before the farm camera's first setup is ignored");
        return;
    }
    currentPos = ToAngleFrame(position);
    const engine::Node* self = node();
    // The camera stands `distance` behind the look point, so this finds the look point's present
    // height; the given position's own height is dropped.
    currentPos.y = (self->position() + self->forward() * distance).y - angleNode->position().y;
}

}  // namespace game
