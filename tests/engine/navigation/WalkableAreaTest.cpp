/*
 * Checks the flat geometry under navigation without an engine: an area is built straight from
 * rectangles, each given as minimum x and y, maximum x and y and a walkable flag. The tests start
 * with points and segments, go on to paths built from such segments, and end with the corners and
 * nearest points that the paths turn on. Most of them use the same field with a barn cut out of
 * it, while the others lay out small grounds of their own.
 */
#include <gtest/gtest.h>

#include "engine/navigation/WalkableArea.h"

using namespace engine;

namespace {

// A 20 × 20 field with a 6 × 6 barn in the middle.
WalkableArea FieldWithBarn() { return WalkableArea({{-10, -10, 10, 10, true}, {-3, -3, 3, 3, false}}); }

// Sums the legs between neighbouring points. Starting at 1 gives 0 for an empty list or a single
// point.
float Length(const std::vector<Vector2>& points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Vector2::Distance(points[i - 1], points[i]);
    return length;
}

bool Near(Vector2 a, Vector2 b, float tolerance = 1e-3f) { return Vector2::Distance(a, b) < tolerance; }

// Both kinds of edge count as ground, so a path may touch the barn's wall or the field's border.
TEST(WalkableAreaTest, ContainsTheGroundAndNotTheObstacles) {
    WalkableArea area = FieldWithBarn();
    struct Case {
        Vector2 p;
        bool inside;
    };
    for (const Case c : {Case{{0, 0}, false}, Case{{-9, 9}, true}, Case{{10, 10}, true},  // ground edges are walkable
                         Case{{10.5f, 0}, false}, Case{{3, 0}, true},                     // obstacle edges too
                         Case{{2.9f, 0}, false}, Case{{-5, -5}, true}}) {
        SCOPED_TRACE(std::to_string(c.p.x) + "," + std::to_string(c.p.y));
        EXPECT_EQ(area.Contains(c.p), c.inside);
    }
    // An area without rectangles has no ground at all.
    EXPECT_FALSE(WalkableArea().Contains({0, 0}));
}

TEST(WalkableAreaTest, SegmentsMustStayOnTheGround) {
    WalkableArea area = FieldWithBarn();
    struct Case {
        Vector2 a, b;
        bool inside;
    };
    for (const Case c : {
             Case{{-8, -8}, {8, -8}, true},    // below the barn
             Case{{-8, 0}, {8, 0}, false},     // through the barn
             Case{{-3, -3}, {3, -3}, true},    // along the barn's wall
             Case{{-3, -3}, {3, 3}, false},    // across the barn's floor
             Case{{-8, -8}, {12, -8}, false},  // off the field
             Case{{-3, 3}, {-3, 3}, true},     // a point on the wall
         }) {
        EXPECT_EQ(area.SegmentInside(c.a, c.b), c.inside)
            << "(" << c.a.x << "," << c.a.y << ")-(" << c.b.x << "," << c.b.y << ")";
    }
    // Two touching rectangles make one ground; a gap between them does not.
    WalkableArea joined({{0, 0, 5, 5, true}, {5, 0, 10, 5, true}});
    // The segment crosses the shared edge x = 5 at y = 2.5, so neither rectangle holds it alone
    // and the two must be joined along that edge.
    EXPECT_TRUE(joined.SegmentInside({1, 1}, {9, 4}));
    WalkableArea apart({{0, 0, 5, 5, true}, {5.5f, 0, 10, 5, true}});
    // Both ends are on ground here, but the strip from x = 5 to 5.5 belongs to neither rectangle.
    EXPECT_FALSE(apart.SegmentInside({1, 1}, {9, 4}));
}

TEST(WalkableAreaTest, AStraightLineIsTakenWhenItStaysOnTheGround) {
    // The line climbs from y = -8 to -6 and so stays below the barn, whose lower wall is at y =
    // -3. The path is then just its start and its end.
    WalkableArea::Path path = FieldWithBarn().FindPath({-8, -8}, {8, -6});
    EXPECT_EQ(path.result, WalkableArea::Result::Complete);
    ASSERT_EQ(path.points.size(), 2u);
    EXPECT_TRUE(Near(path.points[1], {8, -6}));
}

TEST(WalkableAreaTest, PathsGoAroundObstaclesByTheirCorners) {
    WalkableArea area = FieldWithBarn();
    WalkableArea::Path path = area.FindPath({-8, 0}, {8, 0});
    EXPECT_EQ(path.result, WalkableArea::Result::Complete);
    // Around the barn: past two of its corners, 2 × (√(5² + 3²) + 3) long.
    ASSERT_EQ(path.points.size(), 4u);
    // Each slanted leg is √34, about 5.83, and the wall between the two corners is 6 long, which
    // makes about 17.66.
    EXPECT_NEAR(Length(path.points), 2.0f * (std::sqrt(34.0f) + 3.0f), 1e-3f);
    // Start and end lie level with the barn's centre, so both ways round are equally long and
    // either one is accepted.
    EXPECT_TRUE(Near(path.points[1], {-3, -3}) || Near(path.points[1], {-3, 3}));
    // The middle leg runs along the barn's wall, so this holds only because walls count as ground.
    for (std::size_t i = 1; i < path.points.size(); ++i)
        EXPECT_TRUE(area.SegmentInside(path.points[i - 1], path.points[i]));
}

TEST(WalkableAreaTest, PathsTurnAtTheInnerCornerOfAnLShape) {
    // A corridor going right, then up.
    WalkableArea area({{0, 0, 10, 2, true}, {8, 0, 10, 10, true}});
    WalkableArea::Path path = area.FindPath({1, 1}, {9, 9});
    EXPECT_EQ(path.result, WalkableArea::Result::Complete);
    ASSERT_EQ(path.points.size(), 3u);
    // The corridors meet in an inner corner at (8, 2), and the shortest path bends exactly there.
    EXPECT_TRUE(Near(path.points[1], {8, 2}));
}

TEST(WalkableAreaTest, RoomsJoinedByADoorAreCrossedThroughIt) {
    // Two rooms and a short corridor between them at mid height.
    WalkableArea area({{0, 0, 10, 10, true}, {10, 4, 12, 6, true}, {12, 0, 22, 10, true}});
    // Both ends are at y = 9, above the door's upper side at y = 6, so the path touches the two
    // upper corners of the corridor.
    WalkableArea::Path path = area.FindPath({1, 9}, {21, 9});
    EXPECT_EQ(path.result, WalkableArea::Result::Complete);
    ASSERT_EQ(path.points.size(), 4u);
    EXPECT_TRUE(Near(path.points[1], {10, 6}));
    EXPECT_TRUE(Near(path.points[2], {12, 6}));
    // Each room is crossed by 9 sideways and 3 down or up, √90 or about 9.49, and the corridor
    // adds 2.
    EXPECT_NEAR(Length(path.points), 2.0f * std::sqrt(81.0f + 9.0f) + 2.0f, 1e-3f);
}

TEST(WalkableAreaTest, DestinationsOffTheGroundGivePartialPaths) {
    WalkableArea area = FieldWithBarn();
    struct Case {
        Vector2 to;
        Vector2 end;
    };
    // Each case pairs a destination with the ground point nearest to it. (15, -5) is moved back to
    // the border, and (20, 20) to the field's corner. (0, 0.5) inside the barn is 2.5 from the
    // upper wall but 3 or more from the others, so it ends at (0, 3).
    for (const Case c : {Case{{15, -5}, {10, -5}}, Case{{0, 0.5f}, {0, 3}}, Case{{20, 20}, {10, 10}}}) {
        SCOPED_TRACE(std::to_string(c.to.x) + "," + std::to_string(c.to.y));
        WalkableArea::Path path = area.FindPath({-8, 8}, c.to);
        EXPECT_EQ(path.result, WalkableArea::Result::Partial);
        ASSERT_FALSE(path.points.empty());
        EXPECT_TRUE(Near(path.points.back(), c.end));
    }
}

TEST(WalkableAreaTest, ADestinationOnOtherGroundEndsAtTheNearestReachablePoint) {
    WalkableArea islands({{0, 0, 4, 4, true}, {10, 0, 14, 4, true}});
    WalkableArea::Path path = islands.FindPath({1, 1}, {12, 2});
    EXPECT_EQ(path.result, WalkableArea::Result::Partial);
    ASSERT_FALSE(path.points.empty());
    // The goal is itself on ground, but on the second island. The path ends at the point of the
    // first island closest to it, straight across the gap at (4, 2).
    EXPECT_TRUE(Near(path.points.back(), {4, 2}));
}

TEST(WalkableAreaTest, OnlyPointsOnTheEdgeOfTheGroundAreCorners) {
    // A plus sign of two overlapping bars: the crossings inside are no corners, the
    // four inner bends are.
    WalkableArea plus({{-10, -1, 10, 1, true}, {-1, -10, 1, 10, true}});
    for (Vector2 bend : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{-1, 1}, Vector2{1, 1}}) {
        bool found = false;
        for (Vector2 c : plus.corners()) found = found || Near(c, bend);
        EXPECT_TRUE(found) << bend.x << "," << bend.y;
    }
    // The bars cross in the square from -1 to 1. The bound of 0.9 leaves out the four bends at its
    // corners, so whatever is found nearer the centre would be a false corner.
    for (Vector2 c : plus.corners()) EXPECT_FALSE(std::fabs(c.x) < 0.9f && std::fabs(c.y) < 0.9f);
    // Two overlapping squares: a corner of each lies inside the other and is dropped.
    WalkableArea overlap({{0, 0, 10, 10, true}, {5, 5, 15, 15, true}});
    for (Vector2 c : overlap.corners()) {
        EXPECT_FALSE(Near(c, {10, 10}));
        EXPECT_FALSE(Near(c, {5, 5}));
    }
    EXPECT_EQ(overlap.corners().size(), 8u);  // six outer corners and two bends
    // The straight line from the left arm to the upper arm leaves the plus, so the path has to
    // turn at the bend between them.
    WalkableArea::Path path = plus.FindPath({-9, 0}, {0, 9});
    EXPECT_EQ(path.result, WalkableArea::Result::Complete);
    ASSERT_EQ(path.points.size(), 3u);
    EXPECT_TRUE(Near(path.points[1], {-1, 1}));
}

TEST(WalkableAreaTest, AStartOffTheGroundHasNoPath) {
    // (0, 0) is inside the barn. A bad start gives no points at all, whereas a bad destination
    // still gives a partial path.
    WalkableArea::Path path = FieldWithBarn().FindPath({0, 0}, {8, 8});
    EXPECT_EQ(path.result, WalkableArea::Result::Invalid);
    EXPECT_TRUE(path.points.empty());
}

TEST(WalkableAreaTest, ClosestPointLeavesObstaclesByTheNearestWall) {
    WalkableArea area = FieldWithBarn();
    // The point is 1 away from the right wall and 2.5 from the upper one, so it moves in x and
    // keeps its y.
    auto p = area.ClosestPoint({2, 0.5f});
    ASSERT_TRUE(p);
    EXPECT_TRUE(Near(*p, {3, 0.5f}));
    EXPECT_FALSE(WalkableArea().ClosestPoint({0, 0}));
}

}  // namespace
