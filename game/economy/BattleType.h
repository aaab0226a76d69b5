#pragma once

#include <string_view>
#include <utility>

#include "game/core/EnumNames.h"

namespace game {

/// Which scene the player sees.
enum class BattleType : int {
    Factory = 0,
    Farm = 1,
};

template <>
struct EnumNames<BattleType> {
    static constexpr std::pair<BattleType, std::string_view> entries[] = {
        {BattleType::Factory, "Factory"},
        {BattleType::Farm, "Farm"},
    };
};

}  // namespace game
