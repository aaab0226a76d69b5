#pragma once

#include <cstdint>

namespace engine {

/// The wall clock the game reads for real-time waits, offline time and daily resets.
/// One instance is injected into the engine so tests and tools can move time.
class IClock {
public:
    virtual ~IClock() = default;
    /// Local time in 100-ns ticks since 0001-01-01 00:00.
    virtual std::int64_t LocalTicks() const = 0;
    /// UTC milliseconds since 1970-01-01.
    virtual std::int64_t UtcMilliseconds() const = 0;
    std::int64_t UtcSeconds() const;
};

/// Ticks between 0001-01-01 and 1970-01-01.
inline constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
inline constexpr std::int64_t kTicksPerSecond = 10000000LL;

/// The machine's clock, with the machine's time zone for local ticks.
class SystemClock final : public IClock {
public:
    std::int64_t LocalTicks() const override;
    std::int64_t UtcMilliseconds() const override;
};

/// A clock that moves only when told: tests set it, the headless runner advances it
/// with simulated time. The local offset from UTC is fixed.
class ManualClock final : public IClock {
public:
    explicit ManualClock(std::int64_t utcMilliseconds = 0, std::int64_t localOffsetSeconds = 0);
    /// Starts from the machine's current time and time zone.
    static ManualClock FromSystem();

    std::int64_t LocalTicks() const override;
    std::int64_t UtcMilliseconds() const override { return utcMs_; }

    /// The times the clock can show, in UTC milliseconds: from year 1 to the end of
    /// year 9999, where its ticks still fit.
    static constexpr std::int64_t kFirstUtcMilliseconds = -kUnixEpochTicks / 10000;
    static constexpr std::int64_t kLastUtcMilliseconds = 253402300799999LL;

    void SetUtcMilliseconds(std::int64_t ms) { utcMs_ = ms; }
    /// Moves the clock; false, and it stays, when `seconds` is not finite or the clock
    /// would leave the times it can show.
    bool AdvanceSeconds(double seconds);

private:
    std::int64_t utcMs_;
    std::int64_t offsetSeconds_;
    double pendingMs_ = 0;  // keeps sub-millisecond steps from being lost
};

/// Offset of local time from UTC, in seconds, at the given UTC second.
std::int64_t LocalUtcOffsetSeconds(std::int64_t utcSeconds);

}  // namespace engine
