#include "game/ui/curves/InElasticCurve.h"

#include <cmath>

#include "game/ui/curves/EaseConstants.h"

namespace game {

float InElasticCurve::Evaluate(float x) const {
    // At 0 the formula gives about −0.0005, not 0; both ends are pinned so they are exact.
    if (x == 0.0f) return 0.0f;
    if (x == 1.0f) return 1.0f;
    return -std::exp2(10.0f * x - 10.0f) * std::sin((10.0f * x - 10.75f) * EaseConstants::c4);
}

}  // namespace game
