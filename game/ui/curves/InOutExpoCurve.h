#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Exponential halves, with exact end points.
class InOutExpoCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
