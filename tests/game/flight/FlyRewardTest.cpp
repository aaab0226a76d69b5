/*
 * Pins the numbers behind a reward's flight: the points of its path, the random swing that bends
 * it, and the choice of its next resting point. The component sits on a bare node, and a scripted
 * source replaces the engine's random draws, so every expected coordinate is exact.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Node.h"
#include "game/flight/FlyReward.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

class FlyRewardTest : public test::GameTest {
protected:
    FlyRewardTest() { flyer = engine::Node::Create("flyReward")->AddComponent<FlyReward>(); }
    /// Every draw answers `draw`.
    void Draw(int draw) {
        // A draw past the end of the asked span becomes its last value, so one fixed number stays
        // valid for spans of different sizes.
        engine->random().SetSource([draw](int span) { return draw < span ? draw : span - 1; });
    }
    FlyReward* flyer = nullptr;
};

TEST_F(FlyRewardTest, ThePathRunsEvenlyAcrossSwingingUpAndDownAndEndsOnTheTarget) {
    Draw(0);  // every swing at its smallest: +0.5 on odd points, -0.5 on even ones
    const std::vector<engine::Vector3> path = flyer->GetMovePath({200, 30, -200}, {-200, 300, -200}, 5);
    ASSERT_EQ(path.size(), 5u);
    EXPECT_FLOAT_EQ(path[0].x, 200);
    EXPECT_FLOAT_EQ(path[0].y, 36);  // 1.2 × start y
    // Each swing is taken from the raised start height of 36, not from the point before it, so the
    // heights do not drift. Index 0 is not read by the loop.
    const float ys[] = {36, 36.5f, 35.5f, 36.5f};
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The step is the distance of 400 over the 5 points, 80, which gives x 120, 40 and -40;
        // the last leg then covers 160 to land on -200.
        EXPECT_FLOAT_EQ(path[static_cast<std::size_t>(i)].x, 200 - 80.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(path[static_cast<std::size_t>(i)].y, ys[i]);
        EXPECT_FLOAT_EQ(path[static_cast<std::size_t>(i)].z, FlyReward::PosZ);
    }
    EXPECT_FLOAT_EQ(path[4].x, -200);
    EXPECT_FLOAT_EQ(path[4].y, 300);
}

TEST_F(FlyRewardTest, TheSwingIsBetweenHalfAndOneAndAHalfUpOnOddPointsAndDownOnEvenOnes) {
    for (int draw : {0, 1 << 23, (1 << 24) - 1}) {
        SCOPED_TRACE(draw);
        Draw(draw);
        const float up = FlyReward::GetRamdomLength(1);
        const float down = FlyReward::GetRamdomLength(2);
        EXPECT_GE(up, 0.5f);
        EXPECT_LE(up, 1.5f);
        EXPECT_FLOAT_EQ(down, -up);
    }
    // Half of the 1 << 24 range lands in the middle: 0.5 + 0.5 = 1.0.
    Draw(1 << 23);
    EXPECT_FLOAT_EQ(FlyReward::GetRamdomLength(3), 1.0f);
}

TEST_F(FlyRewardTest, ARestingPointIsNeverTheOneTheFlyerAlreadyRestsAt) {
    flyer->posList = {{200, 300, -200}, {0, 0, -200}, {200, -300, -200}};
    flyer->repePos = {200, 300, -200};
    // The first draw asks for the point it rests at, the second for the last one.
    int calls = 0;
    engine->random().SetSource([&calls](int) { return calls++ == 0 ? 0 : 2; });
    flyer->RandomPos();
    EXPECT_FLOAT_EQ(flyer->repePos.y, -300);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace game
