#pragma once

#include <cstdint>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

/// Where a list starts along an axis; on the vertical axis LeftToRight means from the
/// top and RightToLeft from the bottom.
enum class AlignmentType : std::int32_t { Mid = 0, LeftToRight = 1, RightToLeft = 2 };

inline constexpr EnumEntry<AlignmentType> kAlignmentTypeEntries[] = {
    {AlignmentType::Mid, "Mid"},
    {AlignmentType::LeftToRight, "LeftToRight"},
    {AlignmentType::RightToLeft, "RightToLeft"},
};
constexpr std::span<const EnumEntry<AlignmentType>> EnumEntries(AlignmentType) { return kAlignmentTypeEntries; }

}  // namespace game
