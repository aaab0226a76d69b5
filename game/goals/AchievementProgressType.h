/*
 * Names the states of an achievement and gives the table that maps them to text.
 */
#pragma once

#include <array>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

/// Where an achievement stands: counting, waiting for collection, collected.
enum class AchievementProgressType : int {
    Init = 0,
    // The default for an achievement with no saved state, so a new one counts at once; AddValue
    // and GetReward both refuse Init.
    Playing = 1,
    WaitRewardGet = 2,
    End = 3,
};

inline constexpr std::array<EnumEntry<AchievementProgressType>, 4> kAchievementProgressTypeEntries{{
    {AchievementProgressType::Init, "Init"},
    {AchievementProgressType::Playing, "Playing"},
    {AchievementProgressType::WaitRewardGet, "WaitRewardGet"},
    {AchievementProgressType::End, "End"},
}};
constexpr std::span<const EnumEntry<AchievementProgressType>> EnumEntries(AchievementProgressType) {
    return kAchievementProgressTypeEntries;
}

}  // namespace game
