#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Quarter circle, slow start: 1 − √(1 − x²).
class InCircCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
