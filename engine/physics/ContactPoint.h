#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;

/// One point where two colliders touch, with the surface normal there (pointing from
/// `otherCollider` towards `thisCollider`) and how deep they overlap.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

}  // namespace engine
