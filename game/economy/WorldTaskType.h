#pragma once

#include <string_view>
#include <utility>

#include "game/core/EnumNames.h"

namespace game {

/// The kind of a job on a world's job board.
enum class WorldTaskType : int {
    None = 0,
    Rest = 1,  // a free lounge seat
};

template <>
struct EnumNames<WorldTaskType> {
    static constexpr std::pair<WorldTaskType, std::string_view> entries[] = {
        {WorldTaskType::None, "None"},
        {WorldTaskType::Rest, "Rest"},
    };
};

}  // namespace game
