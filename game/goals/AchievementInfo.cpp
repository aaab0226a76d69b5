/*
 * Keeps one achievement's count and state in saved values and moves it from Playing to
 * WaitRewardGet to End. AddValue makes the first step and GetReward the second; each refuses an
 * achievement in another state.
 */
#include "game/goals/AchievementInfo.h"

#include <algorithm>
#include <cstdint>

#include "game/core/EventManager.h"
#include "game/economy/WorldManager.h"

namespace game {

// World and id are both in the key, so the same table row keeps separate progress in each world.
std::string AchievementInfo::MakeKey(int worldID, int id) {
    return std::string(WorldManager::SaveKey) + "_AchievementInfo_" + std::to_string(worldID) + "_" +
           std::to_string(id);
}

// Keeps the address of the row, so the table must outlive this object. key has to stay the first
// member declared, since the saved values build their names from it.
AchievementInfo::AchievementInfo(int worldID, int id, const AchievementConfigInfo& row)
    : key(MakeKey(worldID, id)),
      configInfo(&row),
      productValueData(key + "_productValueData", row.ProductValue),
      currentValueData(key + "_currentValueData", 0, EventEnum::None, SaveRange<int>::NotNegative()),
      typeData(key + "_typeData", row.type),
      rewardTypeData(key + "_rewardTypeData", row.RewardType),
      rewardCountData(key + "_rewardCountData", row.RewardValue),
      progressTypeData(key + "_rewardCountData", AchievementProgressType::Playing) {
    logName = key;
}

bool AchievementInfo::AddValue(int addValue) {
    if (AchievementType() == game::AchievementType::None || AchievementProgress() != AchievementProgressType::Playing)
        return false;
    // Summed in 64 bits so a large addValue can't overflow before the clamp. At 8 of 10, adding 5
    // gives 13 and stores 10; adding -20 stores 0.
    const std::int64_t sum = static_cast<std::int64_t>(CurrentValue()) + addValue;
    const int target = ProductValue();
    currentValueData.SetValue(static_cast<int>(std::clamp<std::int64_t>(sum, 0, target)));
    if (CurrentValue() >= target) {
        progressTypeData.SetValue(AchievementProgressType::WaitRewardGet);
        // Sent after the state is stored, so a listener reads WaitRewardGet. Progress short of the
        // target sends no event.
        EventManager::Instance().EmitEvent(EventEnum::AchievementValueChange, this);
    }
    return true;
}

bool AchievementInfo::GetReward() {
    if (AchievementType() == game::AchievementType::None ||
        AchievementProgress() != AchievementProgressType::WaitRewardGet)
        return false;
    progressTypeData.SetValue(AchievementProgressType::End);
    EventManager::Instance().EmitEvent(EventEnum::AchievementValueChange, this);
    return true;
}

}  // namespace game
