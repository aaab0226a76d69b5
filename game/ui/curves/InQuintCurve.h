#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Accelerates: x⁵.
class InQuintCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
