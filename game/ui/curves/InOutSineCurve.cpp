/*
 * Shifts and halves a cosine to run from 0 to 1; 0.25 gives about 0.146.
 */
#include "game/ui/curves/InOutSineCurve.h"

#include <cmath>
#include <numbers>

namespace game {

float InOutSineCurve::Evaluate(float x) const {
    return -(std::cos(std::numbers::pi_v<float> * x) - 1.0f) / 2.0f;
}

}  // namespace game
