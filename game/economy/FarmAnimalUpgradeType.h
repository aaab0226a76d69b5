#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "game/core/EnumNames.h"

namespace game {

/// The two upgrade lines of a farm animal: how many animals the pen shows, and the
/// animal's level (0 = not hired).
enum class FarmAnimalUpgradeType : int {
    Count = 0,
    Lv = 1,
};

inline constexpr EnumEntry<FarmAnimalUpgradeType> kFarmAnimalUpgradeTypeEntries[] = {
    {FarmAnimalUpgradeType::Count, "Count"},
    {FarmAnimalUpgradeType::Lv, "Lv"},
};
constexpr std::span<const EnumEntry<FarmAnimalUpgradeType>> EnumEntries(FarmAnimalUpgradeType) {
    return kFarmAnimalUpgradeTypeEntries;
}

}  // namespace game
