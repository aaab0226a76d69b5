/*
 * Squeezes a mirrored OutBounce into 0..0.5 and a plain one into 0.5..1; both halves meet at 0.5.
 */
#include "game/ui/curves/InOutBounceCurve.h"

#include "game/ui/curves/OutBounceCurve.h"

namespace game {

float InOutBounceCurve::Evaluate(float x) const {
    const OutBounceCurve bounce;
    if (x < 0.5f) return (1.0f - bounce.Evaluate(1.0f - 2.0f * x)) / 2.0f;
    return (1.0f + bounce.Evaluate(2.0f * x - 1.0f)) / 2.0f;
}

}  // namespace game
