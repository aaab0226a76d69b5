#pragma once

#include <functional>
#include <string>

#include "game/config/PrizeType.h"
#include "game/core/LogClass.h"
#include "game/persistence/SaveIntData.h"

namespace game {

/// A saved level with a price for each step up. The owner gives the save key, the
/// highest level and the cost of the next step as a function of the current level;
/// LevelUp checks the purse, charges it and stores the new level.
class LevelInfo : public LogClass {
public:
    using CostFunction = std::function<double(int level)>;

    /// A level line paid in gold.
    LevelInfo(std::string key, int maxLevel, CostFunction costFun, int defaultLevel);
    LevelInfo(std::string key, int maxLevel, PrizeType costType, CostFunction costFun, int defaultLevel);

    int MaxLevel;
    PrizeType CostType;
    SaveIntData levelData;
    CostFunction getLevelCostFun;

    int Level() const { return levelData.data(); }
    bool IsMaxLevel() const { return Level() >= MaxLevel; }
    /// The price of the step up from the current level.
    double GetLevelUpCost() const;
    /// One step up. False, charging nothing, at the maximum (even with passCheckMoney)
    /// or when the purse lacks the price; passCheckMoney skips the check and the charge.
    /// A cost type other than gold or diamonds never passes the check.
    virtual bool LevelUp(bool passCheckMoney);
    /// Stores `level` as it is, without check or payment.
    void SetLevel(int level) { levelData.SetValue(level); }
    /// Debug command: stores MaxLevel.
    void GM_LevelMax() { SetLevel(MaxLevel); }
};

}  // namespace game
