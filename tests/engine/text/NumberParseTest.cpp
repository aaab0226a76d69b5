/*
 * Checks that the TryParse functions return a value for well-formed text and an empty optional for
 * everything else, without clamping or reading just a prefix. Tables of fixed texts come first.
 * The later tests feed the output of ToString and of Format with "R" back into the parsers, so
 * they depend on the formatter as well: ToString must survive to fifteen digits for double and
 * seven for float, while "R" must return the identical value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"

using namespace engine;

namespace {

// White space around the number, a single leading sign and leading zeros are all allowed, and both
// ends of the range are included.
TEST(NumberParseTest, Int64AcceptsSignedDecimalText) {
    const struct {
        const char* text;
        std::int64_t expected;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {"-7", -7},
        {"+3", 3},
        {" 12 ", 12},
        {"\t9\r\n", 9},
        {"007", 7},
        {"-0", 0},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Comparing whole optionals tests presence and value at once, so a refused text fails the
        // check without being dereferenced.
        EXPECT_EQ(TryParseInt64(c.text), std::optional<std::int64_t>(c.expected));
    }
}

// The whole text has to be one integer: "12abc" is not read as 12, and "1.0" is refused although
// its value is whole. One step past either 64-bit limit gives nothing rather than a wrapped or
// clamped number.
TEST(NumberParseTest, IntegersRejectEverythingElse) {
    const char* rejected[] = {"",
                              " ",
                              "-",
                              "+",
                              "9223372036854775808",
                              "-9223372036854775809",
                              "1.0",
                              "1,5",
                              "1,000",
                              "abc",
                              "12abc",
                              "--1",
                              "+-1",
                              "-+1",
                              "- 1",
                              "1 2",
                              "0x10",
                              "1e3",
                              "\xE2\x88\x9E"};
    for (const char* text : rejected) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TryParseInt64(text), std::nullopt);
        EXPECT_EQ(TryParseInt32(text), std::nullopt);
    }
}

// 2147483648 is one past the 32-bit maximum, so the narrow parser refuses it while the 64-bit one
// accepts it.
TEST(NumberParseTest, Int32HasItsOwnRange) {
    EXPECT_EQ(TryParseInt32("2147483647"), std::optional<std::int32_t>(2147483647));
    EXPECT_EQ(TryParseInt32("-2147483648"), std::optional<std::int32_t>(std::numeric_limits<std::int32_t>::min()));
    EXPECT_EQ(TryParseInt32(" -15 "), std::optional<std::int32_t>(-15));
    EXPECT_EQ(TryParseInt32("2147483648"), std::nullopt);
    EXPECT_EQ(TryParseInt32("-2147483649"), std::nullopt);
    EXPECT_EQ(TryParseInt64("2147483648"), std::optional<std::int64_t>(2147483648));
}

// The largest double rounds up when written in fifteen digits, so 1.79769313486232E+308 lies above
// the real maximum and must still be read as that maximum. Values too small for a double become
// zero, and a zero mantissa stays zero whatever its exponent.
TEST(NumberParseTest, DoubleAcceptsWhatToStringWrites) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"0", 0.0},
        {"1234.5", 1234.5},
        {"0.3", 0.3},
        {"1E+16", 1e16},
        {"1.23456789012346E+20", 1.23456789012346e20},
        {"1E-05", 1e-5},
        {"4.94065645841247E-324", 5e-324},
        {"1.79769313486232E+308", std::numeric_limits<double>::max()},  // written for the maximum
        {"-1.79769313486232E+308", -std::numeric_limits<double>::max()},
        {"1.7976931348623157E+308", std::numeric_limits<double>::max()},
        {"-0.5", -0.5},
        {"+2", 2.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"  3.25  ", 3.25},
        {"\t1e3\n", 1000.0},
        {"2.5e-3", 0.0025},
        {"00012.50", 12.5},
        {"1e-400", 0.0},
        {"0e999999999999", 0.0},
        {"Infinity", std::numeric_limits<double>::infinity()},
        {"-Infinity", -std::numeric_limits<double>::infinity()},
        {"infinity", std::numeric_limits<double>::infinity()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TryParseDouble(c.text), std::optional<double>(c.expected));
    }
    // NaN needs its own check because it compares unequal even to itself, so it would fail in the
    // table above.
    const std::optional<double> nan = TryParseDouble("NaN");
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));
    const std::optional<double> negativeTiny = TryParseDouble("-1e-400");
    ASSERT_TRUE(negativeTiny.has_value());
    EXPECT_EQ(*negativeTiny, 0.0);
    // The comparison with 0.0 also holds for negative zero, so only the sign bit shows that the
    // minus survived.
    EXPECT_TRUE(std::signbit(*negativeTiny));
}

// Overflow is refused, not turned into infinity. The leniency at the maximum is narrow:
// 1.79769313486233E+308, one unit higher in the fifteenth digit, is already too large. "inf" is
// refused although "infinity" is accepted.
TEST(NumberParseTest, DoubleRejectsOtherText) {
    const char* rejected[] = {"",      " ",     "1,5", "1,000.5", "abc",         "1.2.3",  "1e",
                              "1e+",   ".",     "-",   "+",       "e5",          "1 e5",   "1e 5",
                              "12abc", "0x1p3", "inf", "-nan",    "1e400",       "-1e400", "1.79769313486233E+308",
                              "--1",   "+-1",   "1-",  "NaNx",    "\xE2\x88\x9E"};
    for (const char* text : rejected) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TryParseDouble(text), std::nullopt);
        EXPECT_EQ(TryParseFloat(text), std::nullopt);
    }
}

// The last two texts have no exponent, so their size comes from the number of digits alone.
TEST(NumberParseTest, TextsBeyondEvenTheWidestTypeAreTooLargeNotTheMaximum) {
    // Too large for long double as well: these once read as the largest double.
    const std::string rejected[] = {"1e5000", "-1e5000", "9.9e99999", std::string(1'000'000, '9'),
                                    "1" + std::string(400, '0') + ".5"};
    for (const std::string& text : rejected) {
        // One of the texts is a million characters long, so only its start goes into the trace.
        SCOPED_TRACE(text.substr(0, 20));
        EXPECT_EQ(TryParseDouble(text), std::nullopt);
        EXPECT_EQ(TryParseFloat(text), std::nullopt);
    }
    // Far below the smallest magnitude is still zero, not an error.
    EXPECT_EQ(TryParseDouble("1e-5000"), 0.0);
}

// 16777217 is 2^24 + 1, halfway between two neighbouring floats, and the tie goes to the even one,
// 16777216.
TEST(NumberParseTest, FloatRoundsStraightToFloat) {
    const struct {
        const char* text;
        float expected;
    } cases[] = {
        {"0.1", 0.1f},
        {"2.5", 2.5f},
        {"16777217", 16777216.0f},
        {"3.4028235E+38", std::numeric_limits<float>::max()},
        {"1.677722E+07", 16777220.0f},
        {"1e-50", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TryParseFloat(c.text), std::optional<float>(c.expected));
    }
    EXPECT_EQ(TryParseFloat("3.5e38"), std::nullopt);  // beyond float
    // Unlike the double maximum, the float maximum rounds down in seven digits, so it reads back
    // as a slightly smaller float and needs no leniency.
    EXPECT_EQ(TryParseFloat(ToString(std::numeric_limits<float>::max())), std::optional<float>(3.402823e38f));
    EXPECT_EQ(TryParseDouble("3.5e38"), std::optional<double>(3.5e38));
}

// The expected value is itself optional, which keeps a parsed false apart from a refused text such
// as "0".
TEST(NumberParseTest, BoolAcceptsTrueAndFalseInAnyCase) {
    const struct {
        const char* text;
        std::optional<bool> expected;
    } cases[] = {
        {"True", true},     {"False", false},        {"true", true},          {"FALSE", false},
        {" TrUe\t", true},  {"1", std::nullopt},     {"0", std::nullopt},     {"yes", std::nullopt},
        {"", std::nullopt}, {"Truex", std::nullopt}, {"T rue", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TryParseBool(c.text), c.expected);
    }
}

// Exact equality holds only because these values come from short decimals. The sum 0.1 + 0.2 would
// be written as 0.3 and come back as a different double.
TEST(NumberParseTest, DecimalTextsOfFifteenDigitsRoundTripExactly) {
    // Every double that a decimal of at most 15 digits names comes back as the same double.
    const double values[] = {
        0.0,    0.3,    1234.5, -1234.5,  999.99, 1e-3,    0.1, 1.0 / 4, 123456789012345.0, 1.23456789012346e20,
        3.7e30, 2.5e16, 1e35,   -7.25e-9, 59.94,  0.000123};
    for (const double value : values) {
        SCOPED_TRACE(ToString(value));
        EXPECT_EQ(TryParseDouble(ToString(value)), std::optional<double>(value));
    }
}

TEST(NumberParseTest, SpreadOfDoublesKeepsFifteenDigits) {
    // The fixed seed repeats the same values on each run with the same standard library.
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    // 39 exponents with 20 values each give 780 doubles, with alternating signs.
    for (int exponent = -3; exponent <= 35; ++exponent) {
        for (int i = 0; i < 20; ++i) {
            const double value = mantissa(random) * std::pow(10.0, exponent) * (i % 2 == 0 ? 1 : -1);
            SCOPED_TRACE(Format(value, "R"));
            const std::string text = ToString(value);
            // The relative error is worst for a mantissa near 1, where half a unit of the
            // fifteenth digit is 5e-15. The bound used below adds a little for the rounding done
            // when the text is read.
            const std::optional<double> back = TryParseDouble(text);
            ASSERT_TRUE(back.has_value()) << text;
            // Fifteen digits: within half a unit of the fifteenth digit, and stable from then on.
            EXPECT_LE(std::fabs(*back - value), std::fabs(value) * 5.2e-15);
            EXPECT_EQ(ToString(*back), text);
            // "R" keeps every bit.
            EXPECT_EQ(TryParseDouble(Format(value, "R")), std::optional<double>(value));
        }
    }
}

TEST(NumberParseTest, SpreadOfFloatsKeepsSevenDigits) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> mantissa(1.0f, 10.0f);
    // Stopping at exponent 30 keeps each value below about 1e31, far from the float maximum, so no
    // text can overflow on the way back.
    for (int exponent = -3; exponent <= 30; ++exponent) {
        for (int i = 0; i < 20; ++i) {
            const float value = mantissa(random) * std::pow(10.0f, static_cast<float>(exponent));
            SCOPED_TRACE(Format(value, "R"));
            const std::string text = ToString(value);
            const std::optional<float> back = TryParseFloat(text);
            ASSERT_TRUE(back.has_value()) << text;
            // Half a unit of the seventh digit is 5e-7 for a mantissa near 1, and the remaining
            // 1e-7 covers rounding to the nearest float.
            EXPECT_LE(std::fabs(*back - value), std::fabs(value) * 6e-7f);
            EXPECT_EQ(ToString(*back), text);
            // Seven digits may land on a neighbouring float, so the exact match is asked only of
            // "R".
            EXPECT_EQ(TryParseFloat(Format(value, "R")), std::optional<float>(value));
        }
    }
}

}  // namespace
