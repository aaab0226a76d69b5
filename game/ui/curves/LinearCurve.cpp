/*
 * Returns x unchanged, so values outside 0..1 pass straight through.
 */
#include "game/ui/curves/LinearCurve.h"

namespace game {

float LinearCurve::Evaluate(float x) const {
    return x;
}

}  // namespace game
