#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Starts slowly along a quarter cosine: 1 − cos(x·π/2).
class InSineCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
