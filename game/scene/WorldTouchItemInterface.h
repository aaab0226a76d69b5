#pragma once

#include "game/scene/TouchType.h"

namespace game {

/// The owner of tappable scenery (a factory, a lounge or a world).
class WorldTouchItemInterface {
public:
    virtual ~WorldTouchItemInterface() = default;
    virtual void ShowTouchInfo(TouchType touchType) = 0;
};

}  // namespace game
