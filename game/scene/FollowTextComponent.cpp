/*
 * Lays out an icon and a text as a pair, from an estimate of the text's width made by counting
 * characters rather than asking the font. Awake fills in the parts left unset, and Update then
 * runs Follow every frame. Follow reads the string, font size and icon width afresh, so a changed
 * text needs no notice to this component. Positions are computed outright rather than nudged, so
 * repeating the step does not drift.
 */
#include "game/scene/FollowTextComponent.h"

#include <algorithm>
#include <cstdint>

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// Decodes the UTF-8 code point at `i` and moves past it; a broken byte counts as one.
std::uint32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many bytes follow: 0xE4 gives extra = 2, and the mask 0x3F >> 2 =
    // 0x0F keeps its low four bits.
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    std::uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    ++i;
    // Stops at a byte that is no continuation and leaves it for the next call, so a cut sequence
    // cannot swallow the character after it.
    for (; extra > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; --extra, ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return cp;
}

bool IsFullWidth(std::uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

}  // namespace

float FollowTextComponent::RenderedWidth(std::string_view text, int fontSize) {
    float widest = 0, line = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::uint32_t cp = NextCodePoint(text, i);
        if (cp == '\n') {
            widest = std::max(widest, line);
            line = 0;
            continue;
        }
        line += IsFullWidth(cp) ? 1.0f : 0.5f;
    }
    // The last line has no newline to close it, so it is compared here. Two digits and one CJK
    // character at size 20 give (0.5 + 0.5 + 1) * 20 = 40.
    return std::max(widest, line) * static_cast<float>(fontSize);
}

void FollowTextComponent::Awake() {
    BaseMonBehaviour::Awake();
    if (!lb) lb = GetComponent<engine::Text>();
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
    if (!followNode && node()->childCount() > 0) {
        followNode = node()->GetChild(0)->GetComponent<engine::RectTransform>();
        if (followNode) {
            followNode->anchorMin = followNode->anchorMax = {0.5f, 0.5f};
            followNode->SetLayoutDirty();
        }
    }
    if (!lb || !followNode) WarnLog("needs a Text and an icon rectangle; nothing follows");
}

void FollowTextComponent::Update() { Follow(); }

void FollowTextComponent::Follow() {
    if (!lb || !followNode) return;
    const float w = followNode->rect().width;
    const float r = RenderedWidth(lb->text(), lb->fontSize());
    // With w = 20, r = 40 and space = 5 the icon's x is -35: centred there it ends at -25, 5 short
    // of the text's edge at -20.
    followNode->SetAnchoredPosition({-(w + r) / 2 - space, 0});
    if (isCenter && rectTransform) {
        const bool iconShown = followNode->node()->activeSelf();
        // The text moves right by half of what the icon adds on its left, 12.5 for w = 20 and
        // space = 5; a hidden icon takes no room.
        const float x = iconShown ? CenterPos + (w + space) / 2 : CenterPos;
        rectTransform->SetAnchoredPosition({x, rectTransform->anchoredPosition().y});
    }
}

}  // namespace game
