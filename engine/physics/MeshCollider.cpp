/*
 * Tests the ray against each triangle in object space and keeps the nearest front-face hit, which
 * MakeHit then turns into world terms.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>

namespace engine {

std::optional<RaycastHit> MeshCollider::RaycastShape(const Ray& ray, float maxDistance) const {
    if (!sharedMesh) return std::nullopt;
    const Mesh& mesh = *sharedMesh;
    const LocalRay local = ToLocal(ray);
    const int count = mesh.vertexCount();
    bool found = false;
    // Starting at maxDistance lets one comparison enforce both the range and the nearest hit so
    // far.
    float nearest = maxDistance;
    Vector3 nearestNormal;
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const int i0 = mesh.triangles[t], i1 = mesh.triangles[t + 1], i2 = mesh.triangles[t + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= count || i1 >= count || i2 >= count) continue;
        const Vector3 v0 = mesh.vertices[i0];
        const Vector3 e1 = mesh.vertices[i1] - v0, e2 = mesh.vertices[i2] - v0;
        // Möller–Trumbore; a positive determinant is a ray against the front face.
        const Vector3 p = Vector3::Cross(local.direction, e2);
        const float det = Vector3::Dot(e1, p);
        // Drops triangles seen from behind, edge-on or without area, and keeps the divisions below
        // away from zero.
        if (det < 1e-12f) continue;
        const Vector3 s = local.origin - v0;
        const float u = Vector3::Dot(s, p) / det;
        if (u < 0 || u > 1) continue;
        const Vector3 q = Vector3::Cross(s, e1);
        const float v = Vector3::Dot(local.direction, q) / det;
        if (v < 0 || u + v > 1) continue;
        const float distance = Vector3::Dot(e2, q) / det;
        // A hit exactly at maxDistance still counts, but once something is found an equal distance
        // loses, so the earlier triangle wins on a shared edge.
        if (distance < 0 || distance > nearest || (found && distance == nearest)) continue;
        found = true;
        nearest = distance;
        // Left at its raw length, since TransformNormal normalizes it in MakeHit.
        nearestNormal = Vector3::Cross(e1, e2);
    }
    if (!found) return std::nullopt;
    return MakeHit(ray, nearest, nearestNormal);
}

}  // namespace engine
