/*
 * Supplies wall time as UTC milliseconds and as local 100-ns ticks, from the machine or from a
 * clock moved by hand. Both clocks build local ticks the same way: epoch ticks, plus UTC time,
 * plus the zone offset.
 */
#include "engine/runtime/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

std::int64_t IClock::UtcSeconds() const {
    std::int64_t ms = UtcMilliseconds();
    // Rounds down before 1970 as well: -1 ms gives -((1 + 999) / 1000) = -1, where plain division
    // would give 0.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

std::int64_t LocalUtcOffsetSeconds(std::int64_t utcSeconds) {
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

std::int64_t SystemClock::UtcMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::LocalTicks() const {
    using namespace std::chrono;
    auto now = system_clock::now().time_since_epoch();
    std::int64_t ticks = duration_cast<nanoseconds>(now).count() / 100;
    std::int64_t offset = LocalUtcOffsetSeconds(duration_cast<seconds>(now).count());
    return kUnixEpochTicks + ticks + offset * kTicksPerSecond;
}

ManualClock::ManualClock(std::int64_t utcMilliseconds, std::int64_t localOffsetSeconds)
    : utcMs_(utcMilliseconds), offsetSeconds_(localOffsetSeconds) {}

ManualClock ManualClock::FromSystem() {
    SystemClock system;
    std::int64_t ms = system.UtcMilliseconds();
    return ManualClock(ms, LocalUtcOffsetSeconds(ms / 1000));
}

std::int64_t ManualClock::LocalTicks() const {
    return kUnixEpochTicks + utcMs_ * 10000 + offsetSeconds_ * kTicksPerSecond;
}

bool ManualClock::AdvanceSeconds(double seconds) {
    // Steps of 0.0004 s leave 0.4, then 0.8 pending; the third makes 1.2, which moves the clock 1
    // ms and keeps 0.2.
    const double pending = pendingMs_ + seconds * 1000.0;
    const double whole = std::floor(pending);
    const double target = static_cast<double>(utcMs_) + whole;
    // Checked as doubles before the cast, which is undefined for values out of range.
    if (!std::isfinite(whole) || target < static_cast<double>(kFirstUtcMilliseconds) ||
        target > static_cast<double>(kLastUtcMilliseconds))
        return false;
    utcMs_ += static_cast<std::int64_t>(whole);
    pendingMs_ = pending - whole;
    return true;
}

}  // namespace engine
