#pragma once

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

template <>
struct EnumNames<PoolType> {
    static constexpr std::pair<PoolType, std::string_view> entries[] = {
        {PoolType::None, "None"},
        {PoolType::TextAnimation, "TextAnimation"},
        {PoolType::AppleEffect, "AppleEffect"},
        {PoolType::ShowEffect, "ShowEffect"},
        {PoolType::ComplexEffect, "ComplexEffect"},
        {PoolType::Finger, "Finger"},
    };
};

}  // namespace game
