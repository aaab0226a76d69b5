#pragma once

#include <string_view>

#include "engine/scene/Object.h"
#include "game/core/BaseMonBehaviour.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

/// Keeps an icon beside a centred interface text whose width changes (a price with its
/// coin): every frame the icon stands `space` to the left of the text, and with
/// `isCenter` the text moves so that the pair stays centred on `CenterPos`.
class FollowTextComponent : public BaseMonBehaviour {
public:
    /// Gap between the icon and the text.
    float space = 0;
    bool isCenter = false;
    /// The x at which the pair is centred.
    float CenterPos = 0;
    /// The icon; when none is set, the text's first child, anchored at its centre.
    engine::RectTransform* followNode = nullptr;
    engine::RectTransform* rectTransform = nullptr;
    engine::Text* lb = nullptr;

    void Awake() override;
    void Update() override;

    /// Places the icon (and the text with isCenter) for the text as it reads now.
    void Follow();

    /// The width the label's text takes: its widest line, a full-width character
    /// (CJK, kana, hangul, full-width forms) one font size wide and any other half of one.
    static float RenderedWidth(std::string_view text, int fontSize);
};

}  // namespace game
