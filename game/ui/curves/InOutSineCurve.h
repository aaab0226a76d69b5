#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Slow at both ends along half a cosine: −(cos(π·x) − 1) / 2.
class InOutSineCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
