/*
 * Eases in by the square of x, unclamped: 0.5 gives 0.25.
 */
#include "game/ui/curves/InQuadCurve.h"

namespace game {

float InQuadCurve::Evaluate(float x) const {
    return x * x;
}

}  // namespace game
