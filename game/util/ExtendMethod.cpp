/*
 * Wraps common node, image and label operations in null checks, so callers can pass on a failed
 * lookup without testing it first. Missing arguments are reported through LogNull, and the
 * operation then returns without effect, or with null or the identity rotation where a result is
 * due.
 */
#include "game/util/ExtendMethod.h"

#include <algorithm>
#include <cmath>

#include "engine/text/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/util/ComTool.h"

namespace game {

void ExtendMethod::LogNull(std::string_view operation, std::string_view what) {
    engine::Log::Error(std::string(operation) + " " + std::string(what) + " is null");
}

// GetWndComponent builds on this lookup, so a bad path is logged here once and reaches its caller
// as null.
engine::Node* ExtendMethod::GetWndTransform(engine::Node* node, std::string_view path) {
    if (!node) return NullNode<engine::Node>("GetWndTransform");
    engine::Node* found = node->Find(path);
    if (!found)
        engine::Log::Error("GetWndTransform node find path:" + std::string(path) + " transformName:" + node->name());
    return found;
}

engine::Quaternion ExtendMethod::GetLookTarget(const engine::Node* node, engine::Vector3 target) {
    if (!node) {
        LogNull("GetLookTarget", "node");
        return engine::Quaternion::identity();
    }
    return ComTool::GetLookTarget(node->position(), target, engine::Vector3::forward());
}

void ExtendMethod::ClearImage(engine::Image* image) {
    if (!image) return LogNull("ClearImage", "image");
    // Alpha goes to zero along with the sprite, while red, green and blue stay for the next sprite
    // shown.
    image->sprite.clear();
    image->color.a = 0;
}

void ExtendMethod::SetSpriteSizeSource(SpriteSizeSource source) { spriteSizeSource_ = std::move(source); }

std::string ExtendMethod::ToPercent(float number) {
    const float percent = number * 100.0f;
    // Zero has no finite logarithm, so it must leave before the digit count below.
    if (percent == 0) return "0%";
    // Three significant digits, none after the point from 100 % up. The count comes
    // from the magnitude, so a negative share reads like a positive one.
    int decimals = 0;
    // A share of 0.005 is 0.5 percent: the logarithm's floor is -1, giving 3 decimals and
    // "0.500%". At 150 percent the floor is 2, giving none. Infinity and NaN skip this, as their
    // logarithm can't be converted to an int.
    if (std::isfinite(percent))
        decimals = std::max(0, 2 - static_cast<int>(std::floor(std::log10(std::fabs(percent)))));
    return engine::Format(percent, "F" + std::to_string(decimals)) + "%";
}

void ExtendMethod::SetText(engine::Text* label, std::string text) {
    if (!label) return LogNull("SetText", "label");
    label->SetText(std::move(text));
}

void ExtendMethod::SetActiveExpend(engine::Node* node, bool active) {
    if (!node) return LogNull("SetActiveExpend", "node");
    // Compares the node's own flag, not whether its parents let it show, so a node under an
    // inactive parent can still be switched.
    if (node->activeSelf() != active) node->SetActive(active);
}

void ExtendMethod::SetLocalPositionX(engine::Node* node, float x) {
    if (!node) return LogNull("SetLocalPositionX", "node");
    // The position is read whole and written back, so the other two coordinates survive.
    engine::Vector3 p = node->localPosition();
    p.x = x;
    node->SetLocalPosition(p);
}

void ExtendMethod::SetLocalPositionZ(engine::Node* node, float z) {
    if (!node) return LogNull("SetLocalPositionZ", "node");
    engine::Vector3 p = node->localPosition();
    p.z = z;
    node->SetLocalPosition(p);
}

}  // namespace game
