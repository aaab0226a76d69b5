/*
 * Squares x twice for the fourth power: 0.5 gives 0.0625.
 */
#include "game/ui/curves/InQuartCurve.h"

namespace game {

float InQuartCurve::Evaluate(float x) const {
    const float x2 = x * x;
    return x2 * x2;
}

}  // namespace game
