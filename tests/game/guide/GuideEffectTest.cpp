/*
 * Checks the guide finger: when it shows, where it stands and how it moves. A SpinGuideInfoManager
 * holds the current step and its target, and the effect reads both in OnUpdate to place the finger
 * or hide it. The tests change the target's answers or the step between frames, or call the finger
 * methods directly and step only the engine. The finger's pool has to be registered before an
 * effect is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "game/guide/GuideEffect.h"
#include "game/guide/SpinGuideInfoManager.h"
#include "game/util/NodePoolManager.h"
#include "game/util/PoolTestSupport.h"

namespace game {
namespace {

using engine::Node;
using engine::Vector3;

// Never completes a step and never holds one back, so the step changes only when a test completes
// it and moves on itself.
class AlwaysGoOn : public IGuideChangeInfoInterface<SpinGuideType> {
public:
    bool CheckGuideComplete(SpinGuideType) const override { return false; }
    bool IsCanEnterNextGuideType(SpinGuideType) const override { return true; }
};

/// A target whose answers the test sets: willing or not, where to press, how to move.
class Target : public IGuideInterface<SpinGuideType>,
               public IGuidePressInterface<SpinGuideType>,
               public IGuideMoveInterface<SpinGuideType> {
public:
    bool CanShowGuide(SpinGuideType) override { return willing; }
    void GetStartPos(SpinGuideType, Vector3& position) override { position = press; }
    void GetMoveInfo(SpinGuideType, Vector3& start, Vector3& end, float& time) override {
        start = {0, 0, 0};
        end = {100, 0, 0};
        time = 1.0f;
    }
    bool willing = true;
    // Read again while the step is shown, so a test moves the finger by assigning a new point.
    Vector3 press{40, 30, 0};
};

// The finger over a parent without a canvas, where a screen point maps to the same
// local point, driven frame by frame as its host window drives it.
class GuideEffectTest : public test::PoolTest {
protected:
    // The tests expect a finger as soon as the effect is constructed, so the pool is filled here,
    // ahead of them.
    GuideEffectTest() {
        NodePoolManager::Instance()->AddNodePool(PoolType::Finger, MakeLiveTemplate("Finger"), 4);
        parent = Node::Create("Host");
    }
    // The effect updates first and the engine steps after it, so a movement begun in the update
    // already advances within the same frame.
    void Frame() {
        effect->OnUpdate();
        engine->Step(0.1f);
    }
    bool Shown() const { return effect->finger->activeInHierarchy(); }
    Vector3 At() const { return effect->finger->localPosition(); }

    // Declaration order matters: guide keeps a pointer to conditions, and effect one to guide.
    // Members are destroyed in reverse, so the effect goes first, while the guide and the target
    // still exist.
    AlwaysGoOn conditions;
    SpinGuideInfoManager guide{&conditions};
    Target target;
    Node* parent = nullptr;
    std::unique_ptr<GuideEffect<SpinGuideType>> effect;
};

TEST_F(GuideEffectTest, TheFingerIsHiddenAtHalfScaleUntilItsStepHasAWillingTarget) {
    effect = std::make_unique<GuideEffect<SpinGuideType>>(&guide, parent);
    ASSERT_NE(effect->finger, nullptr);
    EXPECT_EQ(effect->finger->parent(), parent);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(effect->finger->localScale().x, 0.5f);
    Frame();
    EXPECT_FALSE(Shown());  // no target registered yet
    guide.SetGuideInterfaceInfo(SpinGuideType::StartTurn, &target);
    Frame();
    Frame();
    ASSERT_TRUE(Shown());
    EXPECT_NEAR(At().x, 40, 0.01f);
    EXPECT_NEAR(At().y, 30, 0.01f);
}

TEST_F(GuideEffectTest, ThePressFollowsAMovingPointAndHidesWhileTheTargetRefuses) {
    guide.SetGuideInterfaceInfo(SpinGuideType::StartTurn, &target);
    effect = std::make_unique<GuideEffect<SpinGuideType>>(&guide, parent);
    Frame();
    Frame();
    // The step is already showing, so a single frame is enough to carry the finger to the new
    // point.
    target.press = {200, 150, 0};
    Frame();
    EXPECT_NEAR(At().x, 200, 0.01f);
    EXPECT_NEAR(At().y, 150, 0.01f);
    target.willing = false;
    Frame();
    EXPECT_FALSE(Shown());
    // While the target refuses, the effect falls back to Init. Once the target is willing again
    // the finger appears at the point given then, x = 10, and not at the old 200.
    EXPECT_EQ(effect->currentType, SpinGuideType::Init);
    target.willing = true;
    target.press = {10, 20, 0};
    Frame();
    Frame();
    ASSERT_TRUE(Shown());
    EXPECT_NEAR(At().x, 10, 0.01f);
}

TEST_F(GuideEffectTest, ACompleteStepAndTheEndStepHideTheFinger) {
    guide.SetGuideInterfaceInfo(SpinGuideType::StartTurn, &target);
    effect = std::make_unique<GuideEffect<SpinGuideType>>(&guide, parent);
    Frame();
    Frame();
    ASSERT_TRUE(Shown());
    guide.CompleteGuide(SpinGuideType::StartTurn);
    Frame();
    EXPECT_FALSE(Shown());
    // Moves the guide from the finished StartTurn to End, which must not bring the finger back.
    guide.SetNextGuide();
    Frame();
    EXPECT_FALSE(Shown());
}

TEST_F(GuideEffectTest, AMoveSlidesAtItsSpeedAndStartsAgainOrTurnsRound) {
    guide.SetGuideInterfaceInfo(SpinGuideType::StartTurn, &target);
    effect = std::make_unique<GuideEffect<SpinGuideType>>(&guide, parent);
    effect->FingerGuideMove({0, 0, 0}, {100, 0, 0}, 1.0f);
    ASSERT_TRUE(Shown());
    EXPECT_NEAR(At().x, 0, 0.01f);
    // 100 units in one second: 10 a frame of 0.1 s, never past the end, then back to the start.
    float farthest = 0;
    bool wrapped = false;
    // 14 frames are 1.4 s, longer than the slide of 1 s, so the return to the start has to fall
    // inside the loop.
    for (int i = 0; i < 14; ++i) {
        const float before = At().x;
        engine->Step(0.1f);
        farthest = std::max(farthest, At().x);
        // A smaller x marks the jump back to the start. That frame is left out of the check for 10
        // units a frame.
        if (At().x < before) wrapped = true;
        else EXPECT_NEAR(At().x - before, 10, 0.5f) << i;
    }
    EXPECT_LE(farthest, 100.001f);
    EXPECT_TRUE(wrapped);

    effect->FingerGuideMoveRepeating({0, 0, 0}, {100, 0, 0}, 1.0f);
    // Ten frames bring the finger to 100. Three more take it back 30 units to 70; a move that
    // started again would be near 30 instead.
    for (int i = 0; i < 10; ++i) engine->Step(0.1f);
    EXPECT_NEAR(At().x, 100, 0.5f);
    for (int i = 0; i < 3; ++i) engine->Step(0.1f);
    EXPECT_NEAR(At().x, 70, 0.5f);  // on its way back
    effect->HideFinger();
    EXPECT_FALSE(Shown());
}

TEST_F(GuideEffectTest, AWorldPressPutsTheFingerOnTheWorldPointAndStopsAMove) {
    guide.SetGuideInterfaceInfo(SpinGuideType::StartTurn, &target);
    effect = std::make_unique<GuideEffect<SpinGuideType>>(&guide, parent);
    effect->FingerGuideMove({0, 0, 0}, {100, 0, 0}, 1.0f);
    effect->FingerWorldGuidePress({5, 6, 7});
    ASSERT_TRUE(Shown());
    // Had the earlier move kept running, three frames would have carried the finger off the
    // pressed point.
    for (int i = 0; i < 3; ++i) engine->Step(0.1f);
    // Reads the world position, whereas At() gives the position relative to the parent.
    const Vector3 world = effect->finger->position();
    EXPECT_NEAR(world.x, 5, 0.01f);
    EXPECT_NEAR(world.y, 6, 0.01f);
    EXPECT_NEAR(world.z, 7, 0.01f);
}

}  // namespace
}  // namespace game
