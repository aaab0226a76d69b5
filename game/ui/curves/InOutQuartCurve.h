#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Accelerates to the middle, then decelerates (quartic halves).
class InOutQuartCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
