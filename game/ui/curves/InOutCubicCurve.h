#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Accelerates to the middle, then decelerates (cubic halves).
class InOutCubicCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
