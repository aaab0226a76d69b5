/*
 * Defines the ways a window can appear and pairs each value with its name. EnumEntries ignores the
 * value passed to it and picks the table by type alone.
 */
#pragma once

#include <cstdint>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

/// How a window appears; values outside 1..7 count as None.
enum class ShowEffectEnum : std::int32_t {
    None = 0,
    FromTop = 1,
    FromBottom = 2,
    FromLeft = 3,
    FromRight = 4,
    FromCenter = 5,
    FormCenterAndFadeIn = 6,
    FadeIn = 7,
};

// The table repeats the enumerators letter for letter, FormCenterAndFadeIn included; a new
// enumerator needs a row here to have a name.
inline constexpr EnumEntry<ShowEffectEnum> kShowEffectEnumEntries[] = {
    {ShowEffectEnum::None, "None"},
    {ShowEffectEnum::FromTop, "FromTop"},
    {ShowEffectEnum::FromBottom, "FromBottom"},
    {ShowEffectEnum::FromLeft, "FromLeft"},
    {ShowEffectEnum::FromRight, "FromRight"},
    {ShowEffectEnum::FromCenter, "FromCenter"},
    {ShowEffectEnum::FormCenterAndFadeIn, "FormCenterAndFadeIn"},
    {ShowEffectEnum::FadeIn, "FadeIn"},
};
constexpr std::span<const EnumEntry<ShowEffectEnum>> EnumEntries(ShowEffectEnum) { return kShowEffectEnumEntries; }

}  // namespace game
