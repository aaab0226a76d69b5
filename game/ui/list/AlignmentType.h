#pragma once

#include <cstdint>

namespace game {

/// Where a list starts along an axis; on the vertical axis LeftToRight means from the
/// top and RightToLeft from the bottom.
enum class AlignmentType : std::int32_t { Mid = 0, LeftToRight = 1, RightToLeft = 2 };

}  // namespace game
