/*
 * Pins the texts of the unlock windows: the mm:ss countdown, the waiting time and the price.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/economy/windows/UnlockTexts.h"

namespace game {
namespace {

struct CountdownCase {
    float left;
    const char* text;
};

class CountdownTextTest : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(CountdownTextTest, ShowsTheMinutesAndSecondsPartsWithTwoDigits) {
    EXPECT_EQ(UnlockTexts::CountdownText(GetParam().left), GetParam().text);
}

// Fractions are dropped, never rounded up: 59.99 shows 00:59. Whole hours fall away, so 3725 s,
// which is 62 min 5 s, shows 02:05 and 3600 s shows 00:00. Negative time shows 00:00.
INSTANTIATE_TEST_SUITE_P(Spans, CountdownTextTest,
                         ::testing::Values(CountdownCase{75.0f, "01:15"}, CountdownCase{75.9f, "01:15"},
                                           CountdownCase{59.99f, "00:59"}, CountdownCase{60.0f, "01:00"},
                                           CountdownCase{899.5f, "14:59"}, CountdownCase{3600.0f, "00:00"},
                                           CountdownCase{3725.0f, "02:05"}, CountdownCase{0.4f, "00:00"},
                                           CountdownCase{-3.0f, "00:00"}));

// A fraction appears only when there is one, and long waits stay in seconds instead of turning
// into minutes.
TEST(UnlockTextsTest, TheWaitingTimeIsTheShortestFormOfTheSeconds) {
    EXPECT_EQ(UnlockTexts::WaitTimeText(30.0f), "30s");
    EXPECT_EQ(UnlockTexts::WaitTimeText(2.5f), "2.5s");
    EXPECT_EQ(UnlockTexts::WaitTimeText(0.0f), "0s");
    EXPECT_EQ(UnlockTexts::WaitTimeText(1800.0f), "1800s");
}

TEST(UnlockTextsTest, ThePriceCarriesItsUnit) {
    EXPECT_EQ(UnlockTexts::PriceText(0), "0");
    // 1234 / 1000 = 1.234, cut to two decimals.
    EXPECT_EQ(UnlockTexts::PriceText(1234), "1.23K");
}

}  // namespace
}  // namespace game
