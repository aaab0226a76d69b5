#pragma once

#include <cstdint>

namespace game {

/// A window canvas's layer; the value is also the canvas's sorting order.
enum class UILayer : std::int32_t {
    NONE = 0,
    BACKGROUND = 1,
    NORMAL = 2,
    NORMALPLUS = 3,
    ADDITION = 4,
    TOP = 5,
    NOTICE = 6,
    SHADE = 7,
    DEBUG = 8,
};

}  // namespace game
