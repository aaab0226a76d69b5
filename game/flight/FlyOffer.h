#pragma once

#include <string_view>

#include "game/economy/BuffType.h"
#include "game/economy/FlyRewardType.h"
#include "game/platform/AdWatchType.h"

namespace game {

/// What a flyer of one type offers: the ad watched for it, the buff it extends (None
/// for gold) and the reminder's icon and label.
struct FlyOffer {
    FlyRewardType type;
    AdWatchType adWatchType;
    BuffType buffType;
    std::string_view icon;
    std::string_view label;

    /// The row of `type`; null for a type the game cannot offer (None, AddItem, Test).
    static const FlyOffer* Of(FlyRewardType type);
};

inline const FlyOffer* FlyOffer::Of(FlyRewardType type) {
    static constexpr FlyOffer offers[] = {
        {FlyRewardType::Coin, AdWatchType::FlyCoin, BuffType::None, "FlyMainCoin", "Coin"},
        {FlyRewardType::AutoCollect, AdWatchType::FlyAutoCollect, BuffType::AutoCollect, "FlyMainAuto", "Auto"},
        {FlyRewardType::Boost, AdWatchType::FlyBoost, BuffType::Boost, "FlyMainBoost", "Boost"},
        {FlyRewardType::Speed, AdWatchType::FlySpeed, BuffType::Speed, "FlyMainSpeed", "Boost"},
        // No reminder art for capacity: its reminder clears the label.
        {FlyRewardType::AddCapacity, AdWatchType::AddCapacity, BuffType::Capacity, "", ""},
    };
    for (const FlyOffer& offer : offers)
        if (offer.type == type) return &offer;
    return nullptr;
}

}  // namespace game
