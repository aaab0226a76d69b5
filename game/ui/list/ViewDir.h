/*
 * Names a list's directions as bits that can be tested singly and looked up by name.
 */
#pragma once

#include <cstdint>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

/// A list's direction; both bits together (3) make a grid.
enum class ViewDir : std::int32_t { None = 0, Vertical = 1, Horizontal = 2 };

// The cast is needed because no enumerator has the value 3.
inline constexpr ViewDir GridViewDir = static_cast<ViewDir>(3);

// True for Vertical (1) and the grid (3), false for Horizontal (2).
inline constexpr bool HasVerticalBit(ViewDir dir) { return (static_cast<std::int32_t>(dir) & 1) != 0; }
inline constexpr bool HasHorizontalBit(ViewDir dir) { return (static_cast<std::int32_t>(dir) & 2) != 0; }

inline constexpr EnumEntry<ViewDir> kViewDirEntries[] = {
    {ViewDir::None, "None"},
    {ViewDir::Vertical, "Vertical"},
    {ViewDir::Horizontal, "Horizontal"},
    {GridViewDir, "Grid"},
};
// The unnamed argument only selects the overload by type.
constexpr std::span<const EnumEntry<ViewDir>> EnumEntries(ViewDir) { return kViewDirEntries; }

}  // namespace game
