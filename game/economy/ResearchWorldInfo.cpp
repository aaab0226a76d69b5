/*
 * Computes the bonus, price and description of a research item that belongs to one world. The
 * level is saved under a key containing the world ID, so worlds progress separately, while the
 * price also depends on the global UpgradeCost research in ResearchManager.
 */
#include "game/economy/ResearchWorldInfo.h"

#include <cmath>
#include <limits>

#include "engine/text/NumberFormat.h"
#include "engine/text/TextFormat.h"
#include "game/config/ConfigManager.h"
#include "game/config/LanguageConfig.h"
#include "game/economy/ResearchManager.h"
#include "game/economy/WorldManager.h"

namespace game {

std::string ResearchWorldInfo::SaveKeyOf(UpgradeType type, int worldID) {
    return std::string(WorldManager::SaveKey) + "_ResearchInfo_" + EnumName(type) + "_" + std::to_string(worldID);
}

ResearchWorldInfo::ResearchWorldInfo(const UpgradeConfigInfo& configInfo, int worldID)
    : configInfo(&configInfo), WorldID(worldID) {
    ResearchType = configInfo.ResearchType;
    CreateLevelInfo(SaveKeyOf(ResearchType, worldID), configInfo.MaxLevel, configInfo.PrizeCost);
    if (worldID < 1 || worldID > static_cast<int>(configInfo.RateList.size()))
        ErrLog("UpgradeConfig " + EnumName(ResearchType) + " has no rate for world " + std::to_string(worldID) +
               "; its research cannot be bought");
}

float ResearchWorldInfo::GetAddValue() const { return configInfo->Profit * static_cast<float>(Level()); }

double ResearchWorldInfo::GetLevelUpCost(int level) const {
    const auto& rates = configInfo->RateList;
    // World IDs start at 1 and the rate list at 0. A world without a rate gets an infinite price,
    // which no finite balance can meet.
    if (WorldID < 1 || WorldID > static_cast<int>(rates.size())) return std::numeric_limits<double>::infinity();
    const float r = rates[WorldID - 1];
    // The whole part of x sets the power of ten and the rest scales within it. At rate 1, level 0
    // gives x = 0.86 and a factor of 1.86; level 1 gives x = 1.72 and 10 × 1.72 = 17.2.
    const float x = 2.0f * static_cast<float>(level + 1) * NEW_BALANCE_MUL * r;
    const float whole = std::floor(x);
    const double worldScale = std::pow(10.0, 10.0 * (WorldID - 1));
    // An UpgradeCost addition of 0.2 leaves a factor of 0.8 on the price. It is read at each call,
    // so prices follow that research at once.
    const double discount =
        1.0 - static_cast<double>(ResearchManager::Instance().GetAddition(UpgradeType::UpgradeCost));
    return worldScale * configInfo->InitCost * std::pow(10.0, static_cast<double>(whole)) *
           (1.0 + static_cast<double>(x - whole)) * (1.0 - static_cast<double>(configInfo->Profit)) * discount;
}

std::string ResearchWorldInfo::GetDesc() const {
    const LanguageConfig* texts = ConfigManager::GetConfig<LanguageConfig>();
    if (!texts) return {};
    std::string parameter;
    if (ResearchType == UpgradeType::AutoCollectTime || ResearchType == UpgradeType::SpeedTime)
        parameter = texts->GetStringContent("UpgradeTip_1", {engine::ToString(configInfo->Profit)});
    else parameter = engine::FormatString("{0:p0}", configInfo->Profit).text;
    return texts->GetStringContent(EnumName(ResearchType) + "_desc", {parameter});
}

}  // namespace game
