#pragma once

#include <string>

#include "game/config/AchievementConfig.h"
#include "game/config/AchievementType.h"
#include "game/config/PrizeType.h"
#include "game/core/LogClass.h"
#include "game/goals/AchievementProgressType.h"
#include "game/persistence/SaveEnumData.h"
#include "game/persistence/SaveFloatData.h"
#include "game/persistence/SaveIntData.h"

namespace game {

/// One milestone of one world, counted up to its target and then collected once.
/// Only the progress and the state are ever written: target, type, reward type and
/// reward amount always follow the table row. The state is written under the key that
/// also names the reward amount, whose float read then falls back to the row's value.
class AchievementInfo : public LogClass {
public:
    /// "P84_AchievementInfo_<worldID>_<id>".
    static std::string MakeKey(int worldID, int id);

    AchievementInfo(int worldID, int id, const AchievementConfigInfo& achievementConfigInfo);

    game::AchievementType AchievementType() const { return typeData.data(); }
    int ProductValue() const { return productValueData.data(); }
    int CurrentValue() const { return currentValueData.data(); }
    AchievementProgressType AchievementProgress() const { return progressTypeData.data(); }
    float RewardCount() const { return rewardCountData.data(); }
    PrizeType RewardType() const { return rewardTypeData.data(); }

    /// Counts a Playing achievement on, within 0 and the target; reaching the target
    /// makes it collectable (AchievementValueChange). False for any other.
    bool AddValue(int addValue);
    /// Collects an achievement waiting for it (AchievementValueChange). Nothing is paid:
    /// an Earnings reward acts through the world's achievement ratio.
    bool GetReward();

    std::string key;
    const AchievementConfigInfo* configInfo;
    SaveIntData productValueData;
    SaveIntData currentValueData;
    SaveEnumData<game::AchievementType> typeData;
    SaveEnumData<PrizeType> rewardTypeData;
    SaveFloatData rewardCountData;
    SaveEnumData<AchievementProgressType> progressTypeData;
};

}  // namespace game
