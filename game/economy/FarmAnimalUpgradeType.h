#pragma once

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

template <>
struct EnumNames<FarmAnimalUpgradeType> {
    static constexpr std::pair<FarmAnimalUpgradeType, std::string_view> entries[] = {
        {FarmAnimalUpgradeType::Count, "Count"},
        {FarmAnimalUpgradeType::Lv, "Lv"},
    };
};

}  // namespace game
