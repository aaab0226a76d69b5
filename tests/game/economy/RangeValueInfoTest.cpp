/*
 * Checks in one table whether a whole number lies inside a RangeValueInfo, where each bound is
 * counted or left out by its own flag.
 */
#include <gtest/gtest.h>

#include "game/economy/RangeValueInfo.h"

namespace game {
namespace {

TEST(RangeValueInfoTest, EachBoundIsInclusiveWhenItsFlagIsSet) {
    struct Case {
        RangeValueInfo range;
        int value;
        bool covers;
    };
    // Without flags both bounds are included, a single flag sets both, and two flags set the lower
    // and then the upper one: (1, 5, true, false) takes 1 but not 5. A range of one point covers
    // that point only when inclusive, as 3 <= 3 holds and 3 < 3 does not.
    const Case cases[] = {
        {RangeValueInfo(1, 5), 1, true},
        {RangeValueInfo(1, 5), 5, true},
        {RangeValueInfo(1, 5), 3, true},
        {RangeValueInfo(1, 5), 0, false},
        {RangeValueInfo(1, 5), 6, false},
        {RangeValueInfo(1, 5, false), 1, false},
        {RangeValueInfo(1, 5, false), 5, false},
        {RangeValueInfo(1, 5, false), 2, true},
        {RangeValueInfo(1, 5, true), 5, true},
        {RangeValueInfo(1, 5, true, false), 1, true},
        {RangeValueInfo(1, 5, true, false), 5, false},
        {RangeValueInfo(1, 5, false, true), 1, false},
        {RangeValueInfo(1, 5, false, true), 5, true},
        {RangeValueInfo(0.5f, 1.5f, false), 1, true},  // fractional bounds around a whole number
        {RangeValueInfo(-2, -1), -2, true},
        {RangeValueInfo(3, 3), 3, true},
        {RangeValueInfo(3, 3, false), 3, false},
    };
    // A failure prints the comparison with the operators the flags chose, such as 1 < 1 <= 5.
    for (const auto& c : cases)
        EXPECT_EQ(c.range.IsRangeCovers(c.value), c.covers)
            << c.range.minValue << (c.range.isCanMinEqual ? " <= " : " < ") << c.value
            << (c.range.isCanMaxEqual ? " <= " : " < ") << c.range.maxValue;
}

}  // namespace
}  // namespace game
