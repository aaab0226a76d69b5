#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Overshoots past 1 (to about 1.1) and settles: 1 + c3(x − 1)³ + c1(x − 1)².
class OutBackCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
