#pragma once

#include <cmath>
#include <limits>

namespace game {

/// A money amount as a whole number of diamonds: truncated toward zero and held
/// inside the 32-bit range (a plain conversion of a larger double is undefined);
/// not-a-number counts as 0.
inline int ToDiamondCount(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lowest = static_cast<double>(std::numeric_limits<int>::min());
    constexpr double highest = static_cast<double>(std::numeric_limits<int>::max());
    if (value <= lowest) return std::numeric_limits<int>::min();
    if (value >= highest) return std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(value));
}

/// Whether ToDiamondCount keeps the whole part of `value` as it is.
inline bool FitsDiamondCount(double value) {
    return !std::isnan(value) && std::trunc(value) >= static_cast<double>(std::numeric_limits<int>::min()) &&
           std::trunc(value) <= static_cast<double>(std::numeric_limits<int>::max());
}

}  // namespace game
