#pragma once

#include <functional>

namespace game {

class CEOInfo;
class FarmAnimalInfo;
class FarmAnimalView;

enum class FarmUpgradeType : int { Building = 0, Animals = 1 };

/// What the farm hire window shows: one farm building (with what to run after a hire or
/// an upgrade) or one animal with its pen in the scene.
struct FarmUpgradeInfo {
    FarmUpgradeType upgradeType = FarmUpgradeType::Building;
    CEOInfo* ceoInfo = nullptr;
    FarmAnimalView* farmAnimalView = nullptr;
    std::function<void()> upgradeAction;
    FarmAnimalInfo* farmAnimalInfo = nullptr;

    FarmUpgradeInfo() = default;
    FarmUpgradeInfo(CEOInfo* building, std::function<void()> action)
        : upgradeType(FarmUpgradeType::Building), ceoInfo(building), upgradeAction(std::move(action)) {}
    FarmUpgradeInfo(FarmAnimalView* pen, FarmAnimalInfo* animal)
        : upgradeType(FarmUpgradeType::Animals), farmAnimalView(pen), farmAnimalInfo(animal) {}
};

}  // namespace game
