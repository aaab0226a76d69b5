#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/Rect.h"

namespace engine {

/// A rectangular clip without a mask graphic (a scroll area's viewport): elements
/// below it show and take touches only inside its rectangle.
class RectMask2D : public Component, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;
    Rect GetScreenClipRect() const;
};

}  // namespace engine
