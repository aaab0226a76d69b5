/*
 * Defines the achievement kinds and pairs each with its text name; EnumEntries uses its argument
 * only to select this list by type.
 */
#pragma once

#include <array>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

/// What an achievement counts.
enum class AchievementType : int {
    None = 0,
    ProduceTimes = 1,
};

// A new enumerator needs its own pair here and a larger array size.
inline constexpr std::array<EnumEntry<AchievementType>, 2> kAchievementTypeEntries{{
    {AchievementType::None, "None"},
    {AchievementType::ProduceTimes, "ProduceTimes"},
}};
constexpr std::span<const EnumEntry<AchievementType>> EnumEntries(AchievementType) { return kAchievementTypeEntries; }

}  // namespace game
