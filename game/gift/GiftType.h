#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "game/core/EnumNames.h"

namespace game {

/// What a waiting gift is. Its name is also the sprite of its button on the main screen.
enum class GiftType : std::int32_t {
    None = 0,
    New = 1,
    GoldProduct = 2,
    Gift = 3,
};

inline constexpr EnumEntry<GiftType> kGiftTypeEntries[] = {
    {GiftType::None, "None"},
    {GiftType::New, "New"},
    {GiftType::GoldProduct, "GoldProduct"},
    {GiftType::Gift, "Gift"},
};
constexpr std::span<const EnumEntry<GiftType>> EnumEntries(GiftType) { return kGiftTypeEntries; }

}  // namespace game
