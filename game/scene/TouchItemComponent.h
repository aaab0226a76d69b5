#pragma once

#include "game/core/BaseMonBehaviour.h"
#include "game/scene/TouchType.h"
#include "game/scene/WorldTouchItemInterface.h"

namespace game {

/// A tappable object of the world scene: a tap forwards its type to its owner.
class TouchItemComponent : public BaseMonBehaviour {
public:
    TouchType touchType = TouchType::None;
    /// Set by the owner when it wakes.
    WorldTouchItemInterface* SendTarget = nullptr;

    /// Forwards touchType to SendTarget; without one only warns.
    void ShowTouchInfo();
};

}  // namespace game
