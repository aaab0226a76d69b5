#pragma once

#include <string>
#include <vector>

#include "game/ui/list/StoreInfoModel.h"

namespace game {

/// A titled section of the store grid.
struct StoreTypeModel {
    std::string name;
    std::vector<StoreInfoModel> storeInfoModels;
};

}  // namespace game
