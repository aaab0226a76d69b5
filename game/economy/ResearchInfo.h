#pragma once

#include "game/config/ResearchConfig.h"
#include "game/economy/BaseResearchInfo.h"

namespace game {

/// A global research item, shared by all worlds; saved under
/// "P84_ResearchInfo_<type>_". The price of level L is InitCost + Rate × L.
class ResearchInfo : public BaseResearchInfo {
public:
    explicit ResearchInfo(const ResearchConfigInfo& configInfo);

    const ResearchConfigInfo* configInfo;

    float GetAddValue() const override;
    double GetLevelUpCost(int level) const override;
    PrizeType GetCostType() const override { return configInfo->PrizeCost; }
    std::string GetDesc() const override;

    static std::string SaveKeyOf(UpgradeType type);
};

}  // namespace game
