#pragma once

#include "game/camera_input/ICameraLookTarget.h"

namespace game {

/// A world as the world camera switches between worlds: the world's scene behaviour
/// implements it.
class IWatchWorld : public ICameraLookTarget {
public:
    /// Shows or hides the world's scenery object.
    virtual void SetSceneryActive(bool active) = 0;
    /// Makes the world's sky material the scene's sky and refreshes the environment light.
    virtual void ApplySky() = 0;
    virtual void ShowWorldInfo() = 0;
    virtual void HideWorldInfo() = 0;
    virtual bool IsUnlocked() const = 0;
};

}  // namespace game
