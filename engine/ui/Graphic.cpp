/*
 * Queues a graphic for a rebuild when its look changes and works out the colour it is drawn in.
 */
#include "engine/ui/Graphic.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Graphic::~Graphic() {
    // The queue holds plain pointers, so the graphic must leave it before it is gone.
    if (rebuildQueuedIn_) rebuildQueuedIn_->Remove(*this);
}

void Graphic::SetGraphicDirty() {
    if (rebuildQueuedIn_ || !isActiveAndEnabled()) return;
    node()->engine().canvasUpdates().QueueGraphicRebuild(*this);
}

Rect Graphic::GetLocalRect() const { return RectTransform::RectOf(node()); }

void Graphic::SetTint(Color tint) {
    if (tint == tint_) return;
    tint_ = tint;
    SetGraphicDirty();
}

Color Graphic::GetDrawColor() const {
    const Color c = GetColor();
    // Alpha has three factors: 0.8 of its own, 0.5 from the tint and 0.5 from the groups draw at
    // 0.2.
    return {c.r * tint_.r, c.g * tint_.g, c.b * tint_.b, c.a * tint_.a * CanvasGroup::EffectiveAlpha(node())};
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return Canvas::NearestCanvasOf(node()); }

}  // namespace engine
