/*
 * Opens a saved one-time lock, normally for gold: Unlock refuses a second opening, has
 * PayUnlockCost check and charge the price from the cost function, and only then stores the flag.
 */
#include "game/economy/UnlockInfo.h"

#include <limits>

#include "game/economy/PlayerManager.h"

namespace game {

UnlockInfo::UnlockInfo(std::string key, CostFunction costFun)
    : unlockData(std::move(key), false), getUnlockCostFun(std::move(costFun)) {
    if (!getUnlockCostFun)
        LogClass::ErrLog("no cost function; only an unlock without payment opens it", LogClassName(),
                         unlockData.saveKey());
}

double UnlockInfo::GetUnlockCost() const {
    // An infinite price is more than any finite purse holds, so without a cost function only
    // passCheckMoney opens the lock.
    if (!getUnlockCostFun) return std::numeric_limits<double>::infinity();
    return getUnlockCostFun();
}

bool UnlockInfo::Unlock(bool passCheckMoney) {
    if (IsUnlock()) {
        WarnAlreadyUnlocked();
        return false;
    }
    if (!passCheckMoney && !PayUnlockCost()) return false;
    unlockData.SetValue(true);
    return true;
}

bool UnlockInfo::PayUnlockCost() {
    const double cost = GetUnlockCost();
    IGoldInterface& purse = PlayerManager::Instance().GoldInterface();
    // Checked before AddGold, so a refusal leaves the gold untouched.
    if (!purse.CheckEnoughCount(PrizeType::Gold, cost, false)) return false;
    purse.AddGold(-cost);
    return true;
}

void UnlockInfo::WarnAlreadyUnlocked() const {
    LogClass::WarnLog("this is ready unlock", LogClassName(), unlockData.saveKey());
}

}  // namespace game
