/*
 * Takes the squared remaining distance from 1: 0.5 gives 0.75.
 */
#include "game/ui/curves/OutQuadCurve.h"

namespace game {

float OutQuadCurve::Evaluate(float x) const {
    const float u = 1.0f - x;
    return 1.0f - u * u;
}

}  // namespace game
