/*
 * Checks two static helpers by value: the shrinking waits between repeats of HoldRepeatButton and
 * the duration text of UIStatistics.
 */
#include <gtest/gtest.h>

#include "game/ui/HoldRepeatButton.h"
#include "game/ui/windows/UIStatistics.h"

namespace game {
namespace {

TEST(HoldRepeatButtonTest, TheWaitsStartSlowQuickenAndLevelOff) {
    EXPECT_FLOAT_EQ(HoldRepeatButton::WaitBefore(0), 0.4f);
    EXPECT_FLOAT_EQ(HoldRepeatButton::WaitBefore(1), 0.25f);
    EXPECT_FLOAT_EQ(HoldRepeatButton::WaitBefore(2), 0.2f);
    EXPECT_FLOAT_EQ(HoldRepeatButton::WaitBefore(3), 0.16f);
    // Equal neighbours are allowed because the waits stop shrinking at 0.05.
    for (int i = 2; i < 40; ++i) EXPECT_LE(HoldRepeatButton::WaitBefore(i), HoldRepeatButton::WaitBefore(i - 1)) << i;
    EXPECT_FLOAT_EQ(HoldRepeatButton::WaitBefore(9), 0.05f);
    EXPECT_FLOAT_EQ(HoldRepeatButton::WaitBefore(100), 0.05f);
}

TEST(UIStatisticsTest, DurationsReadAsSecondsMinutesAndHours) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Fractions are cut, not rounded, negatives read as zero, and hours do not roll over into
    // days: 93784 = 26 * 3600 + 3 * 60 + 4.
    for (const Case& c : {Case{0, "0s"}, Case{59.9, "59s"}, Case{60, "1m 00s"}, Case{125, "2m 05s"},
                          Case{3600, "1h 00m 00s"}, Case{93784, "26h 03m 04s"}, Case{-5, "0s"}})
        EXPECT_EQ(UIStatistics::DurationText(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace game
