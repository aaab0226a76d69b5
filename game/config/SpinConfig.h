#pragma once

#include <string_view>

#include "game/config/BaseConfigurationTable.h"
#include "game/config/PrizeType.h"

namespace game {

/// A sector of the lucky-spin wheel; keys run from 1 in wheel order.
class SpinInfo : public BaseConfig {
public:
    static constexpr std::string_view KeyField = "ID";

    int ID = 0;
    PrizeType RewardEnum = PrizeType::None;  // Earnings: seconds of production; Diamond: diamonds
    int RewardValue = 0;
    float Angle = 0;  // the wheel angle of the sector (the wheel itself does not read it)

    int GetKey() const override { return ID; }
    void Read(const RecordReader& r) {
        r.Int("ID", ID);
        r.Enum("RewardEnum", RewardEnum);
        r.Int("RewardValue", RewardValue, Range::AtLeast(1));
        r.Float("Angle", Angle, Range::Between(0, 360));
    }
};

class SpinConfig : public BaseConfigurationTable<SpinInfo> {};

}  // namespace game
