/*
 * Pairs each research kind with its name; EnumEntries ignores its argument's value and uses only
 * the type to pick the overload.
 */
#pragma once

#include <span>

#include "game/core/EnumNames.h"

namespace game {

enum class ResearchType : int {
    None = 0,
    Speed = 1,
    Value = 2,
};

inline constexpr EnumEntry<ResearchType> kResearchTypeEntries[] = {
    {ResearchType::None, "None"}, {ResearchType::Speed, "Speed"}, {ResearchType::Value, "Value"}};
constexpr std::span<const EnumEntry<ResearchType>> EnumEntries(ResearchType) { return kResearchTypeEntries; }

}  // namespace game
