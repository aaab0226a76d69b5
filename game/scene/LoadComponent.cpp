/*
 * Links the world model to the camera and to touch input. Awake finds the camera controller,
 * LoadData then offers this object to it as the source of worlds, and InitData picks the first
 * world and scene and lets taps through. The controller deals in watchable views while the model
 * deals in world entries, so the code translates between them by casting each entry's component. A
 * tap runs from press to release, then as a ray into the scene, and ends at the touch item it
 * hits.
 */
#include "game/scene/LoadComponent.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Layers.h"
#include "game/camera_input/CameraMgr.h"
#include "game/camera_input/CameraMoveComponent.h"
#include "game/economy/IWorldView.h"
#include "game/scene/TouchItemComponent.h"
#include "game/sound/SystemManager.h"

namespace game {

namespace {

// Null for a null world, for one without a component and for a component that cannot be watched,
// so callers need a single test.
IWatchWorld* WatchWorldOf(const WorldInfo* world) {
    return world ? dynamic_cast<IWatchWorld*>(world->component) : nullptr;
}

}  // namespace

LoadComponent* LoadComponent::Current() {
    // Asks HasInstance first, so looking for the root does not call Instance when there is no
    // manager.
    return WorldManager::HasInstance() ? dynamic_cast<LoadComponent*>(WorldManager::Instance().component) : nullptr;
}

void LoadComponent::Awake() {
    BaseMonBehaviour::Awake();
    cameraMoveComponent = node()->engine().FindObjectOfType<CameraMoveComponent>(true);
    RegEvent(EventEnum::TouchStartWithOutUI, &LoadComponent::OnTouchStartWithOutUI);
    RegEvent(EventEnum::TouchEndWithOutUI, &LoadComponent::OnTouchEndWithOutUI);
    RegEvent(EventEnum::ShowBattleType, &LoadComponent::OnShowBattleType);
}

void LoadComponent::LoadData(WorldManager* worldManager) {
    DataMonBehaviour<WorldManager>::LoadData(worldManager);
    if (cameraMoveComponent) cameraMoveComponent->worldSource = this;
}

void LoadComponent::InitData() {
    init = true;
    if (!Data) return;
    if (!cameraMoveComponent) WarnLog("no CameraMoveComponent in the scene; no world is watched");
    else if (IWatchWorld* world = WatchWorldOf(Data->CurrentWorldInfo)) cameraMoveComponent->ChangeLookTarget(world);
    // Comes after the look target is chosen, because the factory case starts the camera controller
    // only when it has a target.
    ShowBattleType(Data->CurrentBattleType);
}

void LoadComponent::OnShowBattleType() {
    if (Data) ShowBattleType(Data->CurrentBattleType);
}

void LoadComponent::ShowBattleType(BattleType battleType) {
    CameraMgr::Instance().ShowCameraByBattleType(battleType);
    switch (battleType) {
        case BattleType::Farm:
            if (factoryLight) factoryLight->SetActive(false);
            return;
        case BattleType::Factory:
            if (factoryLight) factoryLight->SetActive(true);
            if (cameraMoveComponent && cameraMoveComponent->LookTarget()) cameraMoveComponent->InitData();
            return;
    }
    // Both known types return above, so only another value gets here, after the camera manager has
    // already been asked to switch.
    ErrLog("battleType:", static_cast<int>(battleType), " is not find");
}

void LoadComponent::OnTouchStartWithOutUI(engine::Vector3 p) {
    if (init) startPos = p;
}

void LoadComponent::OnTouchEndWithOutUI(engine::Vector3 p) {
    if (!init) return;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // Exactly 0.5 pixels already counts as a drag; 0.25 is still a tap.
    if (engine::Vector3::Distance(startPos, p) >= kTapTolerance) return;  // a drag
    const auto hit =
        engine::Physics::Raycast(camera->ScreenPointToRay(p), engine::Physics::kInfinity, engine::Layers::Everything);
    if (!hit || !hit->node) return;
    // Only the hit node itself is asked, not its parents, so a touch item must sit on the node the
    // ray reports.
    TouchItemComponent* item = hit->node->GetComponent<TouchItemComponent>();
    if (!item) return;
    SystemManager::Instance().PlayVibrate();
    item->ShowTouchInfo();
}

std::vector<IWatchWorld*> LoadComponent::GetWatchWorlds() {
    std::vector<IWatchWorld*> worlds;
    if (!Data) return worlds;
    for (auto& world : Data->WorldInfoList)
        if (IWatchWorld* watch = WatchWorldOf(world.get())) worlds.push_back(watch);
    return worlds;
}

void LoadComponent::ChangeCurrentWorld(IWatchWorld* world) {
    if (!Data || !world) return;
    // Finds the entry behind a view by comparing pointers; a view that belongs to no listed world
    // changes nothing.
    for (auto& each : Data->WorldInfoList)
        if (WatchWorldOf(each.get()) == world) {
            Data->ChangeCurrentWorldInfo(each.get());
            return;
        }
}

bool LoadComponent::IsWatching(const WorldInfo* world) const {
    const IWatchWorld* watch = WatchWorldOf(world);
    // Testing `watch` first matters: a world without a view would otherwise equal a camera without
    // a target, null against null.
    return watch && cameraMoveComponent && cameraMoveComponent->LookTarget() == watch;
}

}  // namespace game
