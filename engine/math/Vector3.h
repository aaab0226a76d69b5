/*
 * Two- and three-component float vectors with the arithmetic that the rotations, planes, rays and
 * navigation code build on. They are plain values: apart from += and -=, the operations leave
 * their operands alone and return a new vector. Operations that divide by a length first compare
 * it with a small threshold and return zero below it, so degenerate input does not spread NaN; the
 * bare division operators have no such check. Angles come out in degrees.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Dividing by 0 gives infinities or NaN; Normalized tests the length before it comes here.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const {
        float m = Magnitude();
        // A vector too short to have a dependable direction becomes zero, so callers can detect
        // the case by testing the result's length.
        return m > 1e-8f ? *this / m : Vector2{};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    /// Unsigned angle in degrees, 0..180; 0 when either vector is (almost) zero.
    static float Angle(Vector2 from, Vector2 to) {
        // The root of the product equals the product of the two lengths and costs one square root
        // instead of two.
        float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f) return 0;
        // Rounding can leave the cosine of parallel vectors just above 1, where acos returns NaN.
        float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(cosine) * (180.0f / std::numbers::pi_v<float>);
    }

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 right() { return {1, 0}; }
    static constexpr Vector2 left() { return {-1, 0}; }
};

// Positions, directions and scales in 3D. Up is +Y, forward +Z and right +X, the axes Quaternion's
// Euler angles turn about.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    // z may be left out, so Vector3{x, y} lies in the z = 0 plane.
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    // Exact comparison of each coordinate; use Approximately for computed positions.
    constexpr bool operator==(const Vector3&) const = default;

    // Multiplies coordinate by coordinate, unlike Dot, which sums the products to one number.
    constexpr Vector3 Scaled(Vector3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Avoids the square root, which is enough for comparing lengths or testing for zero;
    // thresholds must then be squared too.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > 1e-8f ? *this / m : Vector3{};
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, and zero when they are parallel. Order matters: Cross(right,
    // up) is forward, while Cross(up, right) is back.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // t is not clamped: 0 gives a, 1 gives b, and 2 goes as far again beyond b.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    // Works on each axis separately, so the result may be neither input: (1, 5, 0) and (3, 2, 0)
    // give (1, 2, 0). With Max it yields the corners of a bounding box.
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    /// The part of v along onNormal; zero when onNormal is (almost) zero.
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sqr = onNormal.SqrMagnitude();
        // Dividing by the squared length lets onNormal have any usable length. For v = (3, 4, 0)
        // and onNormal = (0, 2, 0) the factor is 8 / 4 = 2, giving (0, 4, 0); ProjectOnPlane then
        // leaves (3, 0, 0).
        return sqr < 1e-15f ? Vector3{} : onNormal * (Dot(v, onNormal) / sqr);
    }
    /// v with its part along planeNormal removed.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    /// Unsigned angle in degrees, 0..180; 0 when either vector is (almost) zero.
    static float Angle(Vector3 from, Vector3 to) {
        float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f) return 0;
        float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(cosine) * (180.0f / std::numbers::pi_v<float>);
    }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

/// True when every coordinate differs by less than the tolerance; tests and
/// arrival checks compare positions this way rather than bit for bit.
inline bool Approximately(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    // The test is a box, not a sphere: each axis may differ by almost the full tolerance. It is
    // also strict, so a tolerance of 0 rejects even equal vectors.
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance && std::fabs(a.z - b.z) < tolerance;
}

}  // namespace engine
