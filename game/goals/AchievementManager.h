#pragma once

#include <memory>
#include <vector>

#include "game/economy/IAchievementRatioInterface.h"
#include "game/goals/AchievementInfo.h"

namespace game {

class WorldInfo;

/// One world's achievements, one per row of the achievement table in table order.
/// Collected Earnings rewards add up to the world's achievement ratio.
class AchievementManager : public IAchievementRatioInterface {
public:
    explicit AchievementManager(int worldID);

    /// The achievements of `world`, or none when it has no manager of this kind.
    static AchievementManager* Of(const WorldInfo* world);

    /// Counts `value` on every Playing achievement of that type.
    void AddAchievementInfo(AchievementType type, int value) override;
    /// The sum of the reward amounts of the collected Earnings achievements.
    float GetAchievementRatio() const override;
    /// How many wait for collection.
    int WaitRewardCount() const;

    int WorldID;
    std::vector<std::unique_ptr<AchievementInfo>> AchievementIDList;
};

}  // namespace game
