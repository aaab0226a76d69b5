/*
 * Moves a whole subtree to one drawing layer. The node and the layer are checked before the first
 * change, so a rejected call leaves the subtree as it was.
 */
#include "framework/util/NodeEx.h"

#include <string>

#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "framework/core/FrameworkLog.h"

namespace framework {

namespace {
// Recurses once per level, so stack use grows with the tree's depth. It does not check the layer;
// the caller must.
void SetLayerDepthFirst(engine::Node& node, int layer) {
    node.SetLayer(layer);
    for (std::size_t i = 0; i < node.childCount(); ++i) SetLayerDepthFirst(*node.GetChild(i), layer);
}
}  // namespace

void NodeEx::ChangeLayer(engine::Node* node, int layer) {
    if (!node) {
        FrameworkLog::Write(engine::LogLevel::Error, "NodeEx", {"ChangeLayer node is null"});
        return;
    }
    if (layer < 0 || layer >= engine::Layers::Count) {
        const std::string value = std::to_string(layer);
        FrameworkLog::Write(engine::LogLevel::Error, "NodeEx",
                            {"ChangeLayer layer out of range 0..31:", value, "node:", node->name()});
        return;
    }
    SetLayerDepthFirst(*node, layer);
}

}  // namespace framework
