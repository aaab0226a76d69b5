#pragma once

#include <cstdint>

namespace game {

/// What a list does to its content: nothing, size it to the cells, or stretch the gaps
/// so the cells fill it.
enum class ParentControlType : std::int32_t { None = 0, ControlParentSize = 1, AutoSpacingByParentSize = 2 };

}  // namespace game
