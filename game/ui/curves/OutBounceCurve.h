#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Falls onto 1 and bounces three times, each bounce lower.
class OutBounceCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
