/*
 * Joins two cubic halves: 0.25 gives 0.0625, 0.75 gives 0.9375.
 */
#include "game/ui/curves/InOutCubicCurve.h"

namespace game {

float InOutCubicCurve::Evaluate(float x) const {
    if (x < 0.5f) return 4.0f * x * x * x;
    const float u = x - 1.0f;
    return 1.0f + 4.0f * u * u * u;
}

}  // namespace game
