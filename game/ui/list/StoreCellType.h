#pragma once

#include <cstdint>

namespace game {

/// What a slot of the store grid holds.
enum class StoreCellType : std::int32_t { Cell = 0, Filler = 1, Title = 2 };

}  // namespace game
