#pragma once

#include <array>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

/// The kind of a farm animal; kind k is tied to world k.
enum class FarmAnimalType : int {
    None = 0,
    Farming = 1,
    Fishing = 2,
    Chicken = 3,
};

inline constexpr std::array<EnumEntry<FarmAnimalType>, 4> kFarmAnimalTypeEntries{{
    {FarmAnimalType::None, "None"},
    {FarmAnimalType::Farming, "Farming"},
    {FarmAnimalType::Fishing, "Fishing"},
    {FarmAnimalType::Chicken, "Chicken"},
}};
constexpr std::span<const EnumEntry<FarmAnimalType>> EnumEntries(FarmAnimalType) { return kFarmAnimalTypeEntries; }

}  // namespace game
