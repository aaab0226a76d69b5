#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Swings around 0, crosses the middle, and rings down onto 1.
class InOutElasticCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
