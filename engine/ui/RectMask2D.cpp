/*
 * Limits touches to the node's rectangle, measured in its local units; a point that cannot be
 * mapped onto the node's plane counts as outside.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"

namespace engine {

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, Camera*) {
    Vector2 local;
    return RectTransform::ScreenPointToLocalPoint(node(), screenPoint, local) &&
           RectTransform::RectOf(node()).Contains(local);
}

Rect RectMask2D::GetScreenClipRect() const { return RectTransform::ScreenRectOf(node()); }

}  // namespace engine
