#pragma once

#include "game/economy/WorldInfo.h"
#include "game/economy/windows/TimedUnlockPanel.h"

namespace game {

/// The world-space unlock panel of a locked world; its world shows it while the paid
/// unlock waits.
class UIWorldUnlock : public TimedUnlockPanel<WorldInfo> {
protected:
    const UnlockWithTime& Timed() const override { return *Data->UnlockInfo; }
    bool Unlock(bool passCheckMoney) override { return Data->UnlockWorld(passCheckMoney); }
};

}  // namespace game
