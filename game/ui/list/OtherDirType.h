#pragma once

#include <cstdint>

namespace game {

/// Placement of the cells across a one-direction list.
enum class OtherDirType : std::int32_t { Mid = 0, Top = 1, Down = 2 };

}  // namespace game
