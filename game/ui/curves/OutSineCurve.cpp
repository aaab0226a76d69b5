/*
 * Follows a quarter sine: 0.5 gives about 0.707.
 */
#include "game/ui/curves/OutSineCurve.h"

#include <cmath>
#include <numbers>

namespace game {

float OutSineCurve::Evaluate(float x) const {
    return std::sin(x * std::numbers::pi_v<float> / 2.0f);
}

}  // namespace game
