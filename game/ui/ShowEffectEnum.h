#pragma once

#include <cstdint>

namespace game {

/// How a window appears; values outside 1..7 count as None.
enum class ShowEffectEnum : std::int32_t {
    None = 0,
    FromTop = 1,
    FromBottom = 2,
    FromLeft = 3,
    FromRight = 4,
    FromCenter = 5,
    FormCenterAndFadeIn = 6,
    FadeIn = 7,
};

}  // namespace game
