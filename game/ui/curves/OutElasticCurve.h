#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Shoots past 1 and rings down onto it.
class OutElasticCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
