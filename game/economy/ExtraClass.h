#pragma once

#include "game/core/Singleton.h"
#include "game/economy/IBuffInterface.h"

namespace game {

/// The game's extra effects: Boost adds 100 % value per cycle, Speed 100 % speed;
/// every other buff has no strength.
class ExtraClass : public Singleton<ExtraClass>, public IBuffInterface {
public:
    float GetBuffRatio(BuffType type) override;
};

}  // namespace game
