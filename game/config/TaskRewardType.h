/*
 * Pairs each currency value with its text name and lets the shared enum lookups reach that table
 * through the EnumEntries overload for this type.
 */
#pragma once

#include <array>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

/// The currency a task pays.
enum class TaskRewardType : int {
    None = 0,
    Gold = 1,
    Diamond = 2,
};

inline constexpr std::array<EnumEntry<TaskRewardType>, 3> kTaskRewardTypeEntries{{
    {TaskRewardType::None, "None"},
    {TaskRewardType::Gold, "Gold"},
    {TaskRewardType::Diamond, "Diamond"},
}};
constexpr std::span<const EnumEntry<TaskRewardType>> EnumEntries(TaskRewardType) { return kTaskRewardTypeEntries; }

}  // namespace game
