/*
 * Comparisons of vectors and rotations that return an assertion result, so a failed `EXPECT_TRUE`
 * prints both values and not just "false".
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::test {

inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    if (Approximately(actual, expected, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                         << ") is not within " << tolerance << " of (" << expected.x << ", "
                                         << expected.y << ", " << expected.z << ")";
}

/// The same rotation: q and -q turn every vector alike.
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float tolerance = 1e-4f) {
    // For unit quaternions the dot product is the cosine of half the angle between the rotations,
    // and the absolute value makes q and -q equal. The default tolerance of 1e-4 thus accepts a
    // difference of about 1.6 degrees.
    if (std::fabs(Quaternion::Dot(actual, expected)) > 1.0f - tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w
                                         << ") is not the rotation (" << expected.x << ", " << expected.y << ", "
                                         << expected.z << ", " << expected.w << ")";
}

}  // namespace engine::test
