/*
 * Adds the cube of a negative `u` to 1: 0.5 gives 0.875.
 */
#include "game/ui/curves/OutCubicCurve.h"

namespace game {

float OutCubicCurve::Evaluate(float x) const {
    const float u = x - 1.0f;
    return 1.0f + u * u * u;
}

}  // namespace game
