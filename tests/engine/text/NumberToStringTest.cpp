/*
 * Pins the exact text ToString returns for doubles, floats and integers. The double and float
 * tests each loop over a table of values and expected strings, so a new case is one more row.
 * Doubles are rounded to 15 significant digits and floats to 7. A further table prints the same
 * float in both types to show the difference.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/text/NumberFormat.h"

using namespace engine;

namespace {

struct DoubleCase {
    double value;
    const char* expected;
};

TEST(NumberFormatToStringTest, DoubleUsesFifteenSignificantDigits) {
    // Rounding to 15 digits turns 0.1 + 0.2 (0.30000000000000004) into 0.3. Plain digits hold up
    // to 999999999999999; 1e15 needs a sixteenth and gets an exponent. On the small side 0.0001
    // stays plain and 0.00001 becomes 1E-05. Negative zero loses its sign.
    const DoubleCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {1234.5, "1234.5"},
        {-1234.5, "-1234.5"},
        {25.0, "25"},
        {0.5, "0.5"},
        {999.99, "999.99"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {100000000000000.0, "100000000000000"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {1e16, "1E+16"},
        {9999999999999998.0, "1E+16"},
        {123456789012345680.0, "1.23456789012346E+17"},
        {1.23456789012346e20, "1.23456789012346E+20"},
        {3.7e30, "3.7E+30"},
        {1e300, "1E+300"},
        {0.0001, "0.0001"},
        {0.000123, "0.000123"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {-2.5e-10, "-2.5E-10"},
        {5e-324, "4.94065645841247E-324"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) {
        // All rows share one check, so the trace tells which row failed.
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(ToString(c.value), c.expected);
    }
}

struct FloatCase {
    float value;
    const char* expected;
};

TEST(NumberFormatToStringTest, FloatUsesSevenSignificantDigits) {
    // The limit is seven digits: 1234567 stays plain, while 16777216 has eight and is rounded to
    // 1.677722E+07.
    const FloatCase cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {0.1f + 0.2f, "0.3"},
        {2.5f, "2.5"},
        {30.0f, "30"},
        {1.0f / 3.0f, "0.3333333"},
        {59.99999f, "59.99999"},
        {1234567.0f, "1234567"},
        {16777216.0f, "1.677722E+07"},
        {1e-5f, "1E-05"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(ToString(c.value), c.expected);
    }
}

TEST(NumberFormatToStringTest, FloatWidenedToDoubleShowsItsBinaryValue) {
    // The same stored bits print differently by the type they are printed as.
    const struct {
        // Widening is exact, so 15 digits expose the error already stored in 0.1f. 2.5 has no such
        // error and prints alike in both types.
        float value;
        const char* asFloat;
        const char* asDouble;
    } cases[] = {
        {0.1f, "0.1", "0.100000001490116"},
        {0.3f, "0.3", "0.300000011920929"},
        {2.5f, "2.5", "2.5"},
        {16777216.0f, "1.677722E+07", "16777216"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asFloat);
        EXPECT_EQ(ToString(c.value), c.asFloat);
        EXPECT_EQ(ToString(static_cast<double>(c.value)), c.asDouble);
    }
}

TEST(NumberFormatToStringTest, IntegersAreDecimalText) {
    EXPECT_EQ(ToString(0), "0");
    EXPECT_EQ(ToString(-5), "-5");
    EXPECT_EQ(ToString(std::numeric_limits<int>::min()), "-2147483648");
    EXPECT_EQ(ToString(std::int64_t{0}), "0");
    EXPECT_EQ(ToString(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
    // The smallest value has no positive counterpart in its type, so negating it before writing
    // the digits would overflow.
    EXPECT_EQ(ToString(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(ToString(static_cast<long long>(-42)), "-42");
    // This is above the largest int, so passing it through a signed 32-bit type would change the
    // number.
    EXPECT_EQ(ToString(4000000000u), "4000000000");
    EXPECT_EQ(ToString(static_cast<short>(-7)), "-7");
}

}  // namespace
