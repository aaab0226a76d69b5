/*
 * Runs a farm worker as a timer that turns its animal into boxes of reward. InWork starts a round,
 * m_Update adds frame time scaled by level until workTime is reached, then books the box in the
 * owning farm. The diamond timer sits in that farm and is shared by its workers. A finished round
 * keeps its full curTime, so InWork with false must come before the next start.
 */
#include "game/economy/FarmAIInfo.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/runtime/Engine.h"
#include "game/core/EventManager.h"
#include "game/economy/FarmAnimalInfo.h"
#include "game/economy/FarmInfo.h"
#include "game/economy/PlayerManager.h"

namespace game {

FarmAIInfo::FarmAIInfo(FarmInfo* farmInfo, int index)
    : farmInfo(farmInfo),
      index(index),
      Level(fmt::format("Farm_{}_AI_{}_Lv", farmInfo->farmID, index), 0, EventEnum::None,
            SaveRange<int>::NotNegative()) {
    logName = "FarmAIInfo";
}

float FarmAIInfo::GetSpeed() const { return 1.0f + perAddSpeed * static_cast<float>(Lv() - 1); }

int FarmAIInfo::GetCost() const {
    if (Lv() >= 1) return Lv() + 1;
    return index == 1 ? 0 : 10 * index;
}

bool FarmAIInfo::CanUpgrade() const {
    return PlayerManager::Instance().GoldInterface().CheckEnoughCount(PrizeType::Diamond, GetCost(), false) &&
           Lv() < kMaxLevel;
}

void FarmAIInfo::Upgrade() {
    // The charge comes before the level rises because GetCost reads the current level: going from
    // 3 to 4 costs 4, not 5.
    PlayerManager::Instance().GoldInterface().AddDiamond(-GetCost());
    Level.SetValue(Lv() + 1);
    EventManager::Instance().EmitEvent(EventEnum::FarmAIUpgrade);
}

void FarmAIInfo::InWork(FarmAnimalInfo* animal, bool working) {
    curAnimalInfo = animal;
    inWork = working;
    if (!working) curTime = 0;
}

float FarmAIInfo::GetProgress() const { return std::clamp(curTime / workTime, 0.0f, 1.0f); }

bool FarmAIInfo::CanRewardDiamond() { return std::exchange(canGetDiamond, false); }

void FarmAIInfo::m_Update() {
    if (!inWork || curTime >= workTime) return;
    curTime += engine::Time::deltaTime() * GetSpeed();
    if (curTime < workTime) return;
    inWork = false;
    if (!curAnimalInfo) return;
    if (farmInfo->curDiamondTime >= farmInfo->rewardDiamondTime) {
        // Zeroing the shared timer gives the diamond to the first worker in the list when several
        // finish in one frame.
        farmInfo->curDiamondTime = 0;
        canGetDiamond = true;
    } else {
        canGetDiamond = false;
    }
    farmInfo->AddReward(curAnimalInfo->GetIncome(), canGetDiamond ? 1.0 : 0.0);
}

}  // namespace game
