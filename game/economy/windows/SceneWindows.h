#pragma once

#include "game/scene/ISceneWindowInterface.h"

namespace game {

/// Opens the windows a tap on the world scene asks for through the window manager; the
/// start-up installs it on the scene, which cannot see the windows.
class SceneWindows : public ISceneWindowInterface {
public:
    void ShowFactoryInfo(int factorySortID) override;
    void ShowUnlockFactory(int factorySortID) override;
    void ShowUnlockWorld(int worldID) override;
    void ShowResetWorld(int worldID) override;
    void ShowLoungeInfo(LoungeInfo* loungeInfo) override;
};

}  // namespace game
