#include "game/ui/curves/InExpoCurve.h"

#include <cmath>

namespace game {

float InExpoCurve::Evaluate(float x) const {
    // 2^(−10) is not 0, so the start point is set explicitly.
    if (x == 0.0f) return 0.0f;
    return std::exp2(10.0f * x - 10.0f);
}

}  // namespace game
