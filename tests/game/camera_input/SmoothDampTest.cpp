/*
 * Checks the easing function that the caller steps once per frame. The velocity is passed by
 * reference and carries the motion from one call to the next, so each eased value needs its own
 * variable, kept between calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/VectorChecks.h"
#include "game/camera_input/SmoothDamp.h"

namespace game {
namespace {

TEST(SmoothDampTest, ArrivesWithoutOvershootInEitherDirection) {
    struct Case {
        float from, to, smoothTime;
    };
    for (const Case c : {Case{20, 10, 0.05f}, Case{10, 20, 0.05f}, Case{-5, 5, 0.1f}, Case{0, -3, 0.1f}}) {
        float value = c.from, velocity = 0;
        for (int i = 0; i < 200; ++i) {
            const float next = SmoothDamp(value, c.to, velocity, c.smoothTime, 0.02f);
            // Every step moves towards the target and never past it.
            EXPECT_LE(std::fabs(next - c.to), std::fabs(value - c.to) + 1e-6f) << c.from << "->" << c.to;
            // The product turns negative once the value has passed the target. From 20 to 10, a
            // step to 9 would give (9 - 10) × (20 - 10) = -10 and fail.
            EXPECT_GE((next - c.to) * (c.from - c.to), -1e-6f) << c.from << "->" << c.to;
            value = next;
        }
        EXPECT_NEAR(value, c.to, 1e-4f);
    }
}

TEST(SmoothDampTest, SmoothTimeSetsThePace) {
    // A critically damped spring covers most of the way within a few smooth times.
    float quick = 0, slow = 0, vq = 0, vs = 0;
    // Five steps of 0.02 make 0.1 seconds: two smooth times for quick, but only one for slow.
    for (int i = 0; i < 5; ++i) {
        quick = SmoothDamp(quick, 1, vq, 0.05f, 0.02f);
        slow = SmoothDamp(slow, 1, vs, 0.1f, 0.02f);
    }
    EXPECT_GT(quick, slow);
    EXPECT_GT(quick, 0.7f);
    EXPECT_LT(slow, 0.7f);
}

TEST(SmoothDampTest, FrameWithoutTimeChangesNothing) {
    float velocity = 3;
    EXPECT_EQ(SmoothDamp(4, 10, velocity, 0.1f, 0), 4);
    EXPECT_EQ(velocity, 3);
}

TEST(SmoothDampTest, EachCoordinateOfAPositionEasesOnItsOwn) {
    engine::Vector3 value{0, 5, -5}, velocity;
    for (int i = 0; i < 100; ++i) value = SmoothDamp(value, {10, 5, 5}, velocity, 0.1f, 0.02f);
    EXPECT_TRUE(engine::test::Near(value, {10, 5, 5}, 1e-3f));
    // This coordinate starts on its target, so the movement of the other two must give it no
    // speed.
    EXPECT_EQ(velocity.y, 0);
}

}  // namespace
}  // namespace game
