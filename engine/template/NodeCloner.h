#pragma once

namespace engine {

class ComponentRegistry;
class Node;

/// Copies a live node tree the way a template is instantiated: the copy is built
/// inactive, components are created through the registry and their registered
/// fields copied, then the copy takes the original's active flag. References that
/// point into the copied tree are moved to the copies; others are kept.
class NodeCloner {
public:
    /// Null, with an error logged, when a component of the tree is of an unregistered
    /// or uncreatable class; nothing is built then.
    static Node* Clone(const ComponentRegistry& registry, const Node& original, Node* parent);
};

}  // namespace engine
