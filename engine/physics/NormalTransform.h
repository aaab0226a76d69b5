#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"

namespace engine {

// Surface normals do not move like directions under non-uniform scale: they follow the
// inverse transpose of the node's local-to-world map. Per level of the hierarchy that
// is rotation × inverse scale one way and scale × inverse rotation the other.

/// A normal of the node's object space as a unit world normal; zero if a scale is 0.
inline Vector3 TransformNormal(const Node& node, Vector3 localNormal) {
    Vector3 n = localNormal;
    for (const Node* level = &node; level; level = level->parent()) {
        const Vector3 s = level->localScale();
        if (s.x == 0 || s.y == 0 || s.z == 0) return {};
        n = level->localRotation() * Vector3{n.x / s.x, n.y / s.y, n.z / s.z};
    }
    return n.Normalized();
}

/// A world normal as a unit normal of the node's object space.
inline Vector3 InverseTransformNormal(const Node& node, Vector3 worldNormal) {
    const Vector3 above = node.parent() ? InverseTransformNormal(*node.parent(), worldNormal) : worldNormal;
    return (node.localRotation().Inverse() * above).Scaled(node.localScale()).Normalized();
}

}  // namespace engine
