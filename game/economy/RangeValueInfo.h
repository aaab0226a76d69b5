/*
 * Tests whether a whole number lies between two float bounds, each of which can include or exclude
 * its own value. The shorter constructors delegate to the four-argument one.
 */
#pragma once

namespace game {

/// A range of numbers whose bounds are each inclusive or exclusive.
struct RangeValueInfo {
    float minValue = 0;
    bool isCanMinEqual = true;
    float maxValue = 0;
    bool isCanMaxEqual = true;

    /// Both bounds inclusive.
    constexpr RangeValueInfo(float minValue, float maxValue) : RangeValueInfo(minValue, maxValue, true, true) {}
    constexpr RangeValueInfo(float minValue, float maxValue, bool isCanEqual)
        : RangeValueInfo(minValue, maxValue, isCanEqual, isCanEqual) {}
    constexpr RangeValueInfo(float minValue, float maxValue, bool isCanMinEqual, bool isCanMaxEqual)
        : minValue(minValue), isCanMinEqual(isCanMinEqual), maxValue(maxValue), isCanMaxEqual(isCanMaxEqual) {}

    // With bounds 0 and 10, the lower inclusive and the upper exclusive, 0 and 9 are covered but
    // 10 is not. A minimum above the maximum covers nothing.
    constexpr bool IsRangeCovers(int value) const {
        const float v = static_cast<float>(value);
        const bool aboveMin = isCanMinEqual ? v >= minValue : v > minValue;
        const bool belowMax = isCanMaxEqual ? v <= maxValue : v < maxValue;
        return aboveMin && belowMax;
    }
};

}  // namespace game
