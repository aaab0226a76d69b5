/*
 * Subtracts a quarter cosine from 1: 0.5 gives about 0.293.
 */
#include "game/ui/curves/InSineCurve.h"

#include <cmath>
#include <numbers>

namespace game {

float InSineCurve::Evaluate(float x) const {
    return 1.0f - std::cos(x * std::numbers::pi_v<float> / 2.0f);
}

}  // namespace game
