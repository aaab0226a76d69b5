/*
 * Runs the checks shared by every shape before handing the ray to its RaycastShape, and gives
 * shapes helpers to test in object space and report in world space.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/NormalTransform.h"
#include "engine/scene/Node.h"

namespace engine {

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    // The negated comparison also turns away a NaN distance, which `maxDistance < 0` would let
    // through.
    if (!isActiveAndEnabled() || !(maxDistance >= 0) || ray.direction.SqrMagnitude() < 0.5f) return std::nullopt;
    const Vector3 s = node()->lossyScale();
    if (s.x == 0 || s.y == 0 || s.z == 0) return std::nullopt;
    return RaycastShape(ray, maxDistance);
}

Collider::LocalRay Collider::ToLocal(const Ray& ray) const {
    const Vector3 origin = node()->InverseTransformPoint(ray.origin);
    // Subtracting two mapped points cancels the translation but keeps the scale: at uniform scale
    // 2 the direction has length 0.5.
    return {origin, node()->InverseTransformPoint(ray.origin + ray.direction) - origin};
}

RaycastHit Collider::MakeHit(const Ray& ray, float distance, Vector3 localNormal) const {
    RaycastHit hit;
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.normal = TransformNormal(*node(), localNormal);
    hit.collider = const_cast<Collider*>(this);
    hit.node = node();
    return hit;
}

}  // namespace engine
