/*
 * Pairs each purchase reward with its name as text, and EnumEntries hands the pairs out by
 * overload, using its argument only for the type.
 */
#pragma once

#include <array>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

/// What a completed real-money purchase grants.
enum class IAPRewardType : int { NoAds = 0, NoAds7Days = 1, Diamond = 2 };

inline constexpr std::array<EnumEntry<IAPRewardType>, 3> kIAPRewardTypeEntries{{
    {IAPRewardType::NoAds, "NoAds"},
    {IAPRewardType::NoAds7Days, "NoAds7Days"},
    {IAPRewardType::Diamond, "Diamond"},
}};
constexpr std::span<const EnumEntry<IAPRewardType>> EnumEntries(IAPRewardType) { return kIAPRewardTypeEntries; }

}  // namespace game
