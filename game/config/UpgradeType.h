/*
 * Numbers the research effects and pairs each with a name that the shared enum lookups reach
 * through EnumEntries. UpgradeConfigInfo uses the number as its table key and the name as its key
 * text.
 */
#pragma once

#include <array>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

/// The figure of the economy a research item improves.
enum class UpgradeType : int {
    None = 0,
    ProductPrize = 1,
    AnimationSpeed = 2,
    GifAddRatio = 3,
    AutoCollectTime = 4,
    SpeedTime = 5,
    FreeGold = 6,
    UpgradeCost = 7,
};

inline constexpr std::array<EnumEntry<UpgradeType>, 8> kUpgradeTypeEntries{{
    {UpgradeType::None, "None"},
    {UpgradeType::ProductPrize, "ProductPrize"},
    {UpgradeType::AnimationSpeed, "AnimationSpeed"},
    {UpgradeType::GifAddRatio, "GifAddRatio"},
    {UpgradeType::AutoCollectTime, "AutoCollectTime"},
    {UpgradeType::SpeedTime, "SpeedTime"},
    {UpgradeType::FreeGold, "FreeGold"},
    {UpgradeType::UpgradeCost, "UpgradeCost"},
}};
// The parameter only selects the overload; its value is ignored.
constexpr std::span<const EnumEntry<UpgradeType>> EnumEntries(UpgradeType) { return kUpgradeTypeEntries; }

}  // namespace game
