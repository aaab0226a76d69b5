#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Decelerates: 1 − (x − 1)⁴.
class OutQuartCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
