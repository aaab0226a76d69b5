/*
 * Joins two quintic halves: 0.25 gives 0.015625, 0.75 gives 0.984375.
 */
#include "game/ui/curves/InOutQuintCurve.h"

namespace game {

float InOutQuintCurve::Evaluate(float x) const {
    if (x < 0.5f) {
        const float x2 = x * x;
        return 16.0f * x2 * x2 * x;
    }
    // `u` is negative and the odd power keeps its sign, hence the addition.
    const float u = x - 1.0f;
    const float u2 = u * u;
    return 1.0f + 16.0f * u2 * u2 * u;
}

}  // namespace game
