/*
 * Builds a world's achievements from the config table and passes progress on to those of the
 * matching type. The ratio and the waiting count are worked out from the achievements' states on
 * each call, so there is no total to keep in step.
 */
#include "game/goals/AchievementManager.h"

#include "game/config/ConfigManager.h"
#include "game/economy/WorldInfo.h"

namespace game {

AchievementManager::AchievementManager(int worldID) : WorldID(worldID) {
    const AchievementConfig* table = ConfigManager::GetConfig<AchievementConfig>();
    if (!table) {
        LogClass::ErrLog(
            "the achievement table is not loaded; world " + std::to_string(worldID) + " has no achievements",
            "AchievementManager");
        return;
    }
    // Each achievement points into the table's rows, so the table must stay loaded and its list
    // unchanged while this manager lives.
    for (const AchievementConfigInfo& row : table->tableList)
        AchievementIDList.push_back(std::make_unique<AchievementInfo>(worldID, row.ID, row));
}

AchievementManager* AchievementManager::Of(const WorldInfo* world) {
    return world ? dynamic_cast<AchievementManager*>(world->AchievementManager.get()) : nullptr;
}

// One report advances several milestones together: 5 counts on a target of 10 and on a target of
// 50 of the same type.
void AchievementManager::AddAchievementInfo(AchievementType type, int value) {
    for (const auto& achievement : AchievementIDList)
        if (achievement->AchievementType() == type &&
            achievement->AchievementProgress() == AchievementProgressType::Playing)
            achievement->AddValue(value);
}

float AchievementManager::GetAchievementRatio() const {
    float ratio = 0;
    // A reward still waiting for collection adds nothing. Collected amounts of 0.5 and 1 give 1.5,
    // and the result is 0 when none is collected.
    for (const auto& achievement : AchievementIDList)
        if (achievement->RewardType() == PrizeType::Earnings &&
            achievement->AchievementProgress() == AchievementProgressType::End)
            ratio += achievement->RewardCount();
    return ratio;
}

int AchievementManager::WaitRewardCount() const {
    int count = 0;
    for (const auto& achievement : AchievementIDList)
        if (achievement->AchievementProgress() == AchievementProgressType::WaitRewardGet) ++count;
    return count;
}

}  // namespace game
