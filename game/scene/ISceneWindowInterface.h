#pragma once

namespace game {

class LoungeInfo;

/// The windows taps on the world scene open (UIResearch, UIUnlock, UIUnlockWorld,
/// UIReset, Win_BlockUnlockedWindow). The window manager answers it once those windows
/// exist; without one the scene logs what it would have opened.
class ISceneWindowInterface {
public:
    virtual ~ISceneWindowInterface() = default;
    virtual void ShowFactoryInfo(int factorySortID) = 0;
    virtual void ShowUnlockFactory(int factorySortID) = 0;
    virtual void ShowUnlockWorld(int worldID) = 0;
    virtual void ShowResetWorld(int worldID) = 0;
    /// The lounge window (Win_BlockUnlockedWindow) with its model. It belongs to the
    /// economy's windows, which may come later than the others: by default nothing opens.
    virtual void ShowLoungeInfo(LoungeInfo* loungeInfo) { (void)loungeInfo; }
};

}  // namespace game
