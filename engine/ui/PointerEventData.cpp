/*
 * Each camera is looked up on call through the raycaster recorded in the current or the press hit;
 * with no raycaster there, the answer is null.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/GraphicRaycaster.h"

namespace engine {

Camera* PointerEventData::enterEventCamera() const {
    const GraphicRaycaster* module = pointerCurrentRaycast.module.Get();
    return module ? module->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    const GraphicRaycaster* module = pointerPressRaycast.module.Get();
    return module ? module->eventCamera() : nullptr;
}

}  // namespace engine
