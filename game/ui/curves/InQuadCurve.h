#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Accelerates: x².
class InQuadCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
