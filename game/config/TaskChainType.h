#pragma once

#include <array>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

/// Whether a task row belongs to the random pool or to an ordered chain.
enum class TaskChainType : int {
    Random = 0,
    Order = 1,
};

inline constexpr std::array<EnumEntry<TaskChainType>, 2> kTaskChainTypeEntries{{
    {TaskChainType::Random, "Random"},
    {TaskChainType::Order, "Order"},
}};
constexpr std::span<const EnumEntry<TaskChainType>> EnumEntries(TaskChainType) { return kTaskChainTypeEntries; }

}  // namespace game
