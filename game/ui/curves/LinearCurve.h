#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Constant speed: x.
class LinearCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
