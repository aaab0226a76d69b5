#pragma once

#include <string>

#include "game/platform/ProductType.h"

namespace game {

/// One real-money product, made from a store row.
struct IAPData {
    std::string id;
    ProductType productType = ProductType::Consumable;
    float defaultPrice = 0;
    /// The price as shown: "$1.99".
    std::string desc;
    /// The name of an IAPRewardType.
    std::string rewardType;
    int rewardNum = 0;
    std::string iconStr;
};

}  // namespace game
