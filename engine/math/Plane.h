#pragma once

#include <cmath>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

/// An infinite plane: the points p with Dot(normal, p) + distance = 0. The normal is
/// kept normalized, so GetDistanceToPoint is a true signed distance, positive on the
/// side the normal points to.
struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;

    constexpr Plane() = default;
    /// The plane with this normal through `inPoint`.
    Plane(Vector3 inNormal, Vector3 inPoint)
        : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    Plane(Vector3 inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}
    /// The plane through three points; its normal follows Cross(b - a, c - a).
    Plane(Vector3 a, Vector3 b, Vector3 c)
        : normal(Vector3::Cross(b - a, c - a).Normalized()), distance(-Vector3::Dot(normal, a)) {}

    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    /// True on the side the normal points to; points on the plane are not on it.
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0; }
    bool SameSide(Vector3 a, Vector3 b) const { return GetSide(a) == GetSide(b); }
    Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }
    Plane flipped() const { return Plane{-normal, -distance}; }

    /// Where the ray's line meets the plane. `enter` is the signed distance along the
    /// ray (negative when the plane is behind the origin, 0 when the ray runs parallel);
    /// the result is true only for a crossing ahead of the origin.
    bool Raycast(const Ray& ray, float& enter) const {
        float along = Vector3::Dot(ray.direction, normal);
        float toPlane = -GetDistanceToPoint(ray.origin);
        if (std::fabs(along) < 1e-7f) {
            enter = 0;
            return false;
        }
        enter = toPlane / along;
        return enter > 0;
    }
};

}  // namespace engine
