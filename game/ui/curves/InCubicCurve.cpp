/*
 * Eases in by the cube of x, unclamped: 0.5 gives 0.125.
 */
#include "game/ui/curves/InCubicCurve.h"

namespace game {

float InCubicCurve::Evaluate(float x) const {
    return x * x * x;
}

}  // namespace game
