#pragma once

#include "game/config/StoreConfig.h"
#include "game/ui/list/StoreCellType.h"

namespace game {

struct StoreTypeModel;

/// One slot of the store grid: a store row, a row filler or a section-title placeholder.
struct StoreInfoModel {
    const StoreConfigInfo* storeConfigInfo = nullptr;
    const StoreTypeModel* ParentCategory = nullptr;
    int Id = 0;
    StoreCellType Type = StoreCellType::Cell;
};

}  // namespace game
