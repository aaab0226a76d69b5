#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Decelerates: 1 + (x − 1)⁵.
class OutQuintCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
