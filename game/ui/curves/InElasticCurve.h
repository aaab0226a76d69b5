#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Winds up with growing swings below and above 0, then snaps to 1.
class InElasticCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
