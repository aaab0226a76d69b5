#pragma once

#include <string>
#include <string_view>

#include "game/config/BaseConfigurationTable.h"
#include "game/config/PrizeType.h"
#include "game/config/UpgradeType.h"

namespace game {

/// A global research item; the price of level L is InitCost + Rate × L.
class ResearchConfigInfo : public BaseConfig {
public:
    static constexpr std::string_view KeyField = "ResearchType";

    UpgradeType ResearchType = UpgradeType::None;
    int MaxLevel = 0;
    float Rate = 0;       // cost increase per level
    float Profit = 0;     // effect per level
    double InitCost = 0;  // cost of the first level
    PrizeType PrizeCost = PrizeType::None;

    int GetKey() const override { return static_cast<int>(ResearchType); }
    std::string KeyText() const { return EnumName(ResearchType); }
    void Read(const RecordReader& r) {
        r.Enum("ResearchType", ResearchType);
        r.Int("MaxLevel", MaxLevel, Range::AtLeast(1));
        r.Float("Rate", Rate, Range::AtLeast(0));
        r.Float("Profit", Profit);
        r.Double("InitCost", InitCost, Range::AtLeast(0));
        r.Enum("PrizeCost", PrizeCost);
    }
};

class ResearchConfig : public BaseConfigurationTable<ResearchConfigInfo> {};

}  // namespace game
