#pragma once

#include "game/economy/IFactoryWindowInterface.h"

namespace game {

/// Opens the windows a factory shows by itself through the window manager; the
/// start-up installs it on the world manager, which cannot see the windows.
class FactoryWindows : public IFactoryWindowInterface {
public:
    void ShowSupport(FactoryInfo* factoryInfo) override;
    void ShowUnlockShow(FactoryInfo* factoryInfo) override;
};

}  // namespace game
