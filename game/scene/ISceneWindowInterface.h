#pragma once

namespace game {

/// The windows taps on the world scene open (UIResearch, UIUnlock, UIUnlockWorld,
/// UIReset). The window manager answers it once those windows exist; without one the
/// scene logs what it would have opened.
class ISceneWindowInterface {
public:
    virtual ~ISceneWindowInterface() = default;
    virtual void ShowFactoryInfo(int factorySortID) = 0;
    virtual void ShowUnlockFactory(int factorySortID) = 0;
    virtual void ShowUnlockWorld(int worldID) = 0;
    virtual void ShowResetWorld(int worldID) = 0;
};

}  // namespace game
