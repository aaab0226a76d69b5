#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/text/NumberFormat.h"
#include "engine/text/Rounding.h"

using namespace engine;

namespace {

struct RoundCase {
    double value;
    double expected;
};

TEST(NumberFormatRoundingTest, RoundToEvenSendsHalvesToTheEvenNeighbour) {
    const RoundCase cases[] = {
        {0.5, 0.0},
        {1.5, 2.0},
        {2.5, 2.0},
        {3.5, 4.0},
        {-0.5, -0.0},
        {-1.5, -2.0},
        {-2.5, -2.0},
        {2.4, 2.0},
        {2.6, 3.0},
        {-2.6, -3.0},
        {7.0, 7.0},
        {0.0, 0.0},
        // Just below one half: adding 0.5 and flooring would give 1.
        {0.49999999999999994, 0.0},
        {4503599627370497.0, 4503599627370497.0},  // 2^52 + 1, already whole
        {1e300, 1e300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format(c.value, "R"));
        EXPECT_EQ(RoundToEven(c.value), c.expected);
    }
    EXPECT_TRUE(std::signbit(RoundToEven(-0.4)));
    EXPECT_TRUE(std::isnan(RoundToEven(std::numeric_limits<double>::quiet_NaN())));
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(RoundToEven(-infinity), -infinity);
}

TEST(NumberFormatRoundingTest, RoundToDigitsRoundsTheScaledDouble) {
    const struct {
        double value;
        int digits;
        double expected;
    } cases[] = {
        {0.125, 2, 0.12},                          // a rest time of 0.125 s shows 0.12 s
        {0.135, 2, 0.14},        {1.005, 2, 1.0},  // 100.49999999999999 after scaling
        {2.675, 2, 2.68},                          // 267.5 after scaling, and 268 is even
        {1.2345, 3, 1.234},      {999.994, 2, 999.99}, {999.996, 2, 1000.0}, {123.456, 1, 123.5}, {999.999, 1, 1000.0},
        {2.5, 0, 2.0},           {-0.125, 2, -0.12},   {1.23456, -1, 1.0},  // digits below 0 count as 0
        {1.5, 20, 1.5},                                                     // and above 15 as 15
        {1e16 + 2, 2, 1e16 + 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format(c.value, "R") + " to " + std::to_string(c.digits));
        EXPECT_EQ(Round(c.value, c.digits), c.expected);
    }
}

TEST(NumberFormatRoundingTest, TruncateDropsTheFraction) {
    const RoundCase cases[] = {{2.9, 2.0}, {-2.9, -2.0}, {0.1, 0.0}, {1e20, 1e20}, {-7.0, -7.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Format(c.value, "R"));
        EXPECT_EQ(Truncate(c.value), c.expected);
    }
}

TEST(NumberFormatRoundingTest, RoundedAmountsPrintInTheGeneralForm) {
    // Amounts already divided down to their unit, rounded to one or two decimals and printed
    // in the general form, as the money texts are built.
    const struct {
        double value;
        int decimals;
        const char* expected;
    } cases[] = {
        {0.0, 2, "0"},      {0.5, 2, "0.5"}, {999.0, 2, "999"},     {999.994, 2, "999.99"}, {999.996, 2, "1000"},
        {1.234, 2, "1.23"}, {1.5, 2, "1.5"}, {123.456, 1, "123.5"}, {250.0, 1, "250"},      {999.999, 1, "1000"},
        {1.25, 2, "1.25"},  {2.5, 2, "2.5"}, {25.0, 1, "25"},       {3.7, 2, "3.7"},        {0.125, 2, "0.12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(ToString(Round(c.value, c.decimals)), c.expected);
    }
    // A float difference, widened and rounded: 4.0f - 3.9f is 0.0999999...
    EXPECT_EQ(ToString(Round(static_cast<double>(4.0f - 3.9f), 2)), "0.1");
}

}  // namespace
