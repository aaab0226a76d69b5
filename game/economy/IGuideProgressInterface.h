#pragma once

#include "game/economy/GuideType.h"
#include "game/economy/IGuideInterface.h"

namespace game {

/// The main tutorial as the world manager drives it: it runs first in the world
/// manager's frame, and its current step decides when gifts and flyers start.
class IGuideProgressInterface {
public:
    virtual ~IGuideProgressInterface() = default;
    virtual GuideType CurrentGuideType() const = 0;
    virtual void OnUpdate() = 0;
    /// A target registers itself for a step when it comes into existence.
    virtual void SetGuideInterfaceInfo(GuideType guideType, IGuideInterface<GuideType>* target) {
        (void)guideType;
        (void)target;
    }
    /// Completes a step when it is the current one (the targets call it when pressed).
    virtual void CompleteGuide(GuideType guideType) { (void)guideType; }
    /// Jumps to a step (nothing when it is the current one).
    virtual void SetGuide(GuideType guideType) { (void)guideType; }
};

}  // namespace game
