/*
 * Turns second and tick counts into the short texts of store rows, with integer division dropping
 * what is left over.
 */
#include "game/platform/StoreTexts.h"

#include <cstdio>

#include "engine/runtime/Clock.h"

namespace game {

// Tests the largest unit first and drops the rest: 5400 seconds read "1h", and 59 give no text.
std::optional<std::string> StoreTexts::DurationText(std::int64_t seconds) {
    constexpr std::int64_t minute = 60, hour = 60 * minute, day = 24 * hour;
    if (seconds >= day) return std::to_string(seconds / day) + "d";
    if (seconds >= hour) return std::to_string(seconds / hour) + "h";
    if (seconds >= minute) return std::to_string(seconds / minute) + "m";
    return std::nullopt;
}

std::string StoreTexts::LeftTimeText(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char text[64];
    // Hours, minutes and seconds wrap while days do not: 90061 seconds give 1d01h01m01s.
    std::snprintf(text, sizeof text, "%lldd%02lldh%02lldm%02llds", static_cast<long long>(seconds / 86400),
                  static_cast<long long>(seconds / 3600 % 24), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

// A remainder under one second counts as 0.
std::int64_t StoreTexts::BuffSecondsLeft(std::int64_t endTicks, std::int64_t nowTicks) {
    return endTicks > nowTicks ? (endTicks - nowTicks) / engine::kTicksPerSecond : 0;
}

}  // namespace game
