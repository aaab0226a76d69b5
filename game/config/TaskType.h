/*
 * Numbers the kinds of task and pairs each with its text name; EnumEntries hands that table to the
 * shared enum lookups.
 */
#pragma once

#include <array>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

/// What a task counts.
enum class TaskType : int {
    None = 0,
    TakeItem = 1,
    UnlockFactory = 2,
    UnlockWorld = 3,
    EarnGold = 4,
    CostGold = 5,
    PlayerGame = 6,
};

// The row count is written out, so a new enumerator needs a row here and a larger count.
inline constexpr std::array<EnumEntry<TaskType>, 7> kTaskTypeEntries{{
    {TaskType::None, "None"},
    {TaskType::TakeItem, "TakeItem"},
    {TaskType::UnlockFactory, "UnlockFactory"},
    {TaskType::UnlockWorld, "UnlockWorld"},
    {TaskType::EarnGold, "EarnGold"},
    {TaskType::CostGold, "CostGold"},
    {TaskType::PlayerGame, "PlayerGame"},
}};
constexpr std::span<const EnumEntry<TaskType>> EnumEntries(TaskType) { return kTaskTypeEntries; }

}  // namespace game
