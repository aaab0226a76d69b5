#include "engine/ui/Graphic.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect Graphic::GetLocalRect() const { return RectTransform::RectOf(node()); }

Color Graphic::GetDrawColor() const {
    const Color c = GetColor();
    return {c.r * tint_.r, c.g * tint_.g, c.b * tint_.b, c.a * tint_.a * CanvasGroup::EffectiveAlpha(node())};
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return Canvas::NearestCanvasOf(node()); }

}  // namespace engine
