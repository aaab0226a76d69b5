#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "game/core/EnumNames.h"

namespace game {

/// What a tap on a world object asks its owner to show; a touch item may carry several.
enum class TouchType : int {
    None = 0,
    ShowUnlockFactory = 1,
    ShowFactoryInfo = 2,
    ShowUnlockWorld = 4,
    ShowResetWorld = 8,
    ShowLoungeInfo = 16,
};

constexpr TouchType operator|(TouchType a, TouchType b) {
    return static_cast<TouchType>(static_cast<int>(a) | static_cast<int>(b));
}

/// Whether `value` carries the flag `flag`.
constexpr bool HasTouchFlag(TouchType value, TouchType flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

inline constexpr EnumEntry<TouchType> kTouchTypeEntries[] = {
    {TouchType::None, "None"},
    {TouchType::ShowUnlockFactory, "ShowUnlockFactory"},
    {TouchType::ShowFactoryInfo, "ShowFactoryInfo"},
    {TouchType::ShowUnlockWorld, "ShowUnlockWorld"},
    {TouchType::ShowResetWorld, "ShowResetWorld"},
    {TouchType::ShowLoungeInfo, "ShowLoungeInfo"},
};
constexpr std::span<const EnumEntry<TouchType>> EnumEntries(TouchType) { return kTouchTypeEntries; }

}  // namespace game
