/*
 * Numbers the tutorial's steps from None to End and pairs each number with its name in a constant
 * table.
 */
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "game/core/EnumNames.h"

namespace game {

/// The steps of the main tutorial, in the order they are played.
enum class GuideType : int {
    None = 0,
    UnlockFactory = 1,
    BtnUnlockFactory = 2,
    TouchLevelUpFactory = 3,
    LevelUpFactory = 4,
    TouchTask = 5,
    CompleteTask = 6,
    OpenSpin = 7,
    OpenUpgrade = 8,
    OpenStore = 9,
    OpenAchievement = 10,
    End = 11,
};

// Each name is spelled exactly like its enumerator, and the rows follow the numeric order. A step
// added above needs its row here too, or it has no name.
inline constexpr EnumEntry<GuideType> kGuideTypeEntries[] = {
    {GuideType::None, "None"},
    {GuideType::UnlockFactory, "UnlockFactory"},
    {GuideType::BtnUnlockFactory, "BtnUnlockFactory"},
    {GuideType::TouchLevelUpFactory, "TouchLevelUpFactory"},
    {GuideType::LevelUpFactory, "LevelUpFactory"},
    {GuideType::TouchTask, "TouchTask"},
    {GuideType::CompleteTask, "CompleteTask"},
    {GuideType::OpenSpin, "OpenSpin"},
    {GuideType::OpenUpgrade, "OpenUpgrade"},
    {GuideType::OpenStore, "OpenStore"},
    {GuideType::OpenAchievement, "OpenAchievement"},
    {GuideType::End, "End"},
};
// Overload resolution finds the table by the parameter's type, so it makes no difference which
// step is passed.
constexpr std::span<const EnumEntry<GuideType>> EnumEntries(GuideType) { return kGuideTypeEntries; }

}  // namespace game
