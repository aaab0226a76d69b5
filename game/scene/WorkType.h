#pragma once

#include <span>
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

inline constexpr EnumEntry<WorkType> kWorkTypeEntries[] = {
    {WorkType::None, "None"},
    {WorkType::Producer, "Producer"},
    {WorkType::Hamal, "Hamal"},
    {WorkType::Walker, "Walker"},
};
constexpr std::span<const EnumEntry<WorkType>> EnumEntries(WorkType) { return kWorkTypeEntries; }

}  // namespace game
