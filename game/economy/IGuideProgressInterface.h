#pragma once

#include "game/economy/GuideType.h"

namespace game {

/// The main tutorial as the world manager drives it: it runs first in the world
/// manager's frame, and its current step decides when gifts and flyers start.
class IGuideProgressInterface {
public:
    virtual ~IGuideProgressInterface() = default;
    virtual GuideType CurrentGuideType() const = 0;
    virtual void OnUpdate() = 0;
};

}  // namespace game
