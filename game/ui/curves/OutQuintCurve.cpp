/*
 * Adds the fifth power of a negative `u` to 1: 0.5 gives 0.96875.
 */
#include "game/ui/curves/OutQuintCurve.h"

namespace game {

float OutQuintCurve::Evaluate(float x) const {
    const float u = x - 1.0f;
    const float u2 = u * u;
    return 1.0f + u2 * u2 * u;
}

}  // namespace game
