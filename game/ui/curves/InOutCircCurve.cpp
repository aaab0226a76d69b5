/*
 * Joins two circle arcs at 0.5 and needs x in 0..1: 0.3 gives 0.1, 0.7 gives 0.9.
 */
#include "game/ui/curves/InOutCircCurve.h"

#include <cmath>

namespace game {

float InOutCircCurve::Evaluate(float x) const {
    if (x < 0.5f) return (1.0f - std::sqrt(1.0f - 4.0f * x * x)) / 2.0f;
    const float u = x - 1.0f;
    return (std::sqrt(1.0f - 4.0f * u * u) + 1.0f) / 2.0f;
}

}  // namespace game
