/*
 * Defines the finger actions of a tutorial step and pairs each with its name in a compile-time
 * table.
 */
#pragma once

#include <span>

#include "game/core/EnumNames.h"

namespace game {

/// What the finger does for a tutorial step.
enum class FingerGuideMethod : int {
    None = 0,
    GuidePress = 1,
    GuideMove = 2,
    GuideMoveRepeating = 3,
    GuidePressWithoutUI = 4,
};

// Keep this table in step with the enum: a new enumerator has no name here until it gets its own
// entry.
inline constexpr EnumEntry<FingerGuideMethod> kFingerGuideMethodEntries[] = {
    {FingerGuideMethod::None, "None"},
    {FingerGuideMethod::GuidePress, "GuidePress"},
    {FingerGuideMethod::GuideMove, "GuideMove"},
    {FingerGuideMethod::GuideMoveRepeating, "GuideMoveRepeating"},
    {FingerGuideMethod::GuidePressWithoutUI, "GuidePressWithoutUI"},
};
// The argument's value is ignored; its type alone selects this overload.
constexpr std::span<const EnumEntry<FingerGuideMethod>> EnumEntries(FingerGuideMethod) {
    return kFingerGuideMethodEntries;
}

}  // namespace game
