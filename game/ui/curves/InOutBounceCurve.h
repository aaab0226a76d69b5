#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Bounces up to the middle, then bounces onto 1.
class InOutBounceCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
