#pragma once

#include "game/config/UpgradeConfig.h"
#include "game/economy/BaseResearchInfo.h"

namespace game {

/// A research item of one world; saved under "P84_ResearchInfo_<type>_<world>_".
/// Its price rises about tenfold every 1 / (0.86 × rate) levels, linearly within
/// each decade, and each world's prices start 10^10 times above the previous world's.
class ResearchWorldInfo : public BaseResearchInfo {
public:
    static constexpr float NEW_BALANCE_MUL = 0.43f;

    ResearchWorldInfo(const UpgradeConfigInfo& configInfo, int worldID);

    const UpgradeConfigInfo* configInfo;
    int WorldID;

    float GetAddValue() const override;
    double GetLevelUpCost(int level) const override;
    PrizeType GetCostType() const override { return configInfo->PrizeCost; }
    std::string GetDesc() const override;

    static std::string SaveKeyOf(UpgradeType type, int worldID);
};

}  // namespace game
