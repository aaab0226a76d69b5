/*
 * Drives the world camera by setting currentPos and endOrthoSize, which the shared rig eases
 * towards frame by frame. ChangeLookTarget has to come first, since InitData gives up without a
 * world; InitData then sets the size at once and builds moveNode. After that, focus, position and
 * zoom calls change the goals alone and the rig does the moving.
 */
#include "game/camera_input/CameraMoveComponent.h"

#include <algorithm>
#include <cmath>

#include "game/core/EventManager.h"

namespace game {

using engine::Node;
using engine::Vector3;

void CameraMoveComponent::Awake() {
    BaseCameraMoveComponent::Awake();
    RegEvent(EventEnum::EnlargeScreen, &CameraMoveComponent::OnEnlargeScreen);
    RegEvent(EventEnum::ShrinkScreen, &CameraMoveComponent::OnShrinkScreen);
}

void CameraMoveComponent::InitData() {
    if (isInit) return;
    const IWatchWorld* target = LookTarget();
    engine::Camera* camera = selfCamera.Get();
    if (!target || !camera) {
        ErrLog("InitData needs a camera and a world to look at (ChangeLookTarget first)");
        return;
    }
    isInit = true;
    watchType = WatchType::Move;
    endOrthoSize = NormalOrthographicSize;
    camera->orthographicSize = NormalOrthographicSize;
    currentPos = Vector3::zero();
    const CameraArea area = target->GetCameraArea();
    EnsureAngleNode();
    PlaceAngleNode(area);
    if (!moveNode) {
        // CreateMoveNode also sets the ground plane on which RefreshCameraSize measures the view,
        // so the measuring follows it.
        const Vector3 hit = CreateMoveNode(area);
        currentPos.y = hit.y - angleNode->position().y;
        RefreshCameraSize();
    }
    moveNode->SetLocalPosition(currentPos);
}

void CameraMoveComponent::ChangeLookTarget(IWatchWorld* world) {
    if (!world) {
        ErrLog("ChangeLookTarget needs a world to look at");
        return;
    }
    SetTarget(world);
    const std::vector<IWatchWorld*> worlds = worldSource ? worldSource->GetWatchWorlds() : std::vector{world};
    // The others hide first, so their characters are back in the pools before the
    // watched world takes its own.
    for (IWatchWorld* each : worlds) {
        if (!each || each == world) continue;
        each->SetSceneryActive(false);
        each->HideWorldInfo();
    }
    world->SetSceneryActive(true);
    world->ApplySky();
    world->ShowWorldInfo();
    EnsureAngleNode();
    PlaceAngleNode(world->GetCameraArea());
    currentPos = Vector3::zero();
    // A locked world can be looked at but does not become current; the event goes out either way.
    if (worldSource && world->IsUnlocked()) worldSource->ChangeCurrentWorld(world);
    EventManager::Instance().EmitEvent(EventEnum::ChangeWatchWorld, world);
}

void CameraMoveComponent::SetWatchType(WatchType type, Node* focusNode) {
    switch (type) {
        case WatchType::Move:
            watchType = type;
            endOrthoSize = NormalOrthographicSize;
            return;
        case WatchType::Focus: break;
        default: ErrLog("SetWatchType: unknown watch type ", static_cast<int>(type)); return;
    }
    // Set before the node is checked, so Focus without a node still zooms in and stops panning.
    watchType = type;
    endOrthoSize = WatchOrthographicSize;
    if (!focusNode) {
        WarnLog("SetWatchType: Focus without a node keeps the look point");
        return;
    }
    if (!moveNode) return;  // before InitData there is no ground plane to focus on
    // The depth the closest view spans on the ground; the building sits a tenth of it
    // above the centre.
    const Node* self = node();
    // orthographicSize is half the view's height, so the two points are the closest view's top and
    // bottom edges, cast onto the ground. With size 10, no yaw, level ground and a camera tilted
    // 30 degrees down, they land 20 / sin 30° = 40 apart, and the look point moves back by 4.
    const Vector3 up = self->up() * WatchOrthographicSize;
    const float extent = std::fabs(ProjectOnPlane(self->position() + up).z - ProjectOnPlane(self->position() - up).z);
    currentPos = ToAngleFrame(focusNode->position());
    currentPos.y = MoveNodeHeight();
    currentPos.z -= extent / 10;
}

void CameraMoveComponent::SetWatchPos(Vector3 position) {
    if (!angleNode) {
        WarnLog("SetWatchPos before the camera looks at a world is ignored");
        return;
    }
    currentPos = ToAngleFrame(position);
    currentPos.y = MoveNodeHeight();
}

void CameraMoveComponent::OnEnlargeScreen() { endOrthoSize = std::max(WatchOrthographicSize, endOrthoSize - 0.5f); }

void CameraMoveComponent::OnShrinkScreen() { endOrthoSize = std::min(endOrthoSize + 0.5f, NormalOrthographicSize); }

}  // namespace game
