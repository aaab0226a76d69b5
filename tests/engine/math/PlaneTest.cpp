/*
 * Checks the signed distances of a plane, where a ray crosses it, and the angles and projections
 * of vectors, with figures that can be worked out by hand. Some inputs are zero or not of unit
 * length, to pin down how those are handled.
 */
#include <gtest/gtest.h>

#include "engine/math/Plane.h"
#include "engine/math/VectorChecks.h"

using namespace engine;
using engine::test::Near;

namespace {

TEST(PlaneTest, NormalIsNormalizedAndDistancesAreSigned) {
    Plane p(Vector3{0, 2, 0}, Vector3{0, 3, 0});  // y = 3
    EXPECT_TRUE(Near(p.normal, {0, 1, 0}));
    // The offset is minus the dot product of the normal and the point, so a distance is a plain
    // sum: y = 7 gives 7 - 3 = 4.
    EXPECT_FLOAT_EQ(p.distance, -3);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint({5, 7, -1}), 4);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint({0, 1, 0}), -2);
    EXPECT_TRUE(p.GetSide({0, 3.5f, 0}));
    EXPECT_FALSE(p.GetSide({0, 3, 0}));  // on the plane is not on the positive side
    EXPECT_FALSE(p.GetSide({0, 2, 0}));
    EXPECT_TRUE(Near(p.ClosestPointOnPlane({1, 9, 2}), {1, 3, 2}));
    EXPECT_FLOAT_EQ(p.flipped().GetDistanceToPoint({5, 7, -1}), -4);
}

TEST(PlaneTest, ThreePointsFollowTheirWinding) {
    // The edges from the first point are +x and +y, and their cross product is +z; the reverse
    // order would turn the normal round.
    Plane p(Vector3{0, 0, 1}, Vector3{1, 0, 1}, Vector3{0, 1, 1});
    EXPECT_TRUE(Near(p.normal, {0, 0, 1}));
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint({4, 4, 3}), 2);
}

struct RaycastCase {
    const char* name;
    Vector3 origin, direction;
    bool hits;
    float enter;
};

TEST(PlaneTest, RaycastReportsSignedEnterAndOnlyCrossingsAhead) {
    const Plane ground(Vector3::up(), Vector3::zero());
    const RaycastCase cases[] = {
        {"down onto the plane", {1, 10, 2}, {0, -1, 0}, true, 10},
        {"slanted", {0, 4, 0}, {0, -1, 1}, true, 5.656854f},
        {"plane behind the origin", {0, 4, 0}, {0, 1, 0}, false, -4},
        {"parallel", {0, 4, 0}, {1, 0, 0}, false, 0},
        {"from below", {0, -2, 0}, {0, 1, 0}, true, 2},
    };
    for (const auto& c : cases) {
        // A value no row expects, so the check proves that `enter` is set on a miss too: 0 for a
        // parallel ray, -4 for a plane behind. The slanted ray sinks 1 / sqrt(2) per unit and so
        // needs 4 * sqrt(2) = 5.657.
        float enter = 99;
        EXPECT_EQ(ground.Raycast(Ray(c.origin, c.direction), enter), c.hits) << c.name;
        EXPECT_NEAR(enter, c.enter, 1e-4f) << c.name;
    }
}

TEST(RayTest, DirectionIsNormalizedSoPointsAreAtWorldDistances) {
    Ray r({1, 1, 1}, {0, 0, 5});
    EXPECT_TRUE(Near(r.direction, {0, 0, 1}));
    EXPECT_TRUE(Near(r.GetPoint(3), {1, 1, 4}));
    // A zero direction stays zero and isn't divided by its length.
    EXPECT_TRUE(Near(Ray({0, 0, 0}, {0, 0, 0}).direction, {0, 0, 0}));
}

TEST(VectorTest, AnglesAndProjections) {
    EXPECT_NEAR(Vector2::Angle({1, 1}, Vector2::up()), 45, 1e-4f);
    EXPECT_NEAR(Vector2::Angle({-1, -1}, Vector2::up()), 135, 1e-4f);
    EXPECT_FLOAT_EQ(Vector2::Angle({0, 0}, Vector2::up()), 0);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {0, 0, 3}), 90, 1e-4f);
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({1, 2, 3}, {0, 2, 0}), {1, 0, 3}));
    EXPECT_TRUE(Near(Vector3::Project({1, 2, 3}, {0, 0, 0}), {0, 0, 0}));
    EXPECT_TRUE(Near(2.0f * Vector3{1, 2, 3}, {2, 4, 6}));
}

}  // namespace
