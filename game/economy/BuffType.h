#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "game/core/EnumNames.h"

namespace game {

/// A timed boost. Only NoAd, Speed and Boost are registered and used; the others
/// keep their numbers for saved data and tools.
enum class BuffType : int {
    None = 0,
    AutoCollect = 1,
    Boost = 2,  // doubles the gold of every work cycle
    Speed = 3,  // halves the cycle time
    NoAd = 4,   // no ads while it lasts
    Capacity = 5,
    CriticalChance = 6,
    CriticalHitDamage = 7,
    AddHealth = 8,
    AddHealRecovery = 9,
};

inline constexpr EnumEntry<BuffType> kBuffTypeEntries[] = {
    {BuffType::None, "None"},
    {BuffType::AutoCollect, "AutoCollect"},
    {BuffType::Boost, "Boost"},
    {BuffType::Speed, "Speed"},
    {BuffType::NoAd, "NoAd"},
    {BuffType::Capacity, "Capacity"},
    {BuffType::CriticalChance, "CriticalChance"},
    {BuffType::CriticalHitDamage, "CriticalHitDamage"},
    {BuffType::AddHealth, "AddHealth"},
    {BuffType::AddHealRecovery, "AddHealRecovery"},
};
constexpr std::span<const EnumEntry<BuffType>> EnumEntries(BuffType) { return kBuffTypeEntries; }

}  // namespace game
