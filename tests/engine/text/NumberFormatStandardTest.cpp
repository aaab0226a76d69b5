/*
 * Pins down the text that TryFormat and Format produce for standard number formats on double,
 * float, int and 64-bit integers. Each test fills a table of FormatCase rows and hands it to
 * ExpectFormats, which checks both functions, or only TryFormat where no text is expected. The
 * type of the value matters as much as the format: doubles are mostly cut to fifteen significant
 * digits first, floats to seven, and integers keep all their digits unless the format asks for
 * fewer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/text/NumberFormat.h"

using namespace engine;

namespace {

// expected == nullptr: the format does not apply and TryFormat answers nothing.
template <class T>
struct FormatCase {
    // The row keeps its own type because the rounding depends on it: 1.005f prints as 1.01 under
    // "F2", but as 1.00 once widened to double.
    T value;
    const char* format;
    const char* expected;
};

template <class T, std::size_t N>
void ExpectFormats(const FormatCase<T> (&cases)[N]) {
    for (const auto& c : cases) {
        // A null expected text is replaced by a word here, since appending a null pointer to a
        // std::string is undefined.
        SCOPED_TRACE(std::string("format \"") + c.format + "\" expecting " +
                     (c.expected != nullptr ? c.expected : "nothing"));
        const std::optional<std::string> text = TryFormat(c.value, c.format);
        if (c.expected == nullptr) {
            // The text is dereferenced only when the check fails, which is exactly when there is
            // one.
            EXPECT_FALSE(text.has_value()) << *text;
        } else {
            // Ends this helper before an empty optional is dereferenced; the table's later rows
            // are then skipped, but the calling test goes on.
            ASSERT_TRUE(text.has_value());
            EXPECT_EQ(*text, c.expected);
            // Rows without an expected text skip this comparison, because Format still answers
            // with the general form for them.
            EXPECT_EQ(Format(c.value, c.format), c.expected);
        }
    }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Rounding happens twice: to fifteen significant digits, then to the asked decimals with halves
// going away from zero. So 0.1 + 0.2 becomes 0.300000000000000 and "F17" only pads it with zeros,
// and 0.125 gives 0.13. A negative value that rounds to zero loses its sign.
TEST(NumberFormatStandardTest, FixedPointRoundsTheFifteenDigitsHalfAwayFromZero) {
    const FormatCase<double> cases[] = {
        {1234.5678, "F2", "1234.57"},
        {1234.5678, "f2", "1234.57"},
        {1.5, "F", "1.50"},
        {0.0, "F2", "0.00"},
        {59.94, "f2", "59.94"},
        {2.675, "F2", "2.68"},  // 2.67499999999999982 is 2.67500000000000 in 15 digits
        {0.125, "F2", "0.13"},
        {0.005, "F2", "0.01"},
        {999.994, "F2", "999.99"},
        {999.996, "F2", "1000.00"},
        {0.5, "F0", "1"},
        {1.5, "f0", "2"},
        {2.5, "f0", "3"},
        {-1.5, "F0", "-2"},
        {-0.001, "F2", "0.00"},
        {1e-10, "F2", "0.00"},
        {0.1, "F10", "0.1000000000"},
        {0.1 + 0.2, "F17", "0.30000000000000000"},
        {1e16, "F2", "10000000000000000.00"},
        {123456789012345680.0, "F0", "123456789012346000"},
    };
    ExpectFormats(cases);
    // Two digits of precision at most; "F100" is a custom format of literals and zeros.
    EXPECT_EQ(Format(1234567.891, "F99"), "1234567.891" + std::string(96, '0'));
    // "F" and "1" are copied as they stand and the two zeros pad 7 to "07", which together make
    // "F107".
    EXPECT_EQ(Format(7.0, "F100"), "F107");
}

TEST(NumberFormatStandardTest, NumberAddsGroupSeparators) {
    const FormatCase<double> cases[] = {
        {1234567.891, "N2", "1,234,567.89"},
        {1234567.891, "N", "1,234,567.89"},
        {1234.5, "N0", "1,235"},
        {-1234.5, "n", "-1,234.50"},
        {999.0, "N0", "999"},
        {1000.0, "N0", "1,000"},
        {0.5, "N", "0.50"},
        {123456789.0, "N1", "123,456,789.0"},
    };
    ExpectFormats(cases);
}

// The value is scaled before it is rounded: 0.125 becomes 12.5 and then 13%. Large results are
// grouped too, so 12.345 becomes 1234.5 and then 1,235%.
TEST(NumberFormatStandardTest, PercentMultipliesByHundredWithoutSpace) {
    const FormatCase<double> cases[] = {
        {0.125, "P0", "13%"},       {0.25, "p0", "25%"},      {0.1 * 3, "p0", "30%"}, {0.2468013, "P", "24.68%"},
        {0.2468013, "P1", "24.7%"}, {1.5, "P0", "150%"},      {-0.05, "P0", "-5%"},   {0.0, "P0", "0%"},
        {-0.00001, "P0", "0%"},     {12.345, "P0", "1,235%"},
    };
    ExpectFormats(cases);
}

// Without a precision there are six decimals. "E16" asks for seventeen digits, so the
// fifteen-digit cut does not apply and the binary error of 0.1 shows.
TEST(NumberFormatStandardTest, ExponentialHasThreeExponentDigits) {
    const FormatCase<double> cases[] = {
        {1234.5678, "E", "1.234568E+003"},
        {1234.5678, "e2", "1.23e+003"},
        {1234.5678, "E0", "1E+003"},
        {0.0, "E", "0.000000E+000"},
        {-0.00012, "E3", "-1.200E-004"},
        {1e-300, "E2", "1.00E-300"},
        {0.1, "E16", "1.0000000000000001E-001"},
    };
    ExpectFormats(cases);
}

// The precision counts significant digits, and exponent form starts once the exponent reaches it:
// 123456 has exponent 5, so "G3" gives 1.23E+05. Small values change form between exponents -4 and
// -5. "R" keeps fifteen digits where they read back as the same double, and otherwise writes
// seventeen, as for 1.0 / 3.0.
TEST(NumberFormatStandardTest, GeneralAndRoundTrip) {
    const FormatCase<double> cases[] = {
        {1234.5678, "G", "1234.5678"},
        {1234.5678, "G0", "1234.5678"},
        {1234.5678, "G5", "1234.6"},
        {123456.0, "G3", "1.23E+05"},
        {0.0001234, "G2", "0.00012"},
        {0.00001234, "g3", "1.23e-05"},
        {1e15, "G", "1E+15"},
        {0.1, "G17", "0.10000000000000001"},
        {0.1 + 0.2, "G17", "0.30000000000000004"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {0.1, "R", "0.1"},
        {1e16, "r", "1E+16"},
        {1.0 / 3.0, "R", "0.33333333333333331"},
        {123456789012345680.0, "R", "1.2345678901234568E+17"},
        {-0.0, "R", "0"},
    };
    ExpectFormats(cases);
}

TEST(NumberFormatStandardTest, NonFiniteDoublesIgnoreTheFormat) {
    const FormatCase<double> cases[] = {
        {kNaN, "F2", "NaN"},
        {kNaN, "0%", "NaN"},
        {kInfinity, "N0", "Infinity"},
        {-kInfinity, "E", "-Infinity"},
        {kInfinity, "00.0", "Infinity"},
    };
    ExpectFormats(cases);
}

// The type decides, not the value: 5.0 is whole, yet "D" and "X" still refuse it.
TEST(NumberFormatStandardTest, FormatsThatDoNotApplyToDoubles) {
    const FormatCase<double> cases[] = {
        {5.0, "D2", nullptr}, {5.0, "d", nullptr},  {255.0, "X", nullptr},
        {1.5, "C", nullptr},  {1.5, "Z3", nullptr}, {1.5, "Q", nullptr},
    };
    ExpectFormats(cases);
    // Format falls back to the general form.
    EXPECT_EQ(Format(5.5, "D2"), "5.5");
    EXPECT_EQ(Format(1.5f, "Z"), "1.5");
}

// 16777216.0f becomes 16777220 in seven digits before it is grouped. "G9" and "R" can show nine,
// which tells 0.1f from the next float above it.
TEST(NumberFormatStandardTest, FloatsUseSevenDigitsBeforeEveryFormat) {
    const FormatCase<float> cases[] = {
        {59.99999f, "f2", "60.00"},
        {59.94f, "F2", "59.94"},
        {1.005f, "F2", "1.01"},  // 1.00499999523 is 1.005000 in 7 digits
        {0.3f, "F10", "0.3000000000"},
        {1.5f, "f0", "2"},
        {0.07f, "P0", "7%"},
        {0.15f, "p0", "15%"},
        {1234.5f, "E", "1.234500E+003"},
        {0.1f, "G", "0.1"},
        {0.1f, "G9", "0.100000001"},
        {0.1f, "R", "0.1"},
        {0.10000000894069672f, "R", "0.100000009"},
        {16777216.0f, "N0", "16,777,220"},
    };
    ExpectFormats(cases);
    // The same values widened to double keep their binary digits.
    EXPECT_EQ(Format(static_cast<double>(1.005f), "F2"), "1.00");
    EXPECT_EQ(Format(static_cast<double>(0.3f), "F10"), "0.3000000119");
    EXPECT_EQ(Format(static_cast<double>(16777216.0f), "N0"), "16,777,216");
}

// "D" sets a minimum number of digits, not counting the sign, and never cuts: -5 under "D3" is
// -005, and 123 under "D2" stays 123. "X" shows a negative number in two's complement at the width
// of its type.
TEST(NumberFormatStandardTest, IntegersFormatExactly) {
    const FormatCase<int> cases[] = {
        {5, "D2", "05"},
        {5, "d2", "05"},
        {-5, "D3", "-005"},
        {123, "D2", "123"},
        {0, "D", "0"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFF"},
        {1234567, "N0", "1,234,567"},
        {5, "F2", "5.00"},
        {1, "P0", "100%"},
        {12345, "E2", "1.23E+004"},
        {123456789, "G3", "1.23E+08"},
        {123456789, "G", "123456789"},
        {7, "", "7"},
        {7, "R", nullptr},
        {7, "C", nullptr},
        {7, "Y2", nullptr},
    };
    ExpectFormats(cases);
}

// These rows fail if a value passes through double, which cannot hold nineteen digits. The minimum
// also has a magnitude one above the maximum, so it cannot simply be negated.
TEST(NumberFormatStandardTest, SixtyFourBitIntegers) {
    const FormatCase<std::int64_t> cases[] = {
        {std::numeric_limits<std::int64_t>::min(), "D", "-9223372036854775808"},
        {std::numeric_limits<std::int64_t>::max(), "G", "9223372036854775807"},
        {std::numeric_limits<std::int64_t>::max(), "N0", "9,223,372,036,854,775,807"},
        {-1, "X", "FFFFFFFFFFFFFFFF"},
        {12345678901234, "D16", "0012345678901234"},
        {1234567890123456789, "F1", "1234567890123456789.0"},
        {1234567890123456789, "E3", "1.235E+018"},
    };
    ExpectFormats(cases);
}

}  // namespace
