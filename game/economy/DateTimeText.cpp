/*
 * Turns a tick count into log text by splitting it into whole days, which give the calendar date,
 * and the rest of the day, which gives the clock time; fractions of a second are dropped.
 */
#include "game/economy/DateTimeText.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/runtime/Clock.h"

namespace game {

std::string DateTimeText(std::int64_t localTicks) {
    constexpr std::int64_t ticksPerDay = 86400 * engine::kTicksPerSecond;
    // Ticks count from 0001-01-01, the calendar below from 1970-01-01; floor keeps
    // times before 1970 on the right day.
    const std::int64_t sinceEpoch = localTicks - engine::kUnixEpochTicks;
    std::int64_t days = sinceEpoch / ticksPerDay;
    std::int64_t rest = sinceEpoch % ticksPerDay;
    // Division truncates toward zero: one tick before 1970 gives day 0 and rest -1, corrected here
    // to day -1 at 11:59:59 PM.
    if (rest < 0) {
        rest += ticksPerDay;
        --days;
    }
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
    const std::int64_t seconds = rest / engine::kTicksPerSecond;
    const int hour = static_cast<int>(seconds / 3600);
    const int minute = static_cast<int>(seconds / 60 % 60);
    const int second = static_cast<int>(seconds % 60);
    // Hour 0 shows as 12 AM, 12 as 12 PM and 13 as 1 PM.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()), hour12, minute, second,
                       hour < 12 ? "AM" : "PM");
}

}  // namespace game
