#pragma once

#include "game/economy/FlyRewardType.h"

namespace game {

/// What the reward flyers ask of the game: whether they may start, and how long a
/// caught boost lasts (for Coin, the seconds of production it pays). The world
/// manager answers it.
class IFlyInterface {
public:
    virtual ~IFlyInterface() = default;
    virtual bool IsFlyStart() const = 0;
    virtual float GetFlyBuffTime(FlyRewardType flyType) const = 0;
};

}  // namespace game
