/*
 * Builds a research item's level line, whose cost callback captures this, so the item must keep
 * its address.
 */
#include "game/economy/BaseResearchInfo.h"

namespace game {

void BaseResearchInfo::CreateLevelInfo(const std::string& key, int maxLevel, PrizeType costType) {
    logName = key + "_";
    LevelInfo = std::make_unique<game::LevelInfo>(
        key + "_", maxLevel, costType, [this](int level) { return GetLevelUpCost(level); }, 0);
}

}  // namespace game
