#pragma once

#include "game/core/LogClass.h"
#include "game/gift/GiftType.h"

namespace game {

/// One waiting gift. Its reward is fixed when it is made, so later changes of
/// production do not change what an older gift pays.
class GiftInfo : public LogClass {
public:
    /// Seconds of production a gift is worth, drawn uniformly from these bounds.
    static constexpr int GoldProductMinSeconds = 10;
    static constexpr int GoldProductMaxSeconds = 89;
    static constexpr int GiftMinSeconds = 3;
    static constexpr int GiftMaxSeconds = 29;

    /// A gift whose reward is valued now (GetGiftValue).
    explicit GiftInfo(GiftType type);
    /// A gift with a reward already known.
    GiftInfo(GiftType type, double reward);

    GiftType Type;
    double Reward;

    /// g × n × (1 + r) for GoldProduct and Gift, with g the game's gold per second,
    /// r the current world's GifAddRatio research and n drawn by ComTool::RandomRange;
    /// 0 for New; 0 with "not find type:{0}" for any other type.
    double GetGiftValue() const;
};

}  // namespace game
