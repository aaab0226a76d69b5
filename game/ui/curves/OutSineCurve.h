#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Arrives slowly along a quarter sine: sin(x·π/2).
class OutSineCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
