/*
 * Checks the conversions between UTC time and local ticks, first on a clock moved by hand and then
 * on the system clock. Milliseconds and seconds count in UTC from 1970, while ticks of 100 ns
 * count local time from year 1, so ticks = kUnixEpochTicks + ms * 10000 + offset *
 * kTicksPerSecond. Tests that depend on a time zone hold a TimeZone object, which changes the
 * environment of the whole process and must not overlap with other threads reading it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include "engine/runtime/Clock.h"

using namespace engine;

namespace {

constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kTicksPerMs = 10000;
// 2024-01-01 00:00 UTC.
constexpr std::int64_t k2024Ms = 1704067200000LL;
// 621355968000000000 ticks up to 1970 plus 1704067200000 ms * 10000.
constexpr std::int64_t k2024Ticks = 638396640000000000LL;

// Sets the process time zone for one test (POSIX rules, no zone database needed).
class TimeZone {
public:
    explicit TimeZone(const char* tz) {
        // Copied into a string, because the pointer from getenv may become invalid once setenv
        // changes the variable. If TZ was not set, saved_ stays empty and the destructor removes
        // the variable again.
        if (const char* old = std::getenv("TZ")) saved_ = old;
        setenv("TZ", tz, 1);
        // Makes the C library read TZ anew; the destructor needs the same call after restoring it.
        tzset();
    }
    ~TimeZone() {
        if (saved_) setenv("TZ", saved_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    // A copy would restore the old zone a second time, at its own end.
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> saved_;
};

TEST(ClockTest, ManualClockCountsLocalTicksFromYearOne) {
    struct Case {
        const char* name;
        std::int64_t utcMs;
        std::int64_t offsetSeconds;
        std::int64_t ticks;
    };
    const Case cases[] = {
        {"0001-01-01 UTC", -62135596800000LL, 0, 0},
        {"1970-01-01 UTC", 0, 0, 621355968000000000LL},
        {"2024-01-01 UTC", k2024Ms, 0, k2024Ticks},
        {"2024-02-29 12:00 UTC", 1709208000000LL, 0, 638448048000000000LL},
        {"1970-01-01 at UTC+8", 0, 8 * 3600, 621355968000000000LL + 8 * 3600 * kTicksPerSecond},
        {"2024-01-01 at UTC-5", k2024Ms, -5 * 3600, k2024Ticks - 5 * 3600 * kTicksPerSecond},
        {"milliseconds reach the ticks", k2024Ms + 1, 0, k2024Ticks + kTicksPerMs},
    };
    EXPECT_EQ(kUnixEpochTicks, 621355968000000000LL);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManualClock clock(c.utcMs, c.offsetSeconds);
        EXPECT_EQ(clock.LocalTicks(), c.ticks);
        // The offset shifts the local ticks and leaves the UTC reading as it was given.
        EXPECT_EQ(clock.UtcMilliseconds(), c.utcMs);
    }
}

// Rounds down and not towards zero: -1 ms lies in second -1 and -1001 ms in second -2, where plain
// integer division would give 0 and -1.
TEST(ClockTest, UtcSecondsRoundTowardsThePast) {
    struct Case {
        std::int64_t ms;
        std::int64_t seconds;
    };
    const Case cases[] = {{0, 0},   {999, 0},    {1000, 1},   {1999, 1},
                          {-1, -1}, {-1000, -1}, {-1001, -2}, {k2024Ms + 999, k2024Ms / kMsPerSecond}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(ManualClock(c.ms).UtcSeconds(), c.seconds);
    }
}

TEST(ClockTest, UtcSecondsAndMillisecondsAgreeWithUtcTicks) {
    ManualClock clock(1709208000123LL, 0);
    // With offset 0 local time is UTC, so the difference can be compared directly. The 123 ms in
    // the start value check that seconds drop the fraction.
    const std::int64_t sinceEpoch = clock.LocalTicks() - kUnixEpochTicks;
    EXPECT_EQ(sinceEpoch / kTicksPerMs, clock.UtcMilliseconds());
    EXPECT_EQ(sinceEpoch / kTicksPerSecond, clock.UtcSeconds());
}

TEST(ClockTest, AdvanceSecondsMovesTicksMillisecondsAndSecondsTogether) {
    ManualClock clock(k2024Ms, 3600);
    const std::int64_t ticks = clock.LocalTicks();
    clock.AdvanceSeconds(90.5);
    EXPECT_EQ(clock.UtcMilliseconds(), k2024Ms + 90500);
    EXPECT_EQ(clock.UtcSeconds(), k2024Ms / kMsPerSecond + 90);
    // 90.5 s * 10000000 ticks per second. The later step of -0.5 s takes 5000000 of them back.
    EXPECT_EQ(clock.LocalTicks(), ticks + 905000000LL);
    clock.AdvanceSeconds(-0.5);
    EXPECT_EQ(clock.UtcMilliseconds(), k2024Ms + 90000);
    EXPECT_EQ(clock.LocalTicks(), ticks + 900000000LL);
}

TEST(ClockTest, AdvanceSecondsKeepsSubMillisecondSteps) {
    ManualClock clock(0);
    const double step = 1.0 / 1024;  // 0.9765625 ms, exact in binary
    clock.AdvanceSeconds(step);
    // A fraction below a millisecond is not shown but must be kept: two steps make 1.953125 ms,
    // which reads as 1.
    EXPECT_EQ(clock.UtcMilliseconds(), 0);
    clock.AdvanceSeconds(step);
    EXPECT_EQ(clock.UtcMilliseconds(), 1);
    // 1022 more steps make 1024 in all, exactly one second. Dropping the fraction at each step
    // would leave the clock at 0.
    for (int i = 2; i < 1024; ++i) clock.AdvanceSeconds(step);
    EXPECT_EQ(clock.UtcMilliseconds(), 1000);
}

TEST(ClockTest, AdvanceSecondsStaysWithinTheYearsTheClockCanShow) {
    // About 2.5e11 s, where neighbouring doubles lie some 0.00003 s apart, so the extra 0.001 s in
    // the cases below is not lost in rounding.
    const double lastSecondsFrom2024 = static_cast<double>(ManualClock::kLastUtcMilliseconds - k2024Ms) / kMsPerSecond;
    const double firstSecondsFrom2024 =
        static_cast<double>(ManualClock::kFirstUtcMilliseconds - k2024Ms) / kMsPerSecond;
    struct Case {
        const char* what;
        double seconds;
        bool moves;
    };
    // 3.7e43, infinity and NaN have no int64 value, and converting such a double to an integer is
    // undefined behaviour, so they have to be refused before any conversion.
    const Case cases[] = {
        {"to the last millisecond of 9999", lastSecondsFrom2024, true},
        {"past the end of 9999", lastSecondsFrom2024 + 0.001, false},
        {"to the first millisecond of year 1", firstSecondsFrom2024, true},
        {"before year 1", firstSecondsFrom2024 - 0.001, false},
        {"by far more than an int64 of milliseconds", 3.7e43, false},
        {"by infinity", std::numeric_limits<double>::infinity(), false},
        {"by NaN", std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ManualClock clock(k2024Ms, 3600);
        EXPECT_EQ(clock.AdvanceSeconds(c.seconds), c.moves);
        EXPECT_EQ(clock.UtcMilliseconds() != k2024Ms, c.moves);
        if (!c.moves) {
            EXPECT_TRUE(clock.AdvanceSeconds(1.5));  // a refused jump leaves nothing pending
            EXPECT_EQ(clock.UtcMilliseconds(), k2024Ms + 1500);
        }
    }
}

TEST(ClockTest, SetUtcMillisecondsMovesTheLocalTicks) {
    ManualClock clock(0, -3600);
    clock.SetUtcMilliseconds(k2024Ms);
    EXPECT_EQ(clock.UtcMilliseconds(), k2024Ms);
    // The offset given at construction still applies after the jump.
    EXPECT_EQ(clock.LocalTicks(), k2024Ticks - 3600 * kTicksPerSecond);
}

TEST(ClockTest, LocalOffsetFollowsTheTimeZoneAndItsSummerTime) {
    {
        // POSIX writes the sign the other way round: "XXX-8" is a zone 8 hours ahead of UTC. The
        // braces end this zone before the next one is set.
        TimeZone tz("XXX-8");
        EXPECT_EQ(LocalUtcOffsetSeconds(k2024Ms / kMsPerSecond), 8 * 3600);
    }
    {
        // North American eastern time: UTC-5, UTC-4 from March to November.
        TimeZone tz("EST5EDT,M3.2.0,M11.1.0");
        const std::int64_t january15 = k2024Ms / kMsPerSecond + 14 * 86400;
        // 2024 is a leap year: January to June have 182 days, and 14 more lead to July 15.
        const std::int64_t july15 = k2024Ms / kMsPerSecond + 196 * 86400;
        EXPECT_EQ(LocalUtcOffsetSeconds(january15), -5 * 3600);
        EXPECT_EQ(LocalUtcOffsetSeconds(july15), -4 * 3600);
    }
}

TEST(ClockTest, SystemClockReadsAPlausiblePresent) {
    SystemClock clock;
    EXPECT_GT(clock.UtcMilliseconds(), k2024Ms);
    EXPECT_GT(clock.UtcSeconds(), k2024Ms / kMsPerSecond);
    EXPECT_GT(clock.LocalTicks(), k2024Ticks);
}

TEST(ClockTest, SystemClockReadsDoNotGoBack) {
    SystemClock clock;
    std::int64_t lastMs = clock.UtcMilliseconds();
    std::int64_t lastTicks = clock.LocalTicks();
    for (int i = 0; i < 1000; ++i) {
        std::int64_t ms = clock.UtcMilliseconds();
        std::int64_t ticks = clock.LocalTicks();
        // Equal readings are allowed, since two reads may fall within the same millisecond.
        ASSERT_GE(ms, lastMs);
        ASSERT_GE(ticks, lastTicks);
        lastMs = ms;
        lastTicks = ticks;
    }
}

TEST(ClockTest, SystemLocalTicksAreUtcPlusTheZoneOffset) {
    TimeZone tz("XXX-8");
    const std::int64_t offsetTicks = 8 * 3600 * kTicksPerSecond;
    SystemClock clock;
    // The tick read lies between the two millisecond reads around it.
    const std::int64_t before = clock.UtcMilliseconds();
    const std::int64_t ticks = clock.LocalTicks();
    const std::int64_t after = clock.UtcMilliseconds();
    EXPECT_GE(ticks, kUnixEpochTicks + before * kTicksPerMs + offsetTicks);
    // The millisecond read drops what lies below a millisecond, so the ticks may pass `after` by
    // anything less than one full millisecond.
    EXPECT_LT(ticks, kUnixEpochTicks + (after + 1) * kTicksPerMs + offsetTicks);
}

TEST(ClockTest, ManualClockFromSystemStartsNowInTheMachinesZone) {
    TimeZone tz("XXX-8");
    SystemClock system;
    const std::int64_t before = system.UtcMilliseconds();
    ManualClock clock = ManualClock::FromSystem();
    const std::int64_t after = system.UtcMilliseconds();
    EXPECT_GE(clock.UtcMilliseconds(), before);
    EXPECT_LE(clock.UtcMilliseconds(), after);
    // The manual clock stands still between calls, so its own milliseconds can be used for an
    // exact comparison.
    EXPECT_EQ(clock.LocalTicks(), kUnixEpochTicks + clock.UtcMilliseconds() * kTicksPerMs + 8 * 3600 * kTicksPerSecond);
}

}  // namespace
