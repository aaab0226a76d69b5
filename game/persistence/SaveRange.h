#pragma once

#include <limits>

namespace game {

/// The values a saved number may take. A stored value outside it (not-a-number and
/// the infinities included, as neither lies between two finite bounds) is logged with
/// its key and the value's default used instead. The owner that declares a saved value
/// decides its range there, once; every reader then sees only values inside it.
template <class T>
struct SaveRange {
    T lowest = std::numeric_limits<T>::lowest();
    T highest = std::numeric_limits<T>::max();

    bool Contains(const T& value) const { return value >= lowest && value <= highest; }

    /// Any finite value of the type: the range of a value that declares none.
    static constexpr SaveRange Finite() { return {}; }
    /// Amounts of gold or diamonds, levels, counts, durations and clock stamps.
    static constexpr SaveRange NotNegative() { return {T{}, std::numeric_limits<T>::max()}; }
};

}  // namespace game
