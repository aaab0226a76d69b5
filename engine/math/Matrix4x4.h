#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

/// A 4×4 matrix acting on column vectors (p' = M × p), indexed m[row][column].
/// Cameras hand their view and projection to the drawing code in this form; the
/// projections follow the usual clip-space convention: view space looks along −z and
/// the visible depth range maps to −1..1.
struct Matrix4x4 {
    float m[4][4] = {};

    static Matrix4x4 identity();
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    /// Translate(position) × Rotate(rotation) × Scale(scale): a node's local-to-parent matrix.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    /// Perspective projection with a vertical field of view in degrees.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    bool operator==(const Matrix4x4&) const = default;

    /// Full projective transform of a point (divides by w; a w of 0 leaves x, y, z as they are).
    Vector3 MultiplyPoint(Vector3 p) const;
    /// Affine transform of a point: the bottom row is ignored.
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    /// Transform of a direction: the translation is ignored.
    Vector3 MultiplyVector(Vector3 v) const;

    Matrix4x4 transpose() const;
    float determinant() const;
    /// The inverse; all zeros for a singular matrix, which has none.
    Matrix4x4 inverse() const;
};

}  // namespace engine
