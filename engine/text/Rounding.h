#pragma once

namespace engine {

// Rounding as the economy's rules state it. NaN and infinities pass through unchanged.

/// Nearest whole number, halves to the even neighbour: 0.5 → 0, 1.5 → 2, 2.5 → 2, -2.5 → -2.
double RoundToEven(double value);

/// `value` × 10^digits rounded to even, divided back by 10^digits: 0.125 → 0.12 at 2 digits,
/// 999.996 → 1000. The product is rounded to a double before the tie test, so 1.005 (really
/// 1.00499…) gives 1 but 2.675 (really 2.67499…, × 100 = 267.5 exactly) gives 2.68.
/// `digits` is clamped to 0..15; values of magnitude 1e16 or more are whole already and come
/// back unchanged.
double Round(double value, int digits);

/// Drops the fraction, towards zero: 2.9 → 2, -2.9 → -2.
double Truncate(double value);

}  // namespace engine
