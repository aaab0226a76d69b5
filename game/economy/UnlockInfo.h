#pragma once

#include <functional>
#include <string>

#include "game/core/LogClass.h"
#include "game/persistence/SaveBoolData.h"

namespace game {

/// A saved one-time unlock paid in gold.
class UnlockInfo : public LogClass {
public:
    using CostFunction = std::function<double()>;

    UnlockInfo(std::string key, CostFunction costFun);

    SaveBoolData unlockData;
    CostFunction getUnlockCostFun;

    bool IsUnlock() const { return unlockData.data(); }
    double GetUnlockCost() const;
    /// Pays the price in gold and stores the unlock. False, charging nothing, when it
    /// is unlocked already or the gold does not suffice; passCheckMoney skips the payment.
    virtual bool Unlock(bool passCheckMoney);

protected:
    /// Whether the gold suffices for the price (no message); if so, pays it.
    bool PayUnlockCost();
    void WarnAlreadyUnlocked() const;
};

}  // namespace game
