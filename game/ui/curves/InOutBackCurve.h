#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Pulls back below 0 in the first half and overshoots past 1 in the second.
class InOutBackCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
