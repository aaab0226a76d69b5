#pragma once

#include "engine/math/Vector3.h"

namespace game {

/// Where gold and diamond reward effects fly to, in screen points.
class IEffectInterface {
public:
    virtual ~IEffectInterface() = default;
    virtual engine::Vector2 GoldEffectScreenPoint() const = 0;
    virtual engine::Vector2 DiamondEffectScreenPoint() const = 0;
};

}  // namespace game
