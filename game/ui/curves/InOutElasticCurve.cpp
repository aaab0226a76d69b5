#include "game/ui/curves/InOutElasticCurve.h"

#include <cmath>

#include "game/ui/curves/EaseConstants.h"

namespace game {

float InOutElasticCurve::Evaluate(float x) const {
    // The formula misses 0 and 1 by about 0.0001; both ends are pinned so they are exact.
    if (x == 0.0f) return 0.0f;
    if (x == 1.0f) return 1.0f;
    const float swing = std::sin((20.0f * x - 11.125f) * EaseConstants::c5);
    if (x < 0.5f) return -std::exp2(20.0f * x - 10.0f) * swing / 2.0f;
    return std::exp2(10.0f - 20.0f * x) * swing / 2.0f + 1.0f;
}

}  // namespace game
