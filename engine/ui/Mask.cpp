/*
 * Touches are tested in the node's local units, so a rotated mask keeps its true shape, while the
 * clip area is an upright box in pixels.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"

namespace engine {

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, Camera*) {
    Vector2 local;
    return RectTransform::ScreenPointToLocalPoint(node(), screenPoint, local) &&
           RectTransform::RectOf(node()).Contains(local);
}

Rect Mask::GetScreenClipRect() const { return RectTransform::ScreenRectOf(node()); }

}  // namespace engine
