#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Decelerates: 1 − (1 − x)².
class OutQuadCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
