#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/config/BaseConfigurationTable.h"
#include "game/config/PrizeType.h"
#include "game/config/UpgradeType.h"

namespace game {

/// A research item of every world, priced per world by its rate.
class UpgradeConfigInfo : public BaseConfig {
public:
    static constexpr std::string_view KeyField = "ResearchType";

    UpgradeType ResearchType = UpgradeType::None;
    int MaxLevel = 0;
    std::vector<float> RateList;  // one cost rate per world, indexed by world number - 1
    float Profit = 0;             // effect per level
    double InitCost = 0;          // base cost
    PrizeType PrizeCost = PrizeType::None;

    int GetKey() const override { return static_cast<int>(ResearchType); }
    std::string KeyText() const { return EnumName(ResearchType); }
    void Read(const RecordReader& r) {
        r.Enum("ResearchType", ResearchType);
        r.Int("MaxLevel", MaxLevel, Range::AtLeast(1));
        r.FloatList("RateList", RateList, Range::Above(0));
        r.Float("Profit", Profit, Range::Fraction());  // the cost is scaled by 1 - Profit
        r.Double("InitCost", InitCost, Range::AtLeast(0));
        r.Enum("PrizeCost", PrizeCost);
    }
};

class UpgradeConfig : public BaseConfigurationTable<UpgradeConfigInfo> {};

}  // namespace game
