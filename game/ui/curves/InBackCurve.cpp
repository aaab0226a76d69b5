/*
 * Cubic minus square: at 0.5 it gives about −0.088, at 1 exactly c3 − c1 = 1.
 */
#include "game/ui/curves/InBackCurve.h"

#include "game/ui/curves/EaseConstants.h"

namespace game {

float InBackCurve::Evaluate(float x) const {
    return EaseConstants::c3 * x * x * x - EaseConstants::c1 * x * x;
}

}  // namespace game
