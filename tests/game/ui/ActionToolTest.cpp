/*
 * Checks the timed pulse, shake and move routines of ActionTool by stepping the engine in fixed
 * frames and comparing the target's transform. A routine is started on a host component and runs
 * up to its first wait inside StartRoutine, so the target has already moved once before the next
 * Step. The returned handle tells whether the routine is still running. Reaching the final value
 * and ending are separate moments: the routine ends one frame later.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "game/support/GameTest.h"
#include "game/ui/ActionTool.h"
#include "game/ui/BuiltInCurve.h"

namespace game {
namespace {

using engine::Vector3;

// An empty behaviour, needed only because routines are started on a component. It sits on its own
// node, apart from the target being animated.
class Host : public engine::Behaviour {};

// Frames of an eighth of a second, exact in binary, so phase ends land on a frame.
constexpr float kFrame = 0.125f;

class ActionToolTest : public test::GameTest {
protected:
    ActionToolTest() {
        host = engine::Node::Create(*engine, "Host")->AddComponent<Host>();
        target = engine::Node::Create(*engine, "Target");
        engine->Step(kFrame);  // the routines below start with this frame's time already counted
    }

    // Meaningful only after a test has stored the result of StartRoutine in the handle.
    bool Running() const { return engine->routines().IsRunning(handle); }

    Host* host = nullptr;
    engine::Node* target = nullptr;
    engine::RoutineHandle handle;
};

TEST_F(ActionToolTest, APulseGrowsToTheScaleOverHalfTheTimeAndShrinksBackOverTheOther) {
    handle = host->StartRoutine(ActionTool::ShowScaleOnesAction(target, 1.0f, 2.0f));
    std::vector<float> scales{target->localScale().x};
    for (int i = 0; i < 8; ++i) {
        engine->Step(kFrame);
        scales.push_back(target->localScale().x);
        EXPECT_EQ(target->localScale(), (Vector3{scales.back(), scales.back(), scales.back()}));
    }
    // Each half lasts 0.5 s, or four frames, so the scale changes by 0.125 / 0.5 = 0.25 a frame.
    // The first entry is read before any step, the peak of 2 is the fourth, and the repeated 1 at
    // the end is the frame on which the routine finishes.
    const std::vector<float> expected{1.25f, 1.5f, 1.75f, 2.0f, 1.75f, 1.5f, 1.25f, 1.0f, 1.0f};
    ASSERT_EQ(scales.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(scales[i], expected[i]) << "frame " << i;
    // The second phase is over on the frame after its time is reached.
    EXPECT_FALSE(Running());
}

TEST_F(ActionToolTest, APulseEndsOnTheFrameAfterItsSecondHalf) {
    handle = host->StartRoutine(ActionTool::ShowScaleOnesAction(target, 1.0f, 0.5f));
    // Seven steps plus the advance made at the start give eight frames, exactly 1 s: the scale is
    // back at 1 but the routine has not ended yet.
    for (int i = 0; i < 7; ++i) engine->Step(kFrame);
    EXPECT_TRUE(Running());
    EXPECT_FLOAT_EQ(target->localScale().x, 1.0f);
    engine->Step(kFrame);
    EXPECT_FALSE(Running());
}

TEST_F(ActionToolTest, AShakeOffsetsEveryAxisBySineAboutTheStartAndStopsAfterItsTime) {
    target->SetPosition({1, 2, 3});
    const float amplitude = 0.5f, frequency = 4;
    handle = host->StartRoutine(ActionTool::ShowVibrateAction(target, 0.5f, amplitude, frequency));
    // Starts at one frame, not zero, because the shake has already applied its first offset. The
    // loop checks t = 0.125 to 0.5 and steps after each check, which leaves the node at the offset
    // for 0.625.
    float t = kFrame;
    for (int frame = 0; frame < 4; ++frame) {
        const float a = amplitude * std::sin(t * frequency);
        EXPECT_NEAR(target->position().x, 1 + a, 1e-5f) << "frame " << frame;
        EXPECT_NEAR(target->position().y, 2 + a, 1e-5f);
        EXPECT_NEAR(target->position().z, 3 + a, 1e-5f);
        engine->Step(kFrame);
        t += kFrame;
    }
    // t = 0.5 is not beyond the time yet: one more frame shakes, and the one after ends it.
    EXPECT_TRUE(Running());
    const float last = amplitude * std::sin(0.625f * frequency);
    EXPECT_NEAR(target->position().x, 1 + last, 1e-5f);
    engine->Step(kFrame);
    EXPECT_FALSE(Running());
    EXPECT_NEAR(target->position().x, 1 + last, 1e-5f);  // left at its last offset
}

TEST_F(ActionToolTest, AMoveFollowsItsCurveFromWhereTheNodeStandsAndReportsItsEnd) {
    target->SetPosition({0, 0, 0});
    std::vector<engine::Node*> ended;
    handle = host->StartRoutine(ActionTool::ShowMoveAction(target, 0.5f, {8, 4, 0}, EaseCurve::InQuad,
                                                           [&](engine::Node* n) { ended.push_back(n); }));
    const ICurve& curve = BuiltInCurve::GetCurve(EaseCurve::InQuad);
    for (int frame = 1; frame <= 4; ++frame) {
        // Progress runs 0.25, 0.5, 0.75, 1 over the four checks. On the last the node is already
        // at its goal, yet the end callback must not have fired; the step that follows fires it.
        const float p = curve.Evaluate(frame * kFrame / 0.5f);
        EXPECT_NEAR(target->position().x, 8 * p, 1e-5f) << "frame " << frame;
        EXPECT_NEAR(target->position().y, 4 * p, 1e-5f);
        EXPECT_TRUE(ended.empty());
        engine->Step(kFrame);
    }
    EXPECT_FALSE(Running());
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], target);
    EXPECT_EQ(target->position(), (Vector3{8, 4, 0}));
}

TEST_F(ActionToolTest, AnOvershootingCurveIsClampedToTheEnd) {
    target->SetPosition({0, 0, 0});
    handle = host->StartRoutine(ActionTool::ShowMoveAction(target, 1.0f, {10, 0, 0}, EaseCurve::OutBack));
    float furthest = 0;
    for (int i = 0; i < 10; ++i) {
        furthest = std::max(furthest, target->position().x);
        engine->Step(kFrame);
    }
    // OutBack rises above 1 before settling, so without the clamp the largest x seen would exceed
    // 10.
    EXPECT_FLOAT_EQ(furthest, 10);
    EXPECT_FALSE(Running());
}

TEST_F(ActionToolTest, APausedGameHoldsTheMove) {
    target->SetPosition({0, 0, 0});
    engine->time().timeScale = 0;
    // Replaces the frame time left by the constructor with zero. Otherwise the advance inside
    // StartRoutine would use 0.125 s and already move the node to x = 8 * 0.25 = 2.
    engine->Step(kFrame);
    handle = host->StartRoutine(ActionTool::ShowMoveAction(target, 0.5f, {8, 0, 0}, EaseCurve::Linear));
    for (int i = 0; i < 10; ++i) engine->Step(kFrame);
    EXPECT_EQ(target->position(), (Vector3{0, 0, 0}));
    EXPECT_TRUE(Running());
}

TEST_F(ActionToolTest, ADestroyedNodeEndsTheRoutine) {
    handle = host->StartRoutine(ActionTool::ShowMoveAction(target, 1.0f, {1, 0, 0}, EaseCurve::Linear));
    // Only the target is destroyed and the host lives on, so the routine has to end because its
    // node is gone, not because its owner is.
    engine::Node::Destroy(target);
    engine->Step(kFrame);
    engine->Step(kFrame);
    EXPECT_FALSE(Running());
}

}  // namespace
}  // namespace game
