#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Node;

/// Where a ray met a collider: the world point, the surface's outward normal there,
/// the distance along the ray, and what was hit.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Node* node = nullptr;
};

}  // namespace engine
