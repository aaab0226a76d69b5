#pragma once

#include <string_view>
#include <utility>

#include "game/core/EnumNames.h"

namespace game {

/// The world camera's mode: free panning, or held on one building while its window is open.
enum class WatchType : int {
    Move = 0,
    Focus = 1,
};

template <>
struct EnumNames<WatchType> {
    static constexpr std::pair<WatchType, std::string_view> entries[] = {
        {WatchType::Move, "Move"},
        {WatchType::Focus, "Focus"},
    };
};

}  // namespace game
