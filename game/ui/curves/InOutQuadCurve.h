#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Accelerates to the middle, then decelerates (quadratic halves).
class InOutQuadCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
