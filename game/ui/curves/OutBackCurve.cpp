/*
 * Works from the distance to the end, `u` = x − 1: 0.5 gives about 1.088.
 */
#include "game/ui/curves/OutBackCurve.h"

#include "game/ui/curves/EaseConstants.h"

namespace game {

float OutBackCurve::Evaluate(float x) const {
    const float u = x - 1.0f;
    return 1.0f + EaseConstants::c3 * u * u * u + EaseConstants::c1 * u * u;
}

}  // namespace game
