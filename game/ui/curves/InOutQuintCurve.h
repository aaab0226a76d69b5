#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Accelerates to the middle, then decelerates (quintic halves).
class InOutQuintCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
