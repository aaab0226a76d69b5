#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/Rect.h"

namespace engine {

/// Shows the elements below it only inside its node's rectangle (the drawing clips
/// them there), and takes touches away from their parts outside it.
class Mask : public Component, public ICanvasRaycastFilter {
public:
    /// Whether the graphic on the mask's own node is drawn too.
    bool showMaskGraphic = true;

    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;
    /// The clipping area on the screen, in pixels.
    Rect GetScreenClipRect() const;
};

}  // namespace engine
