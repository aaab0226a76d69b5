/*
 * Shows a world's locked or unlocked scenery, answers taps on it and keeps its pointer current.
 * Awake looks up the pointer's two tips and takes over tap items without an owner. LoadData then
 * binds the world's data, passes it to the unlock panel and places the scenery, and InitData shows
 * the side that fits the lock state. OnUpdate reads the same data again to switch panel and
 * pointer; until data is bound, these steps and the taps do nothing.
 */
#include "game/scene/WorldComponent.h"

#include "engine/render/Camera.h"
#include "game/camera_input/CameraMoveComponent.h"
#include "game/scene/FactoryComponent.h"
#include "game/scene/ISceneWindowInterface.h"
#include "game/scene/LoadComponent.h"
#include "game/scene/TouchItemComponent.h"
#include "game/ui/UI.h"

namespace game {

namespace {

// Accepts a null node, so optional scenery needs no check at the call, and leaves a node alone
// that already has the wanted state.
void SetActive(engine::Node* node, bool active) {
    if (node && node->activeSelf() != active) node->SetActive(active);
}

template <class F>
void ForEachFactory(WorldInfo* world, F&& action) {
    if (!world) return;
    // A factory whose view is missing or is not a FactoryComponent fails the cast and is skipped.
    for (auto& factory : world->FactoryList)
        if (auto* view = dynamic_cast<FactoryComponent*>(factory->component)) action(*view);
}

}  // namespace

void WorldComponent::Awake() {
    BaseMonBehaviour::Awake();
    FindTips();
    // World taps reach the world itself; items below factories belong to their factory.
    for (TouchItemComponent* item : node()->GetComponentsInChildren<TouchItemComponent>(true))
        if (!item->SendTarget && !item->node()->GetComponentInParent<FactoryComponent>()) item->SendTarget = this;
}

void WorldComponent::FindTips() {
    if (!Finger) {
        ErrLog("world ", PrefabWorldID, " has no Finger");
        return;
    }
    nd_unlockTip = Finger->Find("Unlock");
    nd_resetTip = Finger->Find("Reset");
    if (!nd_unlockTip) ErrLog("Finger of world ", PrefabWorldID, " has no child \"Unlock\"");
    if (!nd_resetTip) ErrLog("Finger of world ", PrefabWorldID, " has no child \"Reset\"");
}

void WorldComponent::LoadData(WorldInfo* worldInfo) {
    DataMonBehaviour<WorldInfo>::LoadData(worldInfo);
    if (!worldInfo) return;
    if (!uIUnlock) uIUnlock = node()->GetComponentInChildren<SceneUnlockPanel<WorldInfo>>(true);
    if (uIUnlock) uIUnlock->LoadData(worldInfo);
    // World 1 lands at x = 200 × 1 − 200 = 0 and world 3 at 400.
    node()->SetLocalPosition({kWorldSpacing * static_cast<float>(worldInfo->WorldID) - kWorldSpacing, 0, 0});
}

void WorldComponent::InitData() {
    if (!Data) return;
    SetActive(Unlock, Data->IsUnlock());
    SetActive(Lock, !Data->IsUnlock());
    if (!Data->IsUnlock() && uIUnlock) uIUnlock->InitData();
}

CameraArea WorldComponent::GetCameraArea() const {
    CameraArea area;
    // centerPos is added in world axes, so turning the node does not turn the offset.
    area.centre = node()->position() + centerPos;
    area.up = node()->up();
    area.Width = Width;
    area.Height = Height;
    return area;
}

void WorldComponent::SetSceneryActive(bool active) { SetActive(node(), active); }

void WorldComponent::ShowWorldInfo() {
    if (!IsUnlocked()) return;
    ForEachFactory(Data, [](FactoryComponent& factory) { factory.ShowWorldInfo(); });
}

void WorldComponent::HideWorldInfo() {
    ForEachFactory(Data, [](FactoryComponent& factory) { factory.HideWorldInfo(); });
}

void WorldComponent::ShowTouchInfo(TouchType touchType) {
    if (!Data) return;
    ISceneWindowInterface* windows = LoadComponent::windowInterface;
    // Unlocking is tested first, so a touch with both flags asks to unlock while the world is
    // locked. When neither case applies, the method returns before the camera is moved.
    if (HasTouchFlag(touchType, TouchType::ShowUnlockWorld) && !Data->IsUnlock()) {
        if (windows) windows->ShowUnlockWorld(Data->WorldID);
        else Log("no window interface: UIUnlockWorld ", Data->WorldID);
    } else if (HasTouchFlag(touchType, TouchType::ShowResetWorld) && Data->UnlockCount() >= WorldInfo::factoryCount) {
        if (windows) windows->ShowResetWorld(Data->WorldID);
        else Log("no window interface: UIReset ", Data->WorldID);
    } else {
        return;
    }
    LoadComponent* root = LoadComponent::Current();
    if (root && root->cameraMoveComponent) root->cameraMoveComponent->SetWatchType(WatchType::Focus, nd_resetTip);
}

void WorldComponent::OnUpdate() {
    if (Data && !Data->IsUnlock() && uIUnlock) {
        uIUnlock->OnUpdate();
        SetActive(uIUnlock->node(), Data->UnlockInfo->UnlockProgress() == UnlockProgressType::WaitTimeLock);
    }
    if (!Data || !Finger) return;
    // The target lies straight ahead along the camera's view direction, so the pointer turns
    // parallel to the view wherever it stands on the screen.
    if (const engine::Camera* camera = engine::Camera::main())
        Finger->LookAt(Finger->position() + camera->node()->forward());
    const bool allFactories = Data->UnlockCount() >= WorldInfo::factoryCount;
    const bool locked = !Data->IsUnlock();
    const bool show = locked || allFactories;
    SetActive(Finger, show);
    if (show) {
        SetActive(nd_unlockTip, locked);
        SetActive(nd_resetTip, allFactories);
    }
}

}  // namespace game
