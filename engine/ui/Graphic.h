#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class RectTransform;

/// Something the interface draws: an image or a text. Graphics are what touches
/// hit; one with raycastTarget false is drawn but lets touches through.
class Graphic : public Component {
public:
    bool raycastTarget = true;

    /// The colour the graphic's own settings give it.
    virtual Color GetColor() const = 0;
    /// The rectangle it fills, in its node's units around the pivot.
    virtual Rect GetLocalRect() const;

    /// A colour laid over the graphic's own by controls (a button's pressed shade);
    /// white leaves it unchanged.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    /// What the renderer draws: colour × tint, with the alpha of the canvas groups above.
    Color GetDrawColor() const;

    RectTransform* rectTransform() const;
    /// The nearest canvas above (or on) the graphic's node.
    Canvas* canvas() const;

private:
    Color tint_ = Color::white();
};

}  // namespace engine
