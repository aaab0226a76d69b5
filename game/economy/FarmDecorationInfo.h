#pragma once

#include "game/core/LogClass.h"
#include "game/economy/FarmDecorationType.h"
#include "game/persistence/SaveIntData.h"

namespace game {

class FarmInfo;

/// One decoration of a farm, its level saved under "Farm_{farmID}_Decoration_{type}".
/// The road has nine pieces (levels 1 to 9), every other decoration one.
class FarmDecorationInfo : public LogClass {
public:
    static constexpr int kRoadPieces = 9;

    FarmDecorationInfo(FarmInfo* farmInfo, FarmDecorationType type);

    FarmInfo* farmInfo;
    FarmDecorationType type;
    SaveIntData Level;

    int Lv() const { return Level.data(); }
    /// Diamonds for the next level: Road 2 × level (the first piece free), House_1 8,
    /// Pumpkin 2, Haystack 4, Flower 6.
    double GetCost() const;
    bool IsMax() const;
    /// The diamonds suffice for the cost (no message).
    bool CanUpgrade() const;
    /// Charges the cost unless free (no balance check), raises the level and emits
    /// FarmDecorationUpgrade.
    void LvUp(bool isFree);
    /// Whether the piece shown from level `showLv` is not on sale: of the road only the
    /// next piece is offered; an ornament waits for the road (and the house for the flower).
    bool IsLock(int showLv) const;
    /// Free level-ups to the maximum (debug command).
    void LvUpToMax();
};

}  // namespace game
