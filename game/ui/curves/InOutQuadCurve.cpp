/*
 * Joins two parabolas at 0.5: 0.25 gives 0.125, 0.75 gives 0.875.
 */
#include "game/ui/curves/InOutQuadCurve.h"

namespace game {

float InOutQuadCurve::Evaluate(float x) const {
    if (x < 0.5f) return 2.0f * x * x;
    const float u = 1.0f - x;
    return 1.0f - 2.0f * u * u;
}

}  // namespace game
