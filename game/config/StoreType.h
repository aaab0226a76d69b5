/*
 * Ties each kind of store offer to its stored number and written name.
 */
#pragma once

#include <array>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

/// The kind of a store offer.
enum class StoreType : int {
    // Zero is a real offer kind here, not a "none" value, so a zero-initialised StoreType reads as
    // GoldEarn.
    GoldEarn = 0,
    Buff_Speed = 1,
    Buff_Boost = 2,
    Buff_Auto = 3,
    PassAD = 4,
    Diamond = 5,
};

inline constexpr std::array<EnumEntry<StoreType>, 6> kStoreTypeEntries{{
    {StoreType::GoldEarn, "GoldEarn"},
    {StoreType::Buff_Speed, "Buff_Speed"},
    {StoreType::Buff_Boost, "Buff_Boost"},
    {StoreType::Buff_Auto, "Buff_Auto"},
    {StoreType::PassAD, "PassAD"},
    {StoreType::Diamond, "Diamond"},
}};
constexpr std::span<const EnumEntry<StoreType>> EnumEntries(StoreType) { return kStoreTypeEntries; }

}  // namespace game
