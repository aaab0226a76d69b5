/*
 * Builds the global research items from the config table and answers bonus queries by type.
 */
#include "game/economy/ResearchManager.h"

#include "game/config/ConfigManager.h"

namespace game {

void ResearchManager::Init() {
    // Clearing first keeps a repeated Init from doubling the items, but it invalidates pointers to
    // the old ones.
    researchList.clear();
    if (const ResearchConfig* table = ConfigManager::GetConfig<ResearchConfig>())
        for (const ResearchConfigInfo& row : table->tableList)
            researchList.push_back(std::make_unique<ResearchInfo>(row));
}

float ResearchManager::GetAddition(UpgradeType type) const {
    for (auto it = researchList.rbegin(); it != researchList.rend(); ++it)
        if ((*it)->ResearchType == type) return (*it)->GetAddValue();
    return 0.0f;
}

}  // namespace game
