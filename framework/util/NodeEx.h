#pragma once

namespace engine {
class Node;
}

namespace framework {

/// Node helpers of the framework layer.
class NodeEx {
public:
    /// Puts the node and all its descendants, depth first, on the drawing layer. A layer
    /// outside 0..31 or a null node is logged and changes nothing.
    static void ChangeLayer(engine::Node* node, int layer);
};

}  // namespace framework
