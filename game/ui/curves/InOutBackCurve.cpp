/*
 * Joins two cubic halves at 0.5, where both give 0.5; 0.25 gives about −0.1 and 0.75 about 1.1.
 */
#include "game/ui/curves/InOutBackCurve.h"

#include "game/ui/curves/EaseConstants.h"

namespace game {

float InOutBackCurve::Evaluate(float x) const {
    constexpr float c2 = EaseConstants::c2;
    if (x < 0.5f) {
        const float u = 2.0f * x;
        return u * u * ((c2 + 1.0f) * u - c2) / 2.0f;
    }
    const float u = 2.0f * x - 2.0f;
    return (u * u * ((c2 + 1.0f) * u + c2) + 2.0f) / 2.0f;
}

}  // namespace game
