#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Exponential arrival: 1 − 2^(−10x), with 1 at 1.
class OutExpoCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
