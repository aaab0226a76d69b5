#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class CanvasUpdateRegistry;
class RectTransform;

/// Something the interface draws: an image or a text. Graphics are what touches
/// hit; one with raycastTarget false is drawn but lets touches through.
class Graphic : public Component {
public:
    bool raycastTarget = true;

    ~Graphic() override;

    /// Tells the interface the graphic's look changed (its text, colour, sprite, fill):
    /// it joins its engine's graphic-rebuild queue for this frame, once. A graphic that
    /// is not active and enabled is not drawn and does not queue.
    void SetGraphicDirty();

    /// The colour the graphic's own settings give it.
    virtual Color GetColor() const = 0;
    /// The rectangle it fills, in its node's units around the pivot.
    virtual Rect GetLocalRect() const;

    /// A colour laid over the graphic's own by controls (a button's pressed shade);
    /// white leaves it unchanged.
    Color tint() const { return tint_; }
    void SetTint(Color tint);
    /// What the renderer draws: colour × tint, with the alpha of the canvas groups above.
    Color GetDrawColor() const;

    RectTransform* rectTransform() const;
    /// The nearest canvas above (or on) the graphic's node.
    Canvas* canvas() const;

private:
    friend class CanvasUpdateRegistry;

    Color tint_ = Color::white();
    // The registry whose queue holds this graphic, while it does.
    CanvasUpdateRegistry* rebuildQueuedIn_ = nullptr;
};

}  // namespace engine
