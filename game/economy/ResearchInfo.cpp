/*
 * Computes the bonus, price and description of a global research item from its config row and
 * saved level. The row is kept by pointer, so it must outlive the item.
 */
#include "game/economy/ResearchInfo.h"

#include "engine/text/NumberFormat.h"
#include "game/config/ConfigManager.h"
#include "game/config/LanguageConfig.h"
#include "game/economy/WorldManager.h"
#include "game/util/ExtendMethod.h"

namespace game {

std::string ResearchInfo::SaveKeyOf(UpgradeType type) {
    return std::string(WorldManager::SaveKey) + "_ResearchInfo_" + EnumName(type);
}

ResearchInfo::ResearchInfo(const ResearchConfigInfo& configInfo) : configInfo(&configInfo) {
    ResearchType = configInfo.ResearchType;
    CreateLevelInfo(SaveKeyOf(ResearchType), configInfo.MaxLevel, configInfo.PrizeCost);
}

float ResearchInfo::GetAddValue() const { return configInfo->Profit * static_cast<float>(Level()); }

double ResearchInfo::GetLevelUpCost(int level) const {
    // With InitCost 100 and Rate 50, level 0 costs 100 and level 3 costs 250.
    return configInfo->InitCost + static_cast<double>(configInfo->Rate) * level;
}

// The text shows the gain of one level, Profit, and not the total from GetAddValue. The two time
// types format it through "UpgradeTip_1", the others as a percentage.
std::string ResearchInfo::GetDesc() const {
    const LanguageConfig* texts = ConfigManager::GetConfig<LanguageConfig>();
    if (!texts) return {};
    std::string parameter;
    if (ResearchType == UpgradeType::AutoCollectTime || ResearchType == UpgradeType::SpeedTime)
        parameter = texts->GetStringContent("UpgradeTip_1", {engine::ToString(configInfo->Profit)});
    else parameter = ExtendMethod::ToPercent(configInfo->Profit);
    return texts->GetStringContent(EnumName(ResearchType) + "_desc", {parameter});
}

}  // namespace game
