#include "game/scene/FactoryComponent.h"

#include "game/camera_input/CameraMoveComponent.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/WorldManager.h"
#include "game/scene/FactoryWorkPosComponent.h"
#include "game/scene/ISceneWindowInterface.h"
#include "game/scene/LoadComponent.h"
#include "game/scene/TouchItemComponent.h"

namespace game {

namespace {

void SetActive(engine::Node* node, bool active) {
    if (node && node->activeSelf() != active) node->SetActive(active);
}

void HideChildren(engine::Node* parent) {
    if (!parent) return;
    for (std::size_t i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->SetActive(false);
}

bool CanAfford(const LevelInfo& line) {
    return !line.IsMaxLevel() &&
           PlayerManager::Instance().GoldInterface().CheckEnoughCount(PrizeType::Gold, line.GetLevelUpCost(), false);
}

}  // namespace

void FactoryComponent::Awake() {
    BaseMonBehaviour::Awake();
    CollectParts();
}

void FactoryComponent::CollectParts() {
    if (collected_) return;
    collected_ = true;
    touchItemComponents = node()->GetComponentsInChildren<TouchItemComponent>(true);
    for (TouchItemComponent* item : touchItemComponents) item->SendTarget = this;
    WorkbenchList = node()->GetComponentsInChildren<FactoryWorkPosComponent>(true);
    if (WorkbenchList.empty()) ErrLog("factory ", FactoryID, " has no FactoryWorkPosComponent: it produces nothing");
}

std::vector<int> FactoryComponent::MakeDecorateAddList(int count, int maxLevel) {
    std::vector<int> list;
    if (count <= 0) return list;
    if (count == 1) return {0};
    const int step = maxLevel / count;
    for (int j = 0; j < count - 1; ++j) list.push_back((j + 1) * step);
    list.push_back(maxLevel);
    return list;
}

void FactoryComponent::LoadData(FactoryInfo* factoryInfo) {
    DataMonBehaviour<FactoryInfo>::LoadData(factoryInfo);
    CollectParts();
    if (!factoryInfo) {
        ErrLog("LoadData without a factory model");
        return;
    }
    HideChildren(Raw);
    HideChildren(OutPut);
    std::vector<int> levels =
        FactoryInfo::MakeWorkerAddList(static_cast<int>(WorkbenchList.size()), factoryInfo->ProduceValueLevelInfo->MaxLevel);
    for (std::size_t i = 0; i < WorkbenchList.size(); ++i) WorkbenchList[i]->LoadData(factoryInfo, levels[i], this);
    factoryInfo->SetWorkerAddList(std::move(levels));
    const int decorations = DecorateList ? static_cast<int>(DecorateList->childCount()) : 0;
    decorateAddList = MakeDecorateAddList(decorations, factoryInfo->ProduceSpeedLevelInfo->MaxLevel);
}

void FactoryComponent::InitData() { Show(true); }

void FactoryComponent::RefreshInfo() { Show(false); }

void FactoryComponent::Show(bool isInit) {
    if (!Data) return;
    SetActive(Unlock, Data->IsUnlock());
    SetActive(Lock, !Data->IsUnlock() && Data->CanShowUnlock && Data->CanShowUnlock());
    ShowValueLevelInfo(isInit);
    if (!Data->IsUnlock()) return;
    ShowSpeedLevelInfo();
}

void FactoryComponent::SetBenchActive(FactoryWorkPosComponent* bench) const {
    SetActive(bench->node(), Data && Data->ValueLevel() >= bench->showLevel);
}

void FactoryComponent::ShowValueLevelInfo(bool isInit) {
    for (FactoryWorkPosComponent* bench : WorkbenchList) {
        SetBenchActive(bench);
        bench->InitData(isInit);
    }
}

void FactoryComponent::ShowSpeedLevelInfo() {
    if (!Data || !DecorateList) return;
    const std::size_t count = std::min(DecorateList->childCount(), decorateAddList.size());
    for (std::size_t j = 0; j < count; ++j)
        SetActive(DecorateList->GetChild(j), Data->SpeedLevel() >= decorateAddList[j]);
}

void FactoryComponent::ShowWorldInfo() {
    for (FactoryWorkPosComponent* bench : WorkbenchList) {
        SetBenchActive(bench);
        bench->ShowWorldInfo();
    }
}

void FactoryComponent::HideWorldInfo() {
    for (FactoryWorkPosComponent* bench : WorkbenchList) {
        SetBenchActive(bench);
        bench->HideWorldInfo();
    }
}

void FactoryComponent::OnUpdate() {
    if (!Data) return;
    if (Data->IsUnlock()) {
        for (FactoryWorkPosComponent* bench : WorkbenchList) bench->OnUpdate();
        const LoadComponent* root = LoadComponent::Current();
        const bool moving = !root || !root->cameraMoveComponent ||
                            root->cameraMoveComponent->watchType == WatchType::Move;
        SetActive(GoldTip, moving && (CanAfford(*Data->ProduceSpeedLevelInfo) || CanAfford(*Data->ProduceValueLevelInfo)));
        return;
    }
    SetActive(Lock, Data->CanShowUnlock && Data->CanShowUnlock());
}

void FactoryComponent::AddOutMaterial() {
    if (!OutPut) return;
    for (std::size_t i = 0; i < OutPut->childCount(); ++i) {
        engine::Node* item = OutPut->GetChild(i);
        if (!item->activeSelf()) {
            item->SetActive(true);
            return;
        }
    }
}

bool FactoryComponent::IsWatchedInFactoryScene() const {
    const LoadComponent* root = LoadComponent::Current();
    return Data && root && root->IsWatching(Data->WorldInfo) &&
           WorldManager::Instance().CurrentBattleType == BattleType::Factory;
}

void FactoryComponent::ShowTouchInfo(TouchType touchType) {
    if (!Data) {
        ErrLog("ShowTouchInfo before the factory is bound");
        return;
    }
    LoadComponent* root = LoadComponent::Current();
    ISceneWindowInterface* windows = LoadComponent::windowInterface;
    if (touchType == TouchType::ShowFactoryInfo) {
        if (windows) windows->ShowFactoryInfo(Data->SortID);
        else Log("UIResearch would open for factory ", Data->SortID);
        if (root && root->cameraMoveComponent) root->cameraMoveComponent->SetWatchType(WatchType::Focus, node());
    } else if (touchType == TouchType::ShowUnlockFactory) {
        if (windows) windows->ShowUnlockFactory(Data->SortID);
        else Log("UIUnlock would open for factory ", Data->SortID);
    }
}

}  // namespace game
