#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A sphere of `radius` around `center` (object space). It stays round under
/// non-uniform scale: the world radius uses the largest of the node's scales.
class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    Vector3 worldCenter() const;
    float worldRadius() const;

protected:
    std::optional<RaycastHit> RaycastShape(const Ray& ray, float maxDistance) const override;
};

}  // namespace engine
