#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Accelerates: x⁴.
class InQuartCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
