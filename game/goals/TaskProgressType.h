#pragma once

#include <array>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

/// Where a task stands: set up, counting, waiting for its reward to be collected, collected.
enum class TaskProgressType : int {
    Init = 0,
    Playing = 1,
    WaitRewardGet = 2,
    End = 3,
};

inline constexpr std::array<EnumEntry<TaskProgressType>, 4> kTaskProgressTypeEntries{{
    {TaskProgressType::Init, "Init"},
    {TaskProgressType::Playing, "Playing"},
    {TaskProgressType::WaitRewardGet, "WaitRewardGet"},
    {TaskProgressType::End, "End"},
}};
constexpr std::span<const EnumEntry<TaskProgressType>> EnumEntries(TaskProgressType) {
    return kTaskProgressTypeEntries;
}

}  // namespace game
