/*
 * Joins two quartic halves: 0.25 gives 0.03125, 0.75 gives 0.96875.
 */
#include "game/ui/curves/InOutQuartCurve.h"

namespace game {

float InOutQuartCurve::Evaluate(float x) const {
    if (x < 0.5f) {
        const float x2 = x * x;
        return 8.0f * x2 * x2;
    }
    // `u` is negative here, but the even power drops its sign, hence the subtraction.
    const float u = x - 1.0f;
    const float u2 = u * u;
    return 1.0f - 8.0f * u2 * u2;
}

}  // namespace game
