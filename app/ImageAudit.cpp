#include "app/ImageAudit.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace app {

namespace {

bool StretchedOverParent(const engine::Node& node) {
    const auto* rect = node.GetComponent<engine::RectTransform>();
    return rect && rect->anchorMin.x <= 0 && rect->anchorMin.y <= 0 && rect->anchorMax.x >= 1 &&
           rect->anchorMax.y >= 1 && rect->sizeDelta.x >= 0 && rect->sizeDelta.y >= 0;
}

// `coversRoot`: the node and every node between it and the root stretch over their
// parents, so the node covers all the root covers.
void Collect(const engine::Node& node, bool coversRoot, std::vector<std::string>& out) {
    if (!node.activeInHierarchy()) return;
    for (const engine::Image* image : node.GetComponents<engine::Image>()) {
        if (!image->enabled() || !image->sprite.empty() || image->color.a < kVisibleAlpha || coversRoot) continue;
        out.push_back(node.GetPath());
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        const engine::Node& child = *node.GetChild(i);
        Collect(child, coversRoot && StretchedOverParent(child), out);
    }
}

}  // namespace

std::vector<std::string> PlainImages(const engine::Node& root) {
    std::vector<std::string> out;
    Collect(root, true, out);
    return out;
}

}  // namespace app
