/*
 * Numbers the ways a window can close and pairs each number with its name as text.
 */
#pragma once

#include <cstdint>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

/// How a window goes away; values outside 1..7 count as None.
enum class CloseEffectEnum : std::int32_t {
    None = 0,
    ToTop = 1,
    ToBottom = 2,
    ToLeft = 3,
    ToRight = 4,
    ToCenter = 5,
    ToCenterAndFadeOut = 6,
    FadeOut = 7,
};

// A new value needs an entry here and a case in BaseUI::StartCloseEffect, whose default closes
// without animation.
inline constexpr EnumEntry<CloseEffectEnum> kCloseEffectEnumEntries[] = {
    {CloseEffectEnum::None, "None"},
    {CloseEffectEnum::ToTop, "ToTop"},
    {CloseEffectEnum::ToBottom, "ToBottom"},
    {CloseEffectEnum::ToLeft, "ToLeft"},
    {CloseEffectEnum::ToRight, "ToRight"},
    {CloseEffectEnum::ToCenter, "ToCenter"},
    {CloseEffectEnum::ToCenterAndFadeOut, "ToCenterAndFadeOut"},
    {CloseEffectEnum::FadeOut, "FadeOut"},
};
// The parameter is unnamed because only its type matters: it selects this table among the
// EnumEntries overloads.
constexpr std::span<const EnumEntry<CloseEffectEnum>> EnumEntries(CloseEffectEnum) { return kCloseEffectEnumEntries; }

}  // namespace game
