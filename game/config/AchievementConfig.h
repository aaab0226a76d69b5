#pragma once

#include <string_view>

#include "game/config/AchievementType.h"
#include "game/config/BaseConfigurationTable.h"
#include "game/config/PrizeType.h"

namespace game {

/// A milestone of every world; an Earnings reward adds RewardValue to the world's ratio.
class AchievementConfigInfo : public BaseConfig {
public:
    static constexpr std::string_view KeyField = "ID";

    int ID = 0;
    int ProductValue = 0;  // target amount
    float RewardValue = 0;
    PrizeType RewardType = PrizeType::None;
    AchievementType type = AchievementType::None;

    int GetKey() const override { return ID; }
    void Read(const RecordReader& r) {
        r.Int("ID", ID);
        r.Int("ProductValue", ProductValue, Range::AtLeast(1));
        r.Float("RewardValue", RewardValue, Range::Above(0));
        r.Enum("RewardType", RewardType);
        r.Enum("type", type);
    }
};

class AchievementConfig : public BaseConfigurationTable<AchievementConfigInfo> {};

}  // namespace game
