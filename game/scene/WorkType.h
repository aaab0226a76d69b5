#pragma once

#include <string_view>
#include <utility>

#include "game/core/EnumNames.h"

namespace game {

/// The role a pooled character plays; None marks one resting in its pool.
enum class WorkType : int {
    None = 0,
    Producer = 1,  // works at a bench
    Hamal = 2,     // a factory's porter
    Walker = 3,    // a pedestrian
};

template <>
struct EnumNames<WorkType> {
    static constexpr std::pair<WorkType, std::string_view> entries[] = {
        {WorkType::None, "None"},
        {WorkType::Producer, "Producer"},
        {WorkType::Hamal, "Hamal"},
        {WorkType::Walker, "Walker"},
    };
};

}  // namespace game
