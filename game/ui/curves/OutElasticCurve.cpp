#include "game/ui/curves/OutElasticCurve.h"

#include <cmath>

#include "game/ui/curves/EaseConstants.h"

namespace game {

float OutElasticCurve::Evaluate(float x) const {
    // At 1 the formula gives about 1.0005, not 1; both ends are pinned so they are exact.
    if (x == 0.0f) return 0.0f;
    if (x == 1.0f) return 1.0f;
    return std::exp2(-10.0f * x) * std::sin((10.0f * x - 0.75f) * EaseConstants::c4) + 1.0f;
}

}  // namespace game
