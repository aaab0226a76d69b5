/*
 * Pins down how a double amount becomes short text: it is divided by 1000 until it is below 1000,
 * the number of divisions picks the unit, and what is left is rounded. Tables of inputs and
 * expected texts run through ToString, ToValue and GetUnit, which share one index scale: 0 for no
 * unit, 1 to 4 for K to T, letter pairs from 5 on. The fixture's log shows whether a unit lookup
 * reported an error. Arithmetic is checked apart from the text, on the raw double.
 */
#include <limits>
#include <string>

#include "game/economy/BigNumber.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

class BigNumberTest : public test::GameTest {};

struct FormatCase {
    double amount;
    const char* text;
};

TEST_F(BigNumberTest, FormatsAmountsWithTheirUnit) {
    // 999999 takes one division to 999.999 under K; one decimal then rounds it to 1000, and the
    // unit is not raised to M afterwards. Trailing zeros are dropped, so 1500 gives 1.5K.
    const FormatCase cases[] =
        {
            {0, "0"},          {0.5, "0.5"},      {999, "999"},     {999.994, "999.99"},
            {999.996, "1000"},  // rounded after the unit was chosen
            {1000, "1K"},      {1234, "1.23K"},   {1500, "1.5K"},   {123456, "123.5K"},  // one decimal above 100
            {250000, "250K"},  {999999, "1000K"}, {1000000, "1M"},  {1.25e9, "1.25B"},
            {2.5e12, "2.5T"},  {1e15, "1aa"},     {2.5e16, "25aa"}, {1e18, "1ab"},
            {3.7e30, "3.7af"},
        };
    for (const auto& c : cases) EXPECT_EQ(BigNumber(c.amount).ToString(), c.text) << c.amount;
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(BigNumberTest, RoundsHalvesToTheEvenNeighbourWithOneOrTwoDecimals) {
    // The ties have to be exact in binary, or ordinary rounding would decide them: 0.125, 1.375
    // and 100.25 are sums of powers of two. 1.005 would not do, as its double lies slightly below
    // the half.
    const FormatCase cases[] = {
        {0.125, "0.12"},     // 12.5 → 12
        {0.375, "0.38"},     // 37.5 → 38
        {1125, "1.12K"},     // 112.5 → 112
        {1375, "1.38K"},     // 137.5 → 138
        {100000, "100K"},    // exactly 100 keeps two decimals
        {100250, "100.2K"},  // 1002.5 → 1002
        {100750, "100.8K"},  // 1007.5 → 1008
        {100.5, "100.5"},    // no unit: two decimals however large
        {999.5, "999.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(BigNumber(c.amount).ToString(), c.text) << c.amount;
}

TEST_F(BigNumberTest, LargeAmountsWalkThroughTheLetterPairs) {
    // With 5 taken off the index, the pairs count in base 26 from a = 0: 100 - 5 = 95 = 3 x 26 +
    // 17, which is d and r.
    const FormatCase cases[] = {
        {1e21, "1ac"},      {4.2e90, "4.2az"},  // index 30
        {1e93, "1ba"},                          // index 31
        {1e96, "1bb"},                          // index 32
        {1e300, "1000dq"},                      // 99 divisions leave 999.9999999999997 under "dq", which rounds up
        {2e300, "2dr"},                         // index 100: d, r
        {1.5e308, "150dt"},                     // index 102: d, t
    };
    for (const auto& c : cases) EXPECT_EQ(BigNumber(c.amount).ToString(), c.text) << c.amount;
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(BigNumberTest, AmountsBelowAThousandGetNoUnitNegativeOnesIncluded) {
    // A negative amount is below 1000 whatever its size, so it is not divided. One that rounds to
    // zero loses its minus sign.
    const FormatCase cases[] = {{-1234.5, "-1234.5"}, {-0.004, "0"}, {12.345678, "12.35"}};
    for (const auto& c : cases) EXPECT_EQ(BigNumber(c.amount).ToString(), c.text) << c.amount;
}

TEST_F(BigNumberTest, EveryTextFormOfTheAmountIsTheSame) {
    const BigNumber n(123456);
    EXPECT_EQ(n.ToValue(false), "123.5K");
    EXPECT_EQ(n.ToValue(true), "123.5K");
    EXPECT_EQ(n.ToValue(0, 0), "123.5K");
    // Index 0 always formats the stored amount.
    EXPECT_EQ(n.ToValue(0, 7), "123.5K");
}

TEST_F(BigNumberTest, AGivenIndexStartsTheUnitsThere) {
    struct Case {
        int index;
        double value;
        const char* text;
    };
    // Further divisions add to the given index: 1500 at index 1 becomes 1.5 at index 2, hence M.
    // 0.5 at index 5 is not scaled back to a smaller unit.
    const Case cases[] = {{1, 5, "5K"}, {1, 1500, "1.5M"}, {4, 2000, "2aa"}, {5, 0.5, "0.5aa"}};
    const BigNumber n(42);
    for (const auto& c : cases) EXPECT_EQ(n.ToValue(c.index, c.value), c.text) << c.index << " " << c.value;
}

TEST_F(BigNumberTest, UnitsByIndex) {
    struct Case {
        int index;
        const char* unit;
    };
    // The pairs of neighbours are the carries: 4 to 5 enters the letter pairs, 30 to 31 and 56 to
    // 57 move the first letter on. 680 is the last pair.
    const Case cases[] = {{0, ""},   {1, "K"},   {2, "M"},   {3, "B"},   {4, "T"},   {5, "aa"},
                          {6, "ab"}, {30, "az"}, {31, "ba"}, {56, "bz"}, {57, "ca"}, {680, "zz"}};
    for (const auto& c : cases) EXPECT_EQ(BigNumber::GetUnit(c.index), c.unit) << c.index;
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(BigNumberTest, AnIndexOutsideTheUnitsLogsAndFallsBack) {
    struct Case {
        int index;
        const char* unit;
        const char* error;
    };
    const Case cases[] = {
        {681, "aaa", "数值超出范围"}, {100000, "aaa", "数值超出范围"}, {-1, "", "发送错误"}, {-500, "", "发送错误"}};
    for (const auto& c : cases) {
        // Cleared for each case, so that the single line counted below belongs to this lookup.
        log->Clear();
        EXPECT_EQ(BigNumber::GetUnit(c.index), c.unit) << c.index;
        ASSERT_EQ(log->lines().size(), 1u) << c.index;
        EXPECT_EQ(log->lines()[0].level, engine::LogLevel::Error);
        EXPECT_EQ(log->lines()[0].message, c.error);
    }
}

TEST_F(BigNumberTest, UnitTablesHoldTheSuffixesInOrder) {
    EXPECT_EQ(BigNumber::unitList.size(), 5u);
    EXPECT_EQ(BigNumber::unitList[4], "T");
    ASSERT_EQ(BigNumber::unitList2.size(), 26u);
    std::string letters;
    for (auto letter : BigNumber::unitList2) letters += std::string(letter);
    EXPECT_EQ(letters, "abcdefghijklmnopqrstuvwxyz");
}

TEST_F(BigNumberTest, ArithmeticIsThePlainDoubleOperation) {
    struct Case {
        double a, b, sum, difference, product, quotient;
    };
    // The last row repeats the double expressions because EXPECT_EQ compares exactly and 0.1 + 0.2
    // is not the double 0.3. 1e300 times itself leaves the double range and gives infinity.
    const Case cases[] = {{1500, 500, 2000, 1000, 750000, 3},
                          {1e300, 1e300, 2e300, 0, std::numeric_limits<double>::infinity(), 1},
                          {0.1, 0.2, 0.1 + 0.2, 0.1 - 0.2, 0.1 * 0.2, 0.1 / 0.2}};
    for (const auto& c : cases) {
        const BigNumber a(c.a), b(c.b);
        EXPECT_EQ((a + b).num, c.sum);
        EXPECT_EQ((a - b).num, c.difference);
        EXPECT_EQ((a * b).num, c.product);
        EXPECT_EQ((a / b).num, c.quotient);
    }
}

}  // namespace
}  // namespace game
