/*
 * Creates one research item per upgrade row for a single world and looks up items and bonuses by
 * type.
 */
#include "game/economy/ResearchWorldManager.h"

#include "game/config/ConfigManager.h"

namespace game {

ResearchWorldManager::ResearchWorldManager(int worldID) : WorldID(worldID) {
    if (const UpgradeConfig* table = ConfigManager::GetConfig<UpgradeConfig>())
        for (const UpgradeConfigInfo& row : table->tableList)
            researchList.push_back(std::make_unique<ResearchWorldInfo>(row, worldID));
}

float ResearchWorldManager::GetAddition(UpgradeType type) const {
    const ResearchWorldInfo* info = GetResearchInfo(type);
    return info ? info->GetAddValue() : 0.0f;
}

// Searching from the back makes the last row win when a type occurs twice. The manager keeps
// ownership of the returned item.
ResearchWorldInfo* ResearchWorldManager::GetResearchInfo(UpgradeType type) const {
    for (auto it = researchList.rbegin(); it != researchList.rend(); ++it)
        if ((*it)->ResearchType == type) return it->get();
    return nullptr;
}

}  // namespace game
