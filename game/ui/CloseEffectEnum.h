#pragma once

#include <cstdint>

namespace game {

/// How a window goes away; values outside 1..7 count as None.
enum class CloseEffectEnum : std::int32_t {
    None = 0,
    ToTop = 1,
    ToBottom = 2,
    ToLeft = 3,
    ToRight = 4,
    ToCenter = 5,
    ToCenterAndFadeOut = 6,
    FadeOut = 7,
};

}  // namespace game
