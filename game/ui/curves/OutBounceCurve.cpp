/*
 * Chains four parabolas of equal steepness that meet at height 1; the later three have their low
 * points at 0.75, 0.9375 and 0.984375.
 */
#include "game/ui/curves/OutBounceCurve.h"

#include "game/ui/curves/EaseConstants.h"

namespace game {

float OutBounceCurve::Evaluate(float x) const {
    constexpr float k = EaseConstants::bounceFactor;
    constexpr float d = EaseConstants::bounceDivisor;
    if (x < 1.0f / d) return k * x * x;
    // At 0.5, `u` is about −0.045, so the result is 0.015625 + 0.75 = 0.765625.
    if (x < 2.0f / d) {
        const float u = x - 1.5f / d;
        return k * u * u + 0.75f;
    }
    if (x < 2.5f / d) {
        const float u = x - 2.25f / d;
        return k * u * u + 0.9375f;
    }
    const float u = x - 2.625f / d;
    return k * u * u + 0.984375f;
}

}  // namespace game
