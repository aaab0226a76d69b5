/*
 * Raises a saved level one step at a time against a price that depends on the current level.
 * LevelUp tests the maximum first, then the purse, then charges, and stores the new level last, so
 * a refused step leaves both purse and level as they were.
 */
#include "game/economy/LevelInfo.h"

#include <limits>

#include "game/economy/DiamondCount.h"
#include "game/economy/PlayerManager.h"

namespace game {

LevelInfo::LevelInfo(std::string key, int maxLevel, CostFunction costFun, int defaultLevel)
    : LevelInfo(std::move(key), maxLevel, PrizeType::Gold, std::move(costFun), defaultLevel) {}

LevelInfo::LevelInfo(std::string key, int maxLevel, PrizeType costType, CostFunction costFun, int defaultLevel)
    : MaxLevel(maxLevel),
      CostType(costType),
      levelData(std::move(key), defaultLevel, EventEnum::None, SaveRange<int>::NotNegative()),
      getLevelCostFun(std::move(costFun)) {
    if (!getLevelCostFun)
        LogClass::ErrLog("no cost function; only a level-up without payment passes", LogClassName(),
                         levelData.saveKey());
}

double LevelInfo::GetLevelUpCost() const {
    // Without a price the step is out of reach rather than free.
    if (!getLevelCostFun) return std::numeric_limits<double>::infinity();
    return getLevelCostFun(Level());
}

bool LevelInfo::LevelUp(bool passCheckMoney) {
    if (Level() >= MaxLevel) {
        LogClass::WarnLog("level is Max", LogClassName(), levelData.saveKey());
        return false;
    }
    if (!passCheckMoney) {
        // Priced once, before the level changes, so the check and the charge use the same amount.
        // At level 3 the function is asked for level 3, and the step leads to level 4.
        const double cost = GetLevelUpCost();
        IGoldInterface& purse = PlayerManager::Instance().GoldInterface();
        if (!purse.CheckEnoughCount(CostType, cost, false)) return false;
        if (CostType == PrizeType::Diamond) purse.AddDiamond(ToDiamondCount(-cost));
        else if (CostType == PrizeType::Gold) purse.AddGold(-cost);
    }
    SetLevel(Level() + 1);
    return true;
}

}  // namespace game
