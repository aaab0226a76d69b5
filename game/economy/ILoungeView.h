#pragma once

#include "game/economy/LoungeInfo.h"

namespace game {

/// A lounge's scenery as its model drives it. The lounge scene's behaviour
/// implements it; the model binds the one of its own lounge type.
class ILoungeView {
public:
    virtual ~ILoungeView() = default;

    virtual LoungeInfo::LoungeType GetLoungeType() const = 0;
    /// Binds the model, once.
    virtual void LoadData(LoungeInfo* loungeInfo) = 0;
    /// First display when play starts.
    virtual void InitData() = 0;
    /// After the unlock and after a reset of the world.
    virtual void RefreshInfo() = 0;
    /// Seats and decorations, after a level-up.
    virtual void ShowLevelInfo() = 0;
    /// Once per frame, from the model.
    virtual void OnUpdate() = 0;
};

}  // namespace game
