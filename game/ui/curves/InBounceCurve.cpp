/*
 * Runs OutBounce backwards and upside down, so 0 maps to 1 − OutBounce(1) = 0.
 */
#include "game/ui/curves/InBounceCurve.h"

#include "game/ui/curves/OutBounceCurve.h"

namespace game {

float InBounceCurve::Evaluate(float x) const {
    return 1.0f - OutBounceCurve().Evaluate(1.0f - x);
}

}  // namespace game
