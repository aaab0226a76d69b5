#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Decelerates: 1 + (x − 1)³.
class OutCubicCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
