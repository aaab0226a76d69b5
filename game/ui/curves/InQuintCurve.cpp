/*
 * Builds the fifth power from two squares: 0.5 gives 0.03125.
 */
#include "game/ui/curves/InQuintCurve.h"

namespace game {

float InQuintCurve::Evaluate(float x) const {
    const float x2 = x * x;
    return x2 * x2 * x;
}

}  // namespace game
