#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box of `size` around `center`, both in the node's object space; it turns and
/// scales with the node.
class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::one();

protected:
    std::optional<RaycastHit> RaycastShape(const Ray& ray, float maxDistance) const override;
};

}  // namespace engine
