#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "game/core/EnumNames.h"

namespace game {

/// The kind of a job on a world's job board.
enum class WorldTaskType : int {
    None = 0,
    Rest = 1,  // a free lounge seat
};

inline constexpr EnumEntry<WorldTaskType> kWorldTaskTypeEntries[] = {
    {WorldTaskType::None, "None"},
    {WorldTaskType::Rest, "Rest"},
};
constexpr std::span<const EnumEntry<WorldTaskType>> EnumEntries(WorldTaskType) { return kWorldTaskTypeEntries; }

}  // namespace game
