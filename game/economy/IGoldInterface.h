#pragma once

#include "game/config/PrizeType.h"

namespace game {

/// The player's purse: gold as a double, diamonds as a 32-bit integer. Spending is
/// adding a negative amount; callers check with CheckEnoughCount first.
class IGoldInterface {
public:
    virtual ~IGoldInterface() = default;

    virtual double Gold() const = 0;
    virtual int Diamond() const = 0;
    virtual void AddGold(double addGold) = 0;
    virtual void AddDiamond(int addDiamond) = 0;
    /// Gold adds `addNum` as gold; every other type adds it as whole diamonds.
    virtual void AddPrize(PrizeType prizeType, double addNum) = 0;
    /// Whether the purse holds at least `count` of that currency. When it does not and
    /// isShowMessage is set, the player is told ("GoldNoEnough" / "DiamondNoEnough").
    virtual bool CheckEnoughCount(PrizeType prizeType, double count, bool isShowMessage) = 0;
    /// Sets the gold or the diamonds to 0.
    virtual void ClearGold(PrizeType prizeType) = 0;
};

}  // namespace game
