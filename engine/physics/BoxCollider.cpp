#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {

std::optional<RaycastHit> BoxCollider::RaycastShape(const Ray& ray, float maxDistance) const {
    const LocalRay local = ToLocal(ray);
    // Slab test: the entry is the latest of the three axes' entries.
    const float o[3] = {local.origin.x - center.x, local.origin.y - center.y, local.origin.z - center.z};
    const float d[3] = {local.direction.x, local.direction.y, local.direction.z};
    const float h[3] = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < -h[axis] || o[axis] > h[axis]) return std::nullopt;
            continue;
        }
        float t1 = (-h[axis] - o[axis]) / d[axis];
        float t2 = (h[axis] - o[axis]) / d[axis];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            enterAxis = axis;
        }
        exit = std::min(exit, t2);
    }
    // An origin inside (enter < 0) or a box behind or beside the ray is no hit.
    if (enterAxis < 0 || enter > exit || enter < 0 || enter > maxDistance) return std::nullopt;
    Vector3 normal;
    const float outward = d[enterAxis] > 0 ? -1.0f : 1.0f;
    (enterAxis == 0 ? normal.x : enterAxis == 1 ? normal.y : normal.z) = outward;
    return MakeHit(ray, enter, normal);
}

}  // namespace engine
