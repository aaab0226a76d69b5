#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

/// The texts of the store rows.
struct StoreTexts {
    /// A boost's duration in its largest whole unit: "2d", "2h", "30m"; none below a minute.
    static std::optional<std::string> DurationText(std::int64_t seconds);
    /// Time left of an offer: "1d01h01m01s" (nothing left reads 0d00h00m00s).
    static std::string LeftTimeText(std::int64_t seconds);
    /// Whole seconds until a buff's end (0 once it has ended).
    static std::int64_t BuffSecondsLeft(std::int64_t endTicks, std::int64_t nowTicks);
};

}  // namespace game
