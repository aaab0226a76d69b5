#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Bounces up from 0: the mirror of OutBounce.
class InBounceCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
