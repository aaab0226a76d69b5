/*
 * Names the decoration kinds and lists them twice, as values to loop over and as text for
 * EnumName.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "game/core/EnumNames.h"

namespace game {

/// The farm's decorations: a road of nine pieces and four single ornaments.
enum class FarmDecorationType : int {
    Road = 0,
    House_1 = 1,
    Pumpkin = 2,
    Haystack = 3,
    Flower = 4,
};

// FarmInfo creates one decoration for each entry; for a kind left out here GetDecorationInfo
// returns null.
inline constexpr std::array<FarmDecorationType, 5> kFarmDecorationTypes{
    FarmDecorationType::Road, FarmDecorationType::House_1, FarmDecorationType::Pumpkin, FarmDecorationType::Haystack,
    FarmDecorationType::Flower};

// These names become part of the save keys, so renaming one cuts it off from the level already
// stored.
inline constexpr EnumEntry<FarmDecorationType> kFarmDecorationTypeEntries[] = {
    {FarmDecorationType::Road, "Road"},       {FarmDecorationType::House_1, "House_1"},
    {FarmDecorationType::Pumpkin, "Pumpkin"}, {FarmDecorationType::Haystack, "Haystack"},
    {FarmDecorationType::Flower, "Flower"},
};
constexpr std::span<const EnumEntry<FarmDecorationType>> EnumEntries(FarmDecorationType) {
    return kFarmDecorationTypeEntries;
}

}  // namespace game
