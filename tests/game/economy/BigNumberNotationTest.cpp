/*
 * Checks how money amounts are written in three notations: with unit suffixes, with any power of
 * ten, and with powers of ten that are multiples of three. Most tests run tables of amounts
 * through Format, which takes the notation as an argument. ToString and ToValue follow the
 * notation chosen with SetNotation, which is static and shared by all numbers.
 */
#include <cmath>
#include <limits>
#include <string>

#include "game/economy/BigNumber.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

// Every test leaves the money texts in the default notation for the next one.
class BigNumberNotationTest : public test::GameTest {
protected:
    ~BigNumberNotationTest() override { BigNumber::SetNotation(NumberNotation::Units); }
};

// Pairs one amount with its text in both exponent notations, so a row shows where they part: 12345
// is 1.23e4 in one and 12.3e3 in the other.
struct NotationCase {
    double amount;
    const char* scientific;
    const char* engineering;
};

TEST_F(BigNumberNotationTest, LargeAmountsKeepThreeSignificantDigits) {
    const NotationCase cases[] = {
        {1000, "1e3", "1e3"},
        {1234, "1.23e3", "1.23e3"},
        {12345, "1.23e4", "12.3e3"},
        {123456, "1.23e5", "123e3"},
        {1e6, "1e6", "1e6"},
        {2.5e16, "2.5e16", "25e15"},
        {1.23e45, "1.23e45", "1.23e45"},
        {1.23e46, "1.23e46", "12.3e45"},
        {1.5e308, "1.5e308", "150e306"},
    };
    // Three digits are kept in all, so the decimals shrink as the whole part grows: 1.23e3,
    // 12.3e3, 123e3. Trailing zeros go, which turns 2.5e16 into 25e15.
    for (const auto& c : cases) {
        EXPECT_EQ(BigNumber::Format(c.amount, NumberNotation::Scientific), c.scientific) << c.amount;
        EXPECT_EQ(BigNumber::Format(c.amount, NumberNotation::Engineering), c.engineering) << c.amount;
    }
}

// The exponent must be settled after rounding, or 9996 would read 10e3 in scientific form.
// Engineering form has room for up to three whole digits, so there 10e3 is right and just 999600
// moves on to e6.
TEST_F(BigNumberNotationTest, RoundingUpCarriesIntoTheNextExponent) {
    const NotationCase cases[] = {
        {9996, "1e4", "10e3"},                                    // 9.996 rounds to 10.00
        {99960, "1e5", "100e3"},                                  // 99.96 rounds to 100.0
        {999600, "1e6", "1e6"},                                   // 999.6e3 rounds to 1000e3
        {999400, "9.99e5", "999e3"}, {1125, "1.12e3", "1.12e3"},  // halves go to the even neighbour
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BigNumber::Format(c.amount, NumberNotation::Scientific), c.scientific) << c.amount;
        EXPECT_EQ(BigNumber::Format(c.amount, NumberNotation::Engineering), c.engineering) << c.amount;
    }
}

TEST_F(BigNumberNotationTest, SmallNegativeAndEndlessAmountsReadAsInTheUnitForm) {
    // Amounts that take no exponent: those below 1000, also when they lie close to it like
    // 999.994, negative ones however large, infinity and NaN.
    const double amounts[] = {0,
                              0.5,
                              12.345678,
                              999,
                              999.994,
                              -1234.5,
                              -0.004,
                              std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    for (double amount : amounts)
        for (NumberNotation notation : {NumberNotation::Scientific, NumberNotation::Engineering})
            EXPECT_EQ(BigNumber::Format(amount, notation), BigNumber::Format(amount, NumberNotation::Units))
                << amount << " " << EnumName(notation);
}

// The default: today's texts byte for byte, also after the player has tried the others.
TEST_F(BigNumberNotationTest, TheUnitNotationWritesTodaysTexts) {
    // The unit is chosen before rounding, so 999.996 becomes 1000 and not 1K, and 999999 becomes
    // 1000K. From 100 units on one decimal is kept, as in 123.5K against 1.23K, and a half goes to
    // the even digit: 100250 gives 100.2K. Negative amounts get no unit.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},           {0.5, "0.5"},         {999, "999"},       {999.996, "1000"}, {1000, "1K"},
        {1234, "1.23K"},    {123456, "123.5K"},   {999999, "1000K"},  {1.25e9, "1.25B"}, {2.5e12, "2.5T"},
        {1e15, "1aa"},      {2.5e16, "25aa"},     {3.7e30, "3.7af"},  {1e93, "1ba"},     {1e300, "1000dq"},
        {1.5e308, "150dt"}, {-1234.5, "-1234.5"}, {100250, "100.2K"},
    };
    EXPECT_EQ(BigNumber::Notation(), NumberNotation::Units) << "a new game writes money with units";
    // Passes through each notation and back to Units, so anything a notation left behind would
    // change a text.
    for (NumberNotation before : {NumberNotation::Units, NumberNotation::Scientific, NumberNotation::Engineering}) {
        BigNumber::SetNotation(before);
        BigNumber::SetNotation(NumberNotation::Units);
        for (const auto& [amount, text] : cases) {
            EXPECT_EQ(BigNumber(amount).ToString(), text) << amount;
            EXPECT_EQ(BigNumber(amount).ToValue(false), text) << amount;
            EXPECT_EQ(BigNumber::Format(amount, NumberNotation::Units), text) << amount;
        }
    }
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(BigNumberNotationTest, EveryTextFormFollowsTheChosenNotation) {
    const BigNumber n(123456);
    BigNumber::SetNotation(NumberNotation::Scientific);
    // The text is made anew on each call: the same constant number reads differently after each
    // SetNotation.
    EXPECT_EQ(n.ToString(), "1.23e5");
    EXPECT_EQ(n.ToValue(false), "1.23e5");
    // Index 2 stands for two steps of a thousand, so 1.5 becomes 1.5 * 1000 * 1000 = 1.5e6. The 0
    // held by the object plays no part.
    EXPECT_EQ(BigNumber(0).ToValue(2, 1.5), "1.5e6") << "an index still scales the value";
    BigNumber::SetNotation(NumberNotation::Engineering);
    EXPECT_EQ(n.ToString(), "123e3");
    BigNumber::SetNotation(NumberNotation::Units);
    EXPECT_EQ(n.ToString(), "123.5K");
}

}  // namespace
}  // namespace game
