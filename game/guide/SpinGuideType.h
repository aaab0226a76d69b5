#pragma once

#include <span>

#include "game/core/EnumNames.h"

namespace game {

/// The one-step tutorial of the lucky wheel: the first spin is free.
enum class SpinGuideType : int {
    Init = 0,
    StartTurn = 1,
    End = 2,
};

inline constexpr EnumEntry<SpinGuideType> kSpinGuideTypeEntries[] = {
    {SpinGuideType::Init, "Init"},
    {SpinGuideType::StartTurn, "StartTurn"},
    {SpinGuideType::End, "End"},
};
constexpr std::span<const EnumEntry<SpinGuideType>> EnumEntries(SpinGuideType) { return kSpinGuideTypeEntries; }

}  // namespace game
