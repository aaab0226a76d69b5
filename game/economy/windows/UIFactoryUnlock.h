#pragma once

#include "game/economy/FactoryInfo.h"
#include "game/economy/windows/TimedUnlockPanel.h"

namespace game {

/// The world-space unlock panel of a locked factory.
class UIFactoryUnlock : public TimedUnlockPanel<FactoryInfo> {
protected:
    const UnlockWithTime& Timed() const override { return *Data->UnlockInfo; }
    bool Unlock(bool passCheckMoney) override { return Data->UnlockFactory(passCheckMoney); }
};

}  // namespace game
