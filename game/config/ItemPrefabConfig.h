#pragma once

#include "game/config/BasePoolConfigurationTable.h"
#include "game/config/ItemComponent.h"
#include "game/config/ItemPrefabConfigInfo.h"

namespace game {

/// The goods porters carry, one pool per item.
class ItemPrefabConfig : public BasePoolConfigurationTable<ItemPrefabConfigInfo, ItemComponent> {};

}  // namespace game
