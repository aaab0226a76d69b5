/*
 * Needs x in 0..2, or the root is NaN; 0.4 gives 0.8.
 */
#include "game/ui/curves/OutCircCurve.h"

#include <cmath>

namespace game {

float OutCircCurve::Evaluate(float x) const {
    const float u = x - 1.0f;
    return std::sqrt(1.0f - u * u);
}

}  // namespace game
