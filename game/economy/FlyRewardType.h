/*
 * Numbers the rewards a flyer can carry and pairs each number with its name in a constant table.
 */
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "game/core/EnumNames.h"

namespace game {

/// What a flying reward gives. The game offers Coin, Speed and Boost.
enum class FlyRewardType : int {
    None = 0,
    Coin = 1,
    AutoCollect = 2,
    Boost = 3,
    Speed = 4,
    AddItem = 5,
    AddCapacity = 6,
    Test = 7,
};

inline constexpr EnumEntry<FlyRewardType> kFlyRewardTypeEntries[] = {
    {FlyRewardType::None, "None"},
    {FlyRewardType::Coin, "Coin"},
    {FlyRewardType::AutoCollect, "AutoCollect"},
    {FlyRewardType::Boost, "Boost"},
    {FlyRewardType::Speed, "Speed"},
    {FlyRewardType::AddItem, "AddItem"},
    {FlyRewardType::AddCapacity, "AddCapacity"},
    {FlyRewardType::Test, "Test"},
};
// The parameter's value is ignored; its type alone selects this overload, so a new reward needs a
// row in the table as well as an enumerator.
constexpr std::span<const EnumEntry<FlyRewardType>> EnumEntries(FlyRewardType) { return kFlyRewardTypeEntries; }

}  // namespace game
