#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Exponential start: 2^(10x − 10), with 0 at 0.
class InExpoCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
