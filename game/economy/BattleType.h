/*
 * Defines the scene choice with its name table; a new enumerator needs its own entry there.
 */
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "game/core/EnumNames.h"

namespace game {

/// Which scene the player sees.
enum class BattleType : int {
    Factory = 0,
    Farm = 1,
};

inline constexpr EnumEntry<BattleType> kBattleTypeEntries[] = {
    {BattleType::Factory, "Factory"},
    {BattleType::Farm, "Farm"},
};
// The unnamed argument only selects this overload by type; its value is not read.
constexpr std::span<const EnumEntry<BattleType>> EnumEntries(BattleType) { return kBattleTypeEntries; }

}  // namespace game
