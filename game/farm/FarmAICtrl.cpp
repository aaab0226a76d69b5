/*
 * Holds the farm's characters and lends them wander points to stand on. Init must run before
 * AddCharAI, because it fills the point list from which a character without a model gets its first
 * target. A reservation is simply a position kept in a shared list and matched by equality, and it
 * lasts until a character hands back the same position through RecyclePoint. The upgrade event
 * leads to FarmAIRefresh, which brings on a newly hired character or just refreshes them all.
 */
#include "game/farm/FarmAICtrl.h"

#include <algorithm>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/Engine.h"
#include "game/core/EventManager.h"
#include "game/economy/FarmAIInfo.h"
#include "game/economy/windows/UIFarmerUpgrade.h"
#include "game/farm/FarmCharAIProxy.h"
#include "game/farm/FarmCompnent.h"
#include "game/ui/UI.h"

namespace game {

void FarmAICtrl::Awake() {
    BaseMonBehaviour::Awake();
    RegEvent(EventEnum::FarmAIUpgrade, [this] { FarmAIRefresh(); });
}

void FarmAICtrl::Init(FarmCompnent* farm) {
    farmView = farm;
    spawnPoint = spawnPointNode ? spawnPointNode->position() : node()->position();
    pointList.clear();
    for (std::size_t i = 0; i < node()->childCount(); ++i) {
        engine::Node* child = node()->GetChild(i);
        if (child->name().find("workPoint") != std::string::npos) pointList.push_back(child->position());
    }
    if (pointList.empty()) ErrLog("the farm has no wander point (children named workPoint)");
}

void FarmAICtrl::AddCharAI(engine::Node* character, FarmAIInfo* info) {
    if (!character) return;
    FarmCharAIProxy* proxy = character->GetOrAddComponent<FarmCharAIProxy>();
    proxy->Init(this, info);
    if (!info) {
        engine::Vector3 point;
        if (RandomTarget(point, true)) proxy->SetTarget(point, AIState::Idle);
    }
    charAIList.push_back(proxy);
}

void FarmAICtrl::Refresh() {
    for (FarmCharAIProxy* proxy : charAIList) proxy->Refresh();
}

bool FarmAICtrl::IsReserved(engine::Vector3 position) const {
    return std::find(inUsePointList.begin(), inUsePointList.end(), position) != inUsePointList.end();
}

bool FarmAICtrl::RandomTarget(engine::Vector3& position, bool checkCanUseList) {
    std::vector<engine::Vector3> candidates;
    for (const engine::Vector3& point : pointList)
        if (!checkCanUseList || !IsReserved(point)) candidates.push_back(point);
    if (candidates.empty()) {
        position = {};
        return false;
    }
    position =
        candidates[static_cast<std::size_t>(node()->engine().random().Range(0, static_cast<int>(candidates.size())))];
    // With the flag off the draw also covers taken points, so it can fail here while others are
    // free; an idle character then tries again after its next wait.
    if (IsReserved(position)) return false;
    inUsePointList.push_back(position);
    return true;
}

void FarmAICtrl::RecyclePoint(engine::Vector3 position) {
    auto it = std::find(inUsePointList.begin(), inUsePointList.end(), position);
    if (it != inUsePointList.end()) inUsePointList.erase(it);
}

void FarmAICtrl::FarmAIRefresh() {
    for (FarmCharAIProxy* proxy : charAIList) {
        // A hidden character whose model has a level above 0 is one just hired; the first one
        // found is handled and the loop ends.
        if (proxy->node()->activeSelf() || !proxy->aiInfo || proxy->aiInfo->Lv() <= 0) continue;
        proxy->node()->SetPosition(spawnPoint);
        if (UI* ui = UI::Existing()) ui->CloseForm<UIFarmerUpgrade>();
        if (farmView) farmView->CameraLookAt(spawnPoint);
        // Refresh activates the node and must come before SetTarget, which gives the agent a
        // destination only when its node is active.
        Refresh();
        if (proxy->agent) proxy->agent->Warp(spawnPoint);
        proxy->SetTarget(spawnPoint + engine::Vector3{0, 0, 5}, AIState::Idle);
        return;
    }
    Refresh();
}

}  // namespace game
