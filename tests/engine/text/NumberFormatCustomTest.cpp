/*
 * Runs tables of value, format and expected text through TryFormat to fix the behaviour of custom
 * number formats. Tables are split by value type, since double, float and the integer types are
 * each passed on unconverted.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/text/NumberFormat.h"

using namespace engine;

namespace {

template <class T>
struct CustomCase {
    T value;
    const char* format;
    const char* expected;
};

// Taking the array by reference lets the compiler deduce its length, so tables need no count or
// end marker.
template <class T, std::size_t N>
void ExpectCustom(const CustomCase<T> (&cases)[N]) {
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("format \"") + c.format + "\" expecting \"" + c.expected + "\"");
        const auto text = TryFormat(c.value, c.format);
        // A failure here leaves only this helper: the rest of the table is skipped, but the
        // calling test goes on to its next table.
        ASSERT_TRUE(text.has_value());  // custom formats always apply
        EXPECT_EQ(*text, c.expected);
    }
}

TEST(NumberFormatCustomTest, ZeroPlaceholdersPadAndRound) {
    // Halves round away from zero, so 4.5 gives 05, unlike RoundToEven. A value that rounds to
    // zero loses its minus sign: -0.4 gives 0.
    const CustomCase<double> cases[] = {
        {5.0, "00", "05"},      {123.0, "00", "123"},   {0.0, "00", "00"},    {5.5, "00", "06"},
        {4.5, "00", "05"},      {-5.0, "00", "-05"},    {-0.4, "0", "0"},     {1.5, "00.00", "01.50"},
        {59.94, "0.0", "59.9"}, {59.96, "0.0", "60.0"}, {0.05, "0.0", "0.1"}, {-0.04, "0.0", "0.0"},
        {0.0, "0.0", "0.0"},
    };
    ExpectCustom(cases);
}

TEST(NumberFormatCustomTest, IntegersWithZeroPlaceholders) {
    const CustomCase<int> cases[] = {
        {1, "00", "01"},      {15, "00", "15"},    {59, "00", "59"},  {0, "00", "00"},
        {1234, "00", "1234"}, {-3, "000", "-003"}, {1, "0%", "100%"},
    };
    ExpectCustom(cases);
    // These extremes have more digits than a double can hold, so they come out right only if
    // integers are not converted to one. The minimum is written as a subtraction because its
    // positive literal would not fit the type.
    const CustomCase<std::int64_t> longCases[] = {
        {9223372036854775807, "#,##0", "9,223,372,036,854,775,807"},
        {-9223372036854775807 - 1, "0", "-9223372036854775808"},
    };
    ExpectCustom(longCases);
}

TEST(NumberFormatCustomTest, DigitPlaceholdersDropInsignificantZeros) {
    // Zero under "#.##" gives empty text, without even the point, whereas the final 0 in "#,##0"
    // guarantees a digit.
    const CustomCase<double> cases[] = {
        {1.5, "#.##", "1.5"},
        {1.0, "#.##", "1"},
        {0.5, "#.##", ".5"},
        {0.0, "#.##", ""},
        {123.456, "#.##", "123.46"},
        {0.4, "#", ""},
        {1234567.0, "#,##0", "1,234,567"},
        {12.0, "#,##0", "12"},
        {1234.5, "#,##0.00", "1,234.50"},
        {0.0, "#,##0.00", "0.00"},
    };
    ExpectCustom(cases);
}

TEST(NumberFormatCustomTest, PercentPerMilleAndScaling) {
    // Each comma just before the point, or at the end of the digits, divides by 1000: "0," turns
    // 1234567 into 1234.567, printed as 1235.
    const CustomCase<double> cases[] = {
        {0.3, "0%", "30%"},
        {0.1 * 3, "0%", "30%"},
        {0.2, "0%", "20%"},
        {0.125, "0%", "13%"},
        {1.5, "0%", "150%"},
        {0.0, "0%", "0%"},
        {0.25, "0.0%", "25.0%"},
        {0.0125, "0\xE2\x80\xB0", "13\xE2\x80\xB0"},
        {1234567.0, "#,##0,,", "1"},
        {1234567.0, "0,,.0", "1.2"},
        {1234567.0, "0.0,,", "1234567.0"},  // commas after the point mean nothing
        {1234567.0, "0,", "1235"},
    };
    ExpectCustom(cases);
    const CustomCase<float> floatCases[] = {
        {0.2f, "0%", "20%"},
        {0.3f * 3.0f, "0%", "90%"},
        {0.07f, "0.00%", "7.00%"},
    };
    ExpectCustom(floatCases);
}

TEST(NumberFormatCustomTest, LiteralsAndEscapes) {
    // A quoted percent sign is plain text and does not multiply by 100; an unclosed quote runs to
    // the end of the format.
    const CustomCase<double> cases[] = {
        {5.0, "'Lv.'0", "Lv.5"}, {5.0, "\"x\"0", "x5"}, {5.0, "\\#0", "#5"}, {5.0, "0' %'", "5 %"},
        {5.0, "0 s", "5 s"},     {5.0, "+0", "+5"},     {5.0, "0'", "5"},    {3.0, "Hello 0", "Hello 3"},
    };
    ExpectCustom(cases);
}

TEST(NumberFormatCustomTest, SectionsForNegativeAndZero) {
    // The section depends on the rounded value: -0.001 at two decimals becomes zero and takes the
    // third section, or the first if there are only two. An empty negative section falls back to
    // the first, with a minus sign.
    const CustomCase<double> cases[] = {
        {1.25, "0.0;(0.0)", "1.3"},   {-1.25, "0.0;(0.0)", "(1.3)"},
        {0.0, "0;-0;'zero'", "zero"}, {-0.001, "0.00;(0.00);'nil'", "nil"},
        {-0.001, "0.0;(0.0)", "0.0"}, {-5.0, "0;;'zero'", "-5"},
        {0.0, "0;(0)", "0"},
    };
    ExpectCustom(cases);
}

TEST(NumberFormatCustomTest, ScientificNotation) {
    // E+ prints the sign of a positive exponent, while a bare e omits it. Without a zero after it,
    // E is a literal, so 1234.5 gives 1235E.
    const CustomCase<double> cases[] = {
        {1234.5, "0.00E+00", "1.23E+03"}, {0.00012345, "0.###E-0", "1.235E-4"},
        {1234.5, "0.0e0", "1.2e3"},       {0.0, "0.0E+0", "0.0E+0"},
        {1234.5, "0E", "1235E"},
    };
    ExpectCustom(cases);
}

}  // namespace
