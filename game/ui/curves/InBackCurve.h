#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Pulls back below 0 (to about −0.1) before moving: c3·x³ − c1·x².
class InBackCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
