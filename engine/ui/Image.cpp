/*
 * Setters that store a changed value and queue the image for a redraw, leaving equal values alone,
 * plus the choice of which rectangle the picture occupies.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    // std::clamp would pass NaN on, and NaN equals nothing, so the check below would never stop a
    // repeat; it counts as 0.
    const float value = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
    if (value == fillAmount) return;
    fillAmount = value;
    SetGraphicDirty();
}

void Image::SetSprite(std::string path) {
    if (path == sprite) return;
    sprite = std::move(path);
    SetGraphicDirty();
}

void Image::SetColor(Color value) {
    if (value == color) return;
    color = value;
    SetGraphicDirty();
}

void Image::SetNativeSize(Vector2 spriteSize) {
    // The negated comparisons also catch NaN, which fails every >= test; isfinite then refuses
    // infinity.
    if (!(spriteSize.x >= 0) || !(spriteSize.y >= 0) || !std::isfinite(spriteSize.x) || !std::isfinite(spriteSize.y)) {
        Log::Error(fmt::format("Image native size must be finite and >= 0, got {}x{}", spriteSize.x, spriteSize.y));
        return;
    }
    if (sizeDelta != spriteSize) SetGraphicDirty();
    sizeDelta = spriteSize;
    if (RectTransform* rt = GetComponent<RectTransform>()) {
        rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, spriteSize.x);
        rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, spriteSize.y);
    }
}

Rect Image::GetLocalRect() const {
    if (GetComponent<RectTransform>()) return Graphic::GetLocalRect();
    // Centred on the node: a sizeDelta of 100 x 100 gives (-50, -50, 100, 100).
    return {-sizeDelta.x / 2, -sizeDelta.y / 2, sizeDelta.x, sizeDelta.y};
}

}  // namespace engine
