/*
 * Takes the fourth power of the remaining distance from 1: 0.5 gives 0.9375.
 */
#include "game/ui/curves/OutQuartCurve.h"

namespace game {

float OutQuartCurve::Evaluate(float x) const {
    const float u = x - 1.0f;
    const float u2 = u * u;
    return 1.0f - u2 * u2;
}

}  // namespace game
