/*
 * Ties each currency kind to its stored number and its written name.
 */
#pragma once

#include <array>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

/// The kind of a currency, cost or reward.
enum class PrizeType : int {
    None = 0,
    Gold = 1,
    Diamond = 2,
    Earnings = 3,
    RMB = 4,
};

// A new enumerator needs a row here too; without one, EnumName prints its number and TryParseEnum
// cannot find it.
inline constexpr std::array<EnumEntry<PrizeType>, 5> kPrizeTypeEntries{{
    {PrizeType::None, "None"},
    {PrizeType::Gold, "Gold"},
    {PrizeType::Diamond, "Diamond"},
    {PrizeType::Earnings, "Earnings"},
    {PrizeType::RMB, "RMB"},
}};
constexpr std::span<const EnumEntry<PrizeType>> EnumEntries(PrizeType) { return kPrizeTypeEntries; }

}  // namespace game
