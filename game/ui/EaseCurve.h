/*
 * Numbers the easing curves and pairs each number with its name as text. BuiltInCurve::GetCurve
 * turns a value into the curve object, while EnumEntries hands out the name table as a read-only
 * view. A new curve therefore needs a value here, a line in the table and a case in GetCurve,
 * which throws for a value it does not list.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "game/core/EnumNames.h"

namespace game {

/// The named easing curves. The numbers are fixed (InOutBack comes before InBack and
/// OutBack), so data and saved settings may hold them.
enum class EaseCurve : std::int32_t {
    Linear = 0,
    InSine = 1,
    OutSine = 2,
    InOutSine = 3,
    InQuad = 4,
    OutQuad = 5,
    InOutQuad = 6,
    InCubic = 7,
    OutCubic = 8,
    InOutCubic = 9,
    InQuart = 10,
    OutQuart = 11,
    InOutQuart = 12,
    InQuint = 13,
    OutQuint = 14,
    InOutQuint = 15,
    InExpo = 16,
    OutExpo = 17,
    InOutExpo = 18,
    InCirc = 19,
    OutCirc = 20,
    InOutCirc = 21,
    InOutBack = 22,
    InBack = 23,
    OutBack = 24,
    InBounce = 25,
    OutBounce = 26,
    InOutBounce = 27,
    InElastic = 28,
    OutElastic = 29,
    // The highest value in use, so a new curve takes 31; inserting one earlier would change what
    // stored numbers mean.
    InOutElastic = 30,
};

// Listed in the order of the values without gaps, so the entry at index 24 is OutBack, whose value
// is 24.
inline constexpr EnumEntry<EaseCurve> kEaseCurveEntries[] = {
    {EaseCurve::Linear, "Linear"},
    {EaseCurve::InSine, "InSine"},
    {EaseCurve::OutSine, "OutSine"},
    {EaseCurve::InOutSine, "InOutSine"},
    {EaseCurve::InQuad, "InQuad"},
    {EaseCurve::OutQuad, "OutQuad"},
    {EaseCurve::InOutQuad, "InOutQuad"},
    {EaseCurve::InCubic, "InCubic"},
    {EaseCurve::OutCubic, "OutCubic"},
    {EaseCurve::InOutCubic, "InOutCubic"},
    {EaseCurve::InQuart, "InQuart"},
    {EaseCurve::OutQuart, "OutQuart"},
    {EaseCurve::InOutQuart, "InOutQuart"},
    {EaseCurve::InQuint, "InQuint"},
    {EaseCurve::OutQuint, "OutQuint"},
    {EaseCurve::InOutQuint, "InOutQuint"},
    {EaseCurve::InExpo, "InExpo"},
    {EaseCurve::OutExpo, "OutExpo"},
    {EaseCurve::InOutExpo, "InOutExpo"},
    {EaseCurve::InCirc, "InCirc"},
    {EaseCurve::OutCirc, "OutCirc"},
    {EaseCurve::InOutCirc, "InOutCirc"},
    {EaseCurve::InOutBack, "InOutBack"},
    {EaseCurve::InBack, "InBack"},
    {EaseCurve::OutBack, "OutBack"},
    {EaseCurve::InBounce, "InBounce"},
    {EaseCurve::OutBounce, "OutBounce"},
    {EaseCurve::InOutBounce, "InOutBounce"},
    {EaseCurve::InElastic, "InElastic"},
    {EaseCurve::OutElastic, "OutElastic"},
    {EaseCurve::InOutElastic, "InOutElastic"},
};
// The argument's value is ignored and only its type picks this overload. The span points at the
// constant table, so it stays valid and copies nothing.
constexpr std::span<const EnumEntry<EaseCurve>> EnumEntries(EaseCurve) { return kEaseCurveEntries; }

}  // namespace game
