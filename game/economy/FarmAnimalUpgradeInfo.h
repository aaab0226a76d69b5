#pragma once

#include <string>

#include "game/core/LogClass.h"
#include "game/economy/FarmAnimalUpgradeType.h"
#include "game/persistence/SaveIntData.h"

namespace game {

class FarmAnimalInfo;

/// One upgrade line of a farm animal, its level saved under
/// "{FarmID}_FarmAnimal_{Index}_{line}" (1_FarmAnimal_2_Lv). Paid in diamonds.
class FarmAnimalUpgradeInfo : public LogClass {
public:
    static constexpr int kMaxCount = 10;  // the Count line's maximum

    FarmAnimalUpgradeInfo(FarmAnimalInfo* animalInfo, FarmAnimalUpgradeType type);

    FarmAnimalInfo* animalInfo;
    FarmAnimalUpgradeType type;
    SaveIntData Level;

    int Lv() const { return Level.data(); }
    /// Count: 10 animals; Lv: the row's MaxLv.
    bool IsMax() const;
    /// Diamonds for the next level: 2 × GrindRate + level, in single precision.
    float GetCost() const;
    /// The diamonds suffice (no message). The maximum is the caller's to test first.
    bool CanUpgrade() const;
    /// Charges the cost unless free (no balance check), restarts the animal's cycle when
    /// it was producing, raises the level, recomputes the animal's income and emits
    /// FarmAnimalUpgrade with FarmID and Index.
    void Upgrade(bool isFree);

    /// Window texts: localization keys, the icon's sprite name and the profit shown.
    std::string GetName() const;
    std::string GetDesc() const;
    std::string GetIcon() const;
    /// Count: the level ("3"); Lv: level × 10 % ("30%").
    std::string GetProfit() const;
};

}  // namespace game
