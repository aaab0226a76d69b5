#pragma once

#include <cstdint>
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

template <>
struct EnumNames<GiftType> {
    static constexpr std::pair<GiftType, std::string_view> entries[] = {
        {GiftType::None, "None"},
        {GiftType::New, "New"},
        {GiftType::GoldProduct, "GoldProduct"},
        {GiftType::Gift, "Gift"},
    };
};

}  // namespace game
