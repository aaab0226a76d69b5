/*
 * Solves the ray against a sphere directly in world space, without ToLocal, because the world
 * radius comes from a single scale and the shape stays round.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

Vector3 SphereCollider::worldCenter() const { return node()->TransformPoint(center); }

float SphereCollider::worldRadius() const {
    const Vector3 s = node()->lossyScale();
    // Absolute values keep the radius positive under mirroring: radius 0.5 with scale (1, -3, 2)
    // gives 1.5.
    return std::fabs(radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

std::optional<RaycastHit> SphereCollider::RaycastShape(const Ray& ray, float maxDistance) const {
    const Vector3 c = worldCenter();
    const float r = worldRadius();
    const Vector3 oc = ray.origin - c;
    const float c2 = oc.SqrMagnitude() - r * r;
    if (c2 < 0) return std::nullopt;  // starts inside
    const float b = Vector3::Dot(oc, ray.direction);
    const float discriminant = b * b - c2;
    if (discriminant < 0) return std::nullopt;
    // The smaller root is the entry point. From (0, 0, -5) along +z at a unit sphere on the
    // origin, c2 = 24, b = -5, the discriminant is 1 and t = 4.
    const float t = -b - std::sqrt(discriminant);
    if (t < 0 || t > maxDistance) return std::nullopt;
    RaycastHit hit;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = (hit.point - c).Normalized();
    hit.collider = const_cast<SphereCollider*>(this);
    hit.node = node();
    return hit;
}

}  // namespace engine
