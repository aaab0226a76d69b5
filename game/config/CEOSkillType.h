/*
 * Pairs each farm building skill with the text name that stands for it.
 */
#pragma once

#include <array>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

/// A skill of a farm building; its summed strength modifies global formulas.
enum class CEOSkillType : int {
    None = 0,
    AwayTime = 1,
    AwayProfit = 2,
    UpgradePrice1 = 3,
    UpgradePrice2 = 4,
    Profits = 5,
    FactorTime = 6,
    FloorTime = 7,
};

// A new enumerator needs a row here and the size 8 raised with it; a ninth row alone does not
// compile.
inline constexpr std::array<EnumEntry<CEOSkillType>, 8> kCEOSkillTypeEntries{{
    {CEOSkillType::None, "None"},
    {CEOSkillType::AwayTime, "AwayTime"},
    {CEOSkillType::AwayProfit, "AwayProfit"},
    {CEOSkillType::UpgradePrice1, "UpgradePrice1"},
    {CEOSkillType::UpgradePrice2, "UpgradePrice2"},
    {CEOSkillType::Profits, "Profits"},
    {CEOSkillType::FactorTime, "FactorTime"},
    {CEOSkillType::FloorTime, "FloorTime"},
}};
// The argument's value is ignored; its type alone selects this overload.
constexpr std::span<const EnumEntry<CEOSkillType>> EnumEntries(CEOSkillType) { return kCEOSkillTypeEntries; }

}  // namespace game
