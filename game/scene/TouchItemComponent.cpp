/*
 * Passes the whole touchType, combined flags included, to the owner in one call.
 */
#include "game/scene/TouchItemComponent.h"

namespace game {

void TouchItemComponent::ShowTouchInfo() {
    if (!SendTarget) {
        WarnLog("WorldTouchItemInterface is null");
        return;
    }
    SendTarget->ShowTouchInfo(touchType);
}

}  // namespace game
