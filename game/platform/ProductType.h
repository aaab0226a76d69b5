/*
 * Pairs each way of selling a product with its name as text; EnumEntries ignores the value passed
 * in and returns a view of the static array.
 */
#pragma once

#include <array>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

/// How a real-money product is sold.
enum class ProductType : int { Consumable = 0, NonConsumable = 1, Subscription = 2 };

inline constexpr std::array<EnumEntry<ProductType>, 3> kProductTypeEntries{{
    {ProductType::Consumable, "Consumable"},
    {ProductType::NonConsumable, "NonConsumable"},
    {ProductType::Subscription, "Subscription"},
}};
constexpr std::span<const EnumEntry<ProductType>> EnumEntries(ProductType) { return kProductTypeEntries; }

}  // namespace game
