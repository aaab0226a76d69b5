#include "game/ui/curves/OutExpoCurve.h"

#include <cmath>

namespace game {

float OutExpoCurve::Evaluate(float x) const {
    // 1 − 2^(−10) is not 1, so the end point is set explicitly.
    if (x == 1.0f) return 1.0f;
    return 1.0f - std::exp2(-10.0f * x);
}

}  // namespace game
