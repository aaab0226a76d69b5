#pragma once

#include <cstdint>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

/// What a list does to its content: nothing, size it to the cells, or stretch the gaps
/// so the cells fill it.
enum class ParentControlType : std::int32_t { None = 0, ControlParentSize = 1, AutoSpacingByParentSize = 2 };

inline constexpr EnumEntry<ParentControlType> kParentControlTypeEntries[] = {
    {ParentControlType::None, "None"},
    {ParentControlType::ControlParentSize, "ControlParentSize"},
    {ParentControlType::AutoSpacingByParentSize, "AutoSpacingByParentSize"},
};
constexpr std::span<const EnumEntry<ParentControlType>> EnumEntries(ParentControlType) {
    return kParentControlTypeEntries;
}

}  // namespace game
