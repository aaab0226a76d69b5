#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/economy/UnlockInfo.h"
#include "game/economy/UnlockProgressType.h"
#include "game/persistence/SaveEnumData.h"
#include "game/persistence/SaveLongData.h"

namespace game {

/// An unlock that, once paid, may wait a real-time period before it opens. The end
/// of the wait is saved as local wall-clock ticks (100 ns since 0001-01-01), so a
/// wait that ran out while the game was closed completes in the first OnUpdate after
/// the next start, and moving the device clock forward shortens it.
class UnlockWithTime : public UnlockInfo {
public:
    using WaitFunction = std::function<float()>;

    /// `unlockFun` gives the waiting seconds after paying (0 or less: none);
    /// `unlockAction` runs once, when the unlock completes.
    UnlockWithTime(std::string key, CostFunction costFun, WaitFunction unlockFun, std::function<void()> unlockAction);

    WaitFunction UnlockAllSecAction;
    SaveEnumData<UnlockProgressType> UnlockProgressData;
    SaveLongData endUnlockTime;
    std::function<void()> unlockAction;

    UnlockProgressType UnlockProgress() const { return UnlockProgressData.data(); }
    /// Seconds until the wait ends; negative once it has passed.
    float LeftUnlockTime() const;

    /// Pays and either opens at once (no wait, or passCheckMoney, which skips the wait
    /// too) or starts the wait. False, charging nothing, when unlocked already, when
    /// already paid and waiting, or when the gold does not suffice.
    bool Unlock(bool passCheckMoney) override;
    /// Frame step of the owner: completes a wait whose end time has passed.
    void OnUpdate();

private:
    void CompleteUnlock();
    void RunUnlockAction();
};

}  // namespace game
