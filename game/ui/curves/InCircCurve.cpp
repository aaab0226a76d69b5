/*
 * Needs x within −1..1, or the root is NaN; 0.6 gives 1 − 0.8 = 0.2.
 */
#include "game/ui/curves/InCircCurve.h"

#include <cmath>

namespace game {

float InCircCurve::Evaluate(float x) const {
    return 1.0f - std::sqrt(1.0f - x * x);
}

}  // namespace game
