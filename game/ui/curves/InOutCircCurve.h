#pragma once

#include "game/ui/ICurve.h"

namespace game {

/// Quarter-circle halves.
class InOutCircCurve final : public ICurve {
public:
    float Evaluate(float x) const override;
};

}  // namespace game
