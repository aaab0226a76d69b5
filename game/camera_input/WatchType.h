#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "game/core/EnumNames.h"

namespace game {

/// The world camera's mode: free panning, or held on one building while its window is open.
enum class WatchType : int {
    Move = 0,
    Focus = 1,
};

inline constexpr EnumEntry<WatchType> kWatchTypeEntries[] = {
    {WatchType::Move, "Move"},
    {WatchType::Focus, "Focus"},
};
constexpr std::span<const EnumEntry<WatchType>> EnumEntries(WatchType) { return kWatchTypeEntries; }

}  // namespace game
