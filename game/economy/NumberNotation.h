#pragma once

#include <span>

#include "game/core/EnumNames.h"

namespace game {

/// How money amounts are written: the game's unit suffixes ("1.23K", "25aa"),
/// scientific ("1.23e45") or engineering, with exponents in steps of three ("12.3e45").
enum class NumberNotation : int {
    Units = 0,
    Scientific = 1,
    Engineering = 2,
};

inline constexpr EnumEntry<NumberNotation> kNumberNotationEntries[] = {
    {NumberNotation::Units, "Units"},
    {NumberNotation::Scientific, "Scientific"},
    {NumberNotation::Engineering, "Engineering"},
};
constexpr std::span<const EnumEntry<NumberNotation>> EnumEntries(NumberNotation) { return kNumberNotationEntries; }

}  // namespace game
