#pragma once

#include "game/config/BaseConfigPool.h"
#include "game/config/ItemPrefabConfigInfo.h"

namespace game {

/// A carried good on a porter's back, taken from the item table's pool of its record.
class ItemComponent : public BaseConfigPool<ItemPrefabConfigInfo> {};

}  // namespace game
