/*
 * Times the reward flyers and keeps the list of reminders. OnUpdate ages the reminders, counts up
 * to FLYITEMTIME, then goes through RandomShowFlyReward and Candidates to SetFlyInfo, which
 * records type and reward, raises isFly and emits the event. While isFly is set the count stands
 * still; in this class only Init and TestFly clear it, so whoever ends a flyer has to do so. Init
 * must come first, as OnUpdate returns at once without a fly interface.
 */
#include "game/flight/FlyGoldMgr.h"

#include "engine/runtime/Engine.h"
#include "game/core/EventManager.h"
#include "game/economy/BuffManager.h"
#include "game/economy/IFlyInterface.h"
#include "game/economy/IProduceTimeInterface.h"
#include "game/util/ComTool.h"

namespace game {

void FlyGoldMgr::Init(IFlyInterface* flyInterface, IProduceTimeInterface* produceTimeInterface,
                      std::vector<FlyRewardType> types) {
    FlyInterface = flyInterface;
    ProduceTimeInterface = produceTimeInterface;
    typeList = std::move(types);
    if (!flyInterface) ErrLog("Init without a fly interface; no flyer ever starts");
    currentTime = 0;
    currentType = FlyRewardType::None;
    reward = 0;
    isFly = false;
    WaitMainFlyInfoList.clear();
}

bool FlyGoldMgr::IsFlyStart() const { return FlyInterface && FlyInterface->IsFlyStart(); }

double FlyGoldMgr::ProduceSpeedSec() const {
    return ProduceTimeInterface ? ProduceTimeInterface->ProduceSpeedSec() : 0;
}

float FlyGoldMgr::GetFlyBuffTime(FlyRewardType type) const {
    return FlyInterface ? FlyInterface->GetFlyBuffTime(type) : 0.0f;
}

void FlyGoldMgr::OnUpdate() {
    if (!IsFlyStart()) return;
    const float dt = engine::Time::deltaTime();
    // Walks backwards so that erasing an entry does not shift those still to be visited.
    for (auto i = WaitMainFlyInfoList.size(); i-- > 0;) {
        WaitMainFlyInfo& info = *WaitMainFlyInfoList[i];
        info.currentWaitTime += dt;
        if (info.Expired()) WaitMainFlyInfoList.erase(WaitMainFlyInfoList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (isFly) return;
    currentTime += dt;
    // Retried every frame until a type makes sense.
    if (currentTime >= FLYITEMTIME) RandomShowFlyReward();
}

std::vector<FlyRewardType> FlyGoldMgr::Candidates() const {
    BuffManager& buffs = BuffManager::Instance();
    std::vector<FlyRewardType> candidates;
    for (FlyRewardType type : typeList) {
        switch (type) {
            case FlyRewardType::Speed:
                if (buffs.CheckBuffIsActive(BuffType::Speed)) continue;
                break;
            case FlyRewardType::Boost:
                if (buffs.CheckBuffIsActive(BuffType::Boost)) continue;
                break;
            case FlyRewardType::Coin:
                if (ProduceSpeedSec() <= 0) continue;
                break;
            case FlyRewardType::AddCapacity:
                if (buffs.CheckBuffIsActive(BuffType::Capacity)) continue;
                break;
            case FlyRewardType::AutoCollect:
                if (buffs.CheckBuffIsActive(BuffType::AutoCollect)) continue;
                break;
            default: break;
        }
        candidates.push_back(type);
    }
    return candidates;
}

void FlyGoldMgr::RandomShowFlyReward() {
    const std::vector<FlyRewardType> candidates = Candidates();
    if (candidates.empty()) return;
    // The count is passed as the upper bound, so a valid index relies on RandomRange leaving that
    // bound out.
    SetFlyInfo(candidates[static_cast<std::size_t>(ComTool::RandomRange(0, static_cast<int>(candidates.size())))]);
}

void FlyGoldMgr::SetFlyInfo(FlyRewardType type) {
    if (isFly) return;
    currentTime = 0;
    currentType = type;
    // At 50 gold per second and a Coin time of 120 s the reward is 6000. It is fixed here, so
    // later changes in production do not alter it.
    reward = type == FlyRewardType::Coin ? ProduceSpeedSec() * GetFlyBuffTime(FlyRewardType::Coin) : 0;
    // Set before the event, so listeners already see the flyer as out, with its type and reward.
    isFly = true;
    EventManager::Instance().EmitEvent(EventEnum::FlyReward);
}

// Runs the reminders' time out rather than erasing them; a later OnUpdate drops them from the
// list.
void FlyGoldMgr::GetFlyType(FlyRewardType type) {
    for (const auto& info : WaitMainFlyInfoList)
        if (info->type == type) info->currentWaitTime = MainWaitFlyTime;
}

void FlyGoldMgr::AddWaitMainType(FlyRewardType type, double gold) {
    auto info = std::make_shared<WaitMainFlyInfo>(type, gold);
    // Added without looking for one of the same type, so duplicates can coexist, and before the
    // event, so listeners find it in the list.
    WaitMainFlyInfoList.push_back(info);
    EventManager::Instance().EmitEvent(EventEnum::AddWaitMainFlyInfo, info);
}

bool FlyGoldMgr::HasWaitMainType(FlyRewardType type) const {
    // Expired entries can linger until OnUpdate next runs, so they do not count here.
    for (const auto& info : WaitMainFlyInfoList)
        if (info->type == type && !info->Expired()) return true;
    return false;
}

void FlyGoldMgr::TestFly() {
    // Cleared first because SetFlyInfo ignores calls while a flyer is out.
    isFly = false;
    SetFlyInfo(FlyRewardType::Test);
}

}  // namespace game
