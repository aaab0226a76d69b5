#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Quarter circle, slow arrival: √(1 − (x − 1)²).
class OutCircCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
