/*
 * Joins two exponential halves at 0.5; unpinned, the ends would miss 0 and 1 by about 0.0005.
 */
#include "game/ui/curves/InOutExpoCurve.h"

#include <cmath>

namespace game {

float InOutExpoCurve::Evaluate(float x) const {
    if (x == 0.0f) return 0.0f;
    if (x == 1.0f) return 1.0f;
    if (x < 0.5f) return std::exp2(20.0f * x - 10.0f) / 2.0f;
    return (2.0f - std::exp2(10.0f - 20.0f * x)) / 2.0f;
}

}  // namespace game
