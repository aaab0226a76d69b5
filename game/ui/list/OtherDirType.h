#pragma once

#include <cstdint>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

/// Placement of the cells across a one-direction list.
enum class OtherDirType : std::int32_t { Mid = 0, Top = 1, Down = 2 };

inline constexpr EnumEntry<OtherDirType> kOtherDirTypeEntries[] = {
    {OtherDirType::Mid, "Mid"},
    {OtherDirType::Top, "Top"},
    {OtherDirType::Down, "Down"},
};
constexpr std::span<const EnumEntry<OtherDirType>> EnumEntries(OtherDirType) { return kOtherDirTypeEntries; }

}  // namespace game
