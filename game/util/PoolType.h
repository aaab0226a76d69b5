/*
 * Defines the pool types with explicit integer values and the table that pairs each with its name.
 */
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "game/core/EnumNames.h"

namespace game {

/// The node pools NodePoolManager keeps, one per type.
enum class PoolType : int {
    None = 0,
    TextAnimation = 1,
    AppleEffect = 2,
    ShowEffect = 3,
    ComplexEffect = 4,
    Finger = 5,
};

// Not derived from the enum, so a new type needs its own entry here.
inline constexpr EnumEntry<PoolType> kPoolTypeEntries[] = {
    {PoolType::None, "None"},
    {PoolType::TextAnimation, "TextAnimation"},
    {PoolType::AppleEffect, "AppleEffect"},
    {PoolType::ShowEffect, "ShowEffect"},
    {PoolType::ComplexEffect, "ComplexEffect"},
    {PoolType::Finger, "Finger"},
};
// The argument's value is ignored; its type alone selects this table.
constexpr std::span<const EnumEntry<PoolType>> EnumEntries(PoolType) { return kPoolTypeEntries; }

}  // namespace game
