#pragma once

#include "game/economy/BuffType.h"

namespace game {

/// Where the strength of a buff comes from.
class IBuffInterface {
public:
    virtual ~IBuffInterface() = default;
    virtual float GetBuffRatio(BuffType type) = 0;
};

}  // namespace game
