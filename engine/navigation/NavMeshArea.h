#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

/// A rectangle of ground for the NavMeshSurface above it (or on the same node):
/// centred at the node's world position plus `center`, `size.x` wide along x and
/// `size.z` deep along z (`size.y` is not used). Rotation and scale are ignored, so the
/// rectangle stays axis-aligned. Not walkable: an obstacle cut out of the ground.
class NavMeshArea : public Component {
public:
    Vector3 center;
    Vector3 size{1, 0, 1};
    bool walkable = true;
};

}  // namespace engine
