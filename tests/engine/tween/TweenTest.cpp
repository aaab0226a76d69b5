/*
 * Runs tweens on a real Engine in fixed steps and checks what they do to nodes, values and
 * callbacks. A typical test creates a tween, runs part of its duration, checks the value on the
 * way, then runs the rest and checks the end. Values on the way are compared with a tolerance,
 * while many end values must match exactly. The tests also cover loops, delays, killing, paths,
 * sequences and the TweenManager that holds the active tweens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/log/Log.h"
#include "engine/math/VectorChecks.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"

using namespace engine;
using engine::test::Near;
using engine::test::SameRotation;

namespace {

// Each test gets a fresh engine, one node in it and a sink that collects log messages. The node
// pointer does not own the node, so it must not be used once a test has destroyed the node.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        log = std::make_shared<MemoryLogSink>();
        Log::AddSink(log);
        node = Node::Create(engine, "mover");
    }
    // Sinks are registered through static calls, outside the fixture, so this one has to be taken
    // out again or it would go on collecting after the test.
    void TearDown() override { Log::RemoveSink(log); }
    // Steps of 1/8 s add up exactly, so "at the duration" is exact.
    void Run(float seconds, float dt = 0.125f) {
        // Run(0.5f) makes four steps, at t = 0, 0.125, 0.25 and 0.375. The small margin keeps
        // rounding in t from adding a fifth. A time that is not a multiple of dt is rounded up to
        // whole steps.
        for (float t = 0; t < seconds - 1e-6f; t += dt) engine.Step(dt);
    }

    Engine engine;
    Node* node = nullptr;
    std::shared_ptr<MemoryLogSink> log;
};

TEST_F(TweenTest, MoveReachesItsEndValueExactlyAtTheDuration) {
    node->SetPosition({1, 2, 3});
    Tween t = DOMove(node, {5, -2, 0.3f}, 1.0f).SetEase(Ease::Linear);
    Run(0.5f);
    // Halfway on each axis: (1 + 5) / 2, (2 - 2) / 2 and (3 + 0.3) / 2.
    EXPECT_TRUE(Near(node->position(), {3, 0, 1.65f}));
    EXPECT_TRUE(t.IsPlaying());
    Run(0.5f);
    EXPECT_EQ(node->position(), (Vector3{5, -2, 0.3f}));
    EXPECT_FALSE(t.IsActive());  // auto-killed once complete
}

TEST_F(TweenTest, EasingShapesTheMiddleOfTheTween) {
    struct Case {
        Ease ease;
        float expectedAtHalf;
    };
    // The distance is 10, so each expected value is ten times the eased progress at 0.5. OutBack
    // is past the end by then, which shows that progress is not clamped to 1. Each tween finishes
    // before the next case resets the node.
    for (const Case c :
         {Case{Ease::Linear, 5.0f}, Case{Ease::InQuad, 2.5f}, Case{Ease::OutQuad, 7.5f}, Case{Ease::Unset, 7.5f},
          Case{Ease::InOutQuad, 5.0f}, Case{Ease::OutBounce, 7.65625f}, Case{Ease::OutBack, 10.876975f}}) {
        SCOPED_TRACE(EnumName(c.ease));
        node->SetLocalPosition({});
        DOLocalMoveX(node, 10, 1.0f).SetEase(c.ease);
        Run(0.5f);
        EXPECT_NEAR(node->localPosition().x, c.expectedAtHalf, 1e-4f);
        Run(0.5f);
        EXPECT_EQ(node->localPosition().x, 10.0f);
    }
}

TEST_F(TweenTest, CustomCurveReplacesTheEase) {
    // Halfway the curve gives 0.5 * 0.5 * 0.5 = 0.125, and 0.125 of 8 is 1.
    DOLocalMoveY(node, 8, 1.0f).SetEase([](float t) { return t * t * t; });
    Run(0.5f);
    EXPECT_NEAR(node->localPosition().y, 1.0f, 1e-5f);
}

TEST_F(TweenTest, OneAxisMoveLeavesTheOtherAxesToOthers) {
    node->SetPosition({1, 0, 1});
    DOMoveY(node, 4, 1.0f).SetEase(Ease::Linear);
    Run(0.5f);
    node->SetPosition({7, node->position().y, 9});  // something else moves x and z meanwhile
    Run(0.5f);
    // A tween that wrote back the whole vector it read at the start would return x and z to 1.
    EXPECT_EQ(node->position(), (Vector3{7, 4, 9}));
}

TEST_F(TweenTest, CallbacksRunInOrderAndCompleteRunsOnce) {
    std::vector<std::string> calls;
    int updates = 0;
    DOScale(node, 2.0f, 0.5f)
        .OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] { ++updates; })
        .OnStepComplete([&] { calls.push_back("step"); })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    // The tween needs four frames of 0.125 s, hence four updates. The twelve frames after that
    // must add no calls.
    Run(2.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "step", "complete", "kill"}));
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(node->localScale(), Vector3::one() * 2.0f);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenTheTweenStarts) {
    DOLocalMoveX(node, 10, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_EQ(node->localPosition().x, 0.0f);
    node->SetLocalPosition({4, 0, 0});  // moved before the delay is over
    Run(0.25f);
    Run(0.5f);
    // The start is read as 4 when the delay ends, so halfway to 10 is 7. A start read at creation
    // would give 5.
    EXPECT_NEAR(node->localPosition().x, 7.0f, 1e-5f);
    Run(0.5f);
    EXPECT_EQ(node->localPosition().x, 10.0f);
}

TEST_F(TweenTest, LoopTypesDecideWhereEachCycleStarts) {
    struct Case {
        LoopType type;
        int loops;
        // The position at 1.5 s, in the middle of the second cycle.
        float atOneAndAHalf;
        float atEnd;
        int stepCompletes;
    };
    // The loop count includes the first play. Yoyo runs each second cycle backwards, so two loops
    // end at 0 and three at 10. Incremental starts its second cycle at 10, which gives 15 in the
    // middle and 20 at the end.
    for (const Case c : {Case{LoopType::Restart, 2, 5.0f, 10.0f, 2}, Case{LoopType::Yoyo, 2, 5.0f, 0.0f, 2},
                         Case{LoopType::Incremental, 2, 15.0f, 20.0f, 2}, Case{LoopType::Yoyo, 3, 5.0f, 10.0f, 3}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        node->SetLocalPosition({});
        int steps = 0, completes = 0;
        DOLocalMoveX(node, 10, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        Run(1.5f);
        EXPECT_NEAR(node->localPosition().x, c.atOneAndAHalf, 1e-4f);
        Run(static_cast<float>(c.loops) - 1.5f);
        EXPECT_EQ(node->localPosition().x, c.atEnd);
        // One more second shows that neither counter moves after completion.
        Run(1.0f);
        EXPECT_EQ(steps, c.stepCompletes);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    int completes = 0;
    // The end is the same orientation as the start, so the shortest way would be no turn at all;
    // FastBeyond360 keeps the full turn. At 1.5 s it has done 180 degrees, and at 4.5 s it is 1.5
    // s into the second cycle, so 180 again.
    Tween t = DOLocalRotate(node, {0, 0, 360}, 3.0f, RotateMode::FastBeyond360)
                  .SetEase(Ease::Linear)
                  .SetLoops(-1)
                  .OnComplete([&] { ++completes; });
    Run(1.5f);
    EXPECT_TRUE(SameRotation(node->localRotation(), Quaternion::Euler(0, 0, 180)));
    Run(3.0f);
    EXPECT_TRUE(SameRotation(node->localRotation(), Quaternion::Euler(0, 0, 180)));
    EXPECT_EQ(t.CompletedLoops(), 1);
    Run(30.0f);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(t.IsPlaying());
    t.Complete();  // cannot complete an endless tween
    EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenTest, KillStopsWhereTheTweenIsUnlessAskedToComplete) {
    int completes = 0, kills = 0;
    Tween a =
        DOLocalMoveX(node, 10, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Run(0.5f);
    a.Kill();
    Run(1.0f);
    EXPECT_EQ(node->localPosition().x, 5.0f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(a.IsActive());
    a.Kill();  // a second kill does nothing
    EXPECT_EQ(kills, 1);

    // This one starts from 5, where the killed tween left the node. Kill(true) jumps to the end
    // value and runs OnComplete, which makes the first and only completion counted.
    Tween b = DOLocalMoveX(node, 20, 1.0f).OnComplete([&] { ++completes; });
    Run(0.25f);
    b.Kill(true);
    EXPECT_EQ(node->localPosition().x, 20.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, ATweenDiesQuietlyWithItsNode) {
    int updates = 0, completes = 0, kills = 0;
    Tween t = DOMove(node, {10, 0, 0}, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; }).OnKill([&] {
        ++kills;
    });
    Run(0.25f);
    EXPECT_EQ(updates, 2);
    Node::Destroy(node);
    Run(2.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completes, 0);
    // Losing the node is not the same as Kill: the tween leaves the manager without running OnKill
    // or OnComplete.
    EXPECT_EQ(kills, 0);
    EXPECT_EQ(TweenManager::Of(engine).ActiveCount(), 0u);
}

TEST_F(TweenTest, AValueTweenBoundToATargetDiesWithIt) {
    float alpha = 1;
    Node* group = Node::Create(engine, "group");
    // A tween over a getter and a setter has no node of its own. SetTarget ties its life to the
    // group, so alpha stays at 0.5 once the group is destroyed.
    Tween t =
        DOFade([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 1.0f).SetEase(Ease::Linear).SetTarget(group);
    Run(0.5f);
    EXPECT_NEAR(alpha, 0.5f, 1e-5f);
    Node::Destroy(group);
    Run(1.0f);
    EXPECT_NEAR(alpha, 0.5f, 1e-5f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, IndependentTweensIgnoreTheTimeScale) {
    Node* other = Node::Create(engine, "other");
    DOLocalMoveX(node, 10, 1.0f).SetEase(Ease::Linear);
    DOLocalMoveX(other, 10, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    Run(0.5f);
    EXPECT_EQ(node->localPosition().x, 0.0f);
    EXPECT_NEAR(other->localPosition().x, 5.0f, 1e-5f);
    Time::SetTimeScale(2);
    // At scale 2 these 0.25 s count as 0.5 s for the first tween, which takes it from 0 to 5. The
    // independent one adds only 0.25 s to the 0.5 s it ran while time stood still.
    Run(0.25f);
    EXPECT_NEAR(node->localPosition().x, 5.0f, 1e-5f);
    EXPECT_NEAR(other->localPosition().x, 7.5f, 1e-5f);
}

TEST_F(TweenTest, GotoJumpsAndKeepsPlayingWhenAsked) {
    int completes = 0;
    Tween spin =
        DOLocalRotate(node, {0, 0, 1080}, 3.0f, RotateMode::LocalAxisAdd).SetEase(Ease::Linear).OnComplete([&] {
            ++completes;
        });
    Run(0.5f);
    // The jump leaves exactly one step of 0.125 s to play. The whole spin is 1080 degrees, three
    // full turns, so it ends at the identity rotation.
    spin.Goto(2.875f, true);
    EXPECT_TRUE(spin.IsPlaying());
    EXPECT_NEAR(spin.Elapsed(), 2.875f, 1e-5f);
    Run(0.125f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(SameRotation(node->localRotation(), Quaternion::identity()));

    Tween paused = DOLocalMoveX(node, 8, 1.0f).SetEase(Ease::Linear);
    Run(0.125f);
    // Without the second argument Goto also pauses: the node stays at 4 through the next 0.5 s,
    // and Play then runs the remaining half.
    paused.Goto(0.5f);
    Run(0.5f);
    EXPECT_NEAR(node->localPosition().x, 4.0f, 1e-5f);
    EXPECT_FALSE(paused.IsPlaying());
    paused.Play();
    Run(0.5f);
    EXPECT_EQ(node->localPosition().x, 8.0f);
}

TEST_F(TweenTest, RotateModesReadTheAnglesTheirOwnWay) {
    struct Case {
        RotateMode mode;
        Vector3 start;
        // For Fast and FastBeyond360 this is the rotation to reach. For the two AxisAdd modes it
        // is the amount to turn from the start: 90 about y plus a local 90 about z ends at (0, 90,
        // 90).
        Vector3 end;
        Quaternion atHalf;
        Quaternion atEnd;
    };
    for (const Case c : {
             Case{RotateMode::Fast, {0, 0, 0}, {0, 90, 0}, Quaternion::Euler(0, 45, 0), Quaternion::Euler(0, 90, 0)},
             // The short way from 350° to 10° passes 0°.
             Case{RotateMode::Fast, {0, 350, 0}, {0, 10, 0}, Quaternion::Euler(0, 0, 0), Quaternion::Euler(0, 10, 0)},
             Case{RotateMode::FastBeyond360,
                  {0, 0, 0},
                  {0, 0, 720},
                  Quaternion::Euler(0, 0, 0),
                  Quaternion::Euler(0, 0, 0)},
             Case{RotateMode::LocalAxisAdd,
                  {0, 90, 0},
                  {0, 0, 90},
                  Quaternion::Euler(0, 90, 45),
                  Quaternion::Euler(0, 90, 90)},
             Case{RotateMode::WorldAxisAdd,
                  {0, 0, 0},
                  {0, 180, 0},
                  Quaternion::Euler(0, 90, 0),
                  Quaternion::Euler(0, 180, 0)},
         }) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        node->SetRotation(Quaternion::Euler(c.start));
        DORotate(node, c.end, 1.0f, c.mode).SetEase(Ease::Linear);
        Run(0.5f);
        EXPECT_TRUE(SameRotation(node->rotation(), c.atHalf));
        Run(0.5f);
        EXPECT_TRUE(SameRotation(node->rotation(), c.atEnd));
    }
}

TEST_F(TweenTest, RelativeEndsAreOffsetsFromTheStart) {
    node->SetLocalPosition({2, 2, 2});
    // The end becomes (2, 2, 2) + (1, 0, -1). Read as absolute it would be (1, 0, -1).
    DOLocalMove(node, {1, 0, -1}, 0.5f).SetRelative();
    Run(0.5f);
    EXPECT_EQ(node->localPosition(), (Vector3{3, 2, 1}));
}

TEST_F(TweenTest, PathTweenMovesAtConstantSpeedAlongItsLength) {
    node->SetPosition({0, 0, 0});
    // The node's own position is the first point of the path. The two legs are 10 long each, so 20
    // units in 2 s gives 5 units per half second, with the corner at 1 s.
    Tween t = DOPath(node, {{10, 0, 0}, {10, 0, 10}}, 2.0f).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_TRUE(Near(node->position(), {5, 0, 0}));
    Run(0.5f);
    EXPECT_TRUE(Near(node->position(), {10, 0, 0}));
    Run(0.5f);
    EXPECT_TRUE(Near(node->position(), {10, 0, 5}));
    Run(0.5f);
    EXPECT_EQ(node->position(), (Vector3{10, 0, 10}));
}

TEST_F(TweenTest, CatmullRomPathTweenPassesThroughEveryWaypoint) {
    node->SetLocalPosition({0, 0, -200});
    const std::vector<Vector3> waypoints = {{40, 36, -200}, {80, -20, -200}, {120, 40, -200}, {200, 30, -200}};
    Tween t = DOLocalPath(node, waypoints, 4.0f, PathType::CatmullRom, 10).SetEase(Ease::Linear);
    engine.Step(0.125f);  // started: the path now runs from the start position through the waypoints
    // static_pointer_cast checks nothing at run time, so this relies on the core of a path tween
    // being a PathTweener.
    const TweenPath& path = std::static_pointer_cast<PathTweener>(t.core())->path();
    // The start position is point 0, so waypoint i is point i + 1. The assertion stops the test
    // before those indexes are used on a path of another size.
    ASSERT_EQ(path.points().size(), waypoints.size() + 1);
    EXPECT_EQ(path.points().front(), (Vector3{0, 0, -200}));
    for (std::size_t i = 0; i + 1 < waypoints.size(); ++i) {  // the last one is the end, below
        SCOPED_TRACE(i);
        // PercentageAtPoint is a share of the path's length. With a linear ease it is also the
        // share of time, so multiplying by the 4 s duration gives the moment to jump to.
        t.Goto(path.PercentageAtPoint(i + 1) * 4.0f);
        EXPECT_TRUE(Near(node->localPosition(), waypoints[i], 1e-3f));
    }
    EXPECT_TRUE(t.IsActive());
    // Between the points it bends: the curve is not the straight chord.
    Vector3 chordMiddle = (waypoints[0] + waypoints[1]) * 0.5f;
    // The whole part of the parameter is the point index: 1.5 lies between points 1 and 2, which
    // are waypoints 0 and 1, and 2.0 is waypoint 1 itself.
    EXPECT_GT(Vector3::Distance(path.PointAtParameter(1.5f), chordMiddle), 1.0f);
    EXPECT_EQ(path.PointAtParameter(2.0f), waypoints[1]);
    // Each Goto above left the tween paused, so it would not move on without this.
    t.Play();
    Run(4.0f);
    EXPECT_EQ(node->localPosition(), waypoints.back());
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, EasedPathTweensCoverEqualLengthsInEqualEasedTimes) {
    node->SetPosition({0, 0, 0});
    DOPath(node, {{4, 0, 0}, {8, 0, 0}}, 2.0f, PathType::CatmullRom).SetEase(Ease::InOutQuad);
    Run(0.5f);  // InOutQuad at a quarter: 1/8 of the length
    EXPECT_TRUE(Near(node->position(), {1, 0, 0}, 1e-3f));
    Run(0.5f);
    // At half the time InOutQuad gives 0.5, and half of the 8 units is 4.
    EXPECT_TRUE(Near(node->position(), {4, 0, 0}, 1e-3f));
}

TEST_F(TweenTest, SequencePlaysItsPartsInTurnFromWhereTheLastEnded) {
    // The farm building drop: fall, bounce up, land, and callbacks in between.
    const Vector3 p{3, 0, 4};
    node->SetPosition(p + Vector3{0, 10, 0});
    std::vector<std::string> calls;
    Sequence s = DOTween::Sequence();
    // Each part reads its start value when its turn comes. The first DOMoveY is created while the
    // node is still 10 above p, yet it rises from p.y, where the fall ended. Callbacks take no
    // time, so the duration is 0.25 + 0.125 + 0.125 = 0.5.
    s.Append(DOMove(node, p, 0.25f).SetEase(Ease::Linear))
        .Append(DOMoveY(node, p.y + 0.5f, 0.125f).SetEase(Ease::Linear))
        .AppendCallback([&] { calls.push_back("smoke"); })
        .Append(DOMoveY(node, p.y, 0.125f).SetEase(Ease::Linear))
        .AppendCallback([&] { calls.push_back("landed"); });
    s.OnComplete([&] { calls.push_back("complete"); });
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    Run(0.125f);
    EXPECT_TRUE(Near(node->position(), p + Vector3{0, 5, 0}));
    Run(0.125f);
    EXPECT_TRUE(Near(node->position(), p));
    Run(0.125f);
    EXPECT_TRUE(Near(node->position(), p + Vector3{0, 0.5f, 0}));
    EXPECT_EQ(calls, (std::vector<std::string>{"smoke"}));
    Run(0.125f);
    EXPECT_TRUE(Near(node->position(), p));
    // The callback at the very end still runs, and runs before the sequence's own OnComplete.
    EXPECT_EQ(calls, (std::vector<std::string>{"smoke", "landed", "complete"}));
    Run(1.0f);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceJoinRunsTweensSideBySideAndRefusesLateEdits) {
    Node* other = Node::Create(engine, "other");
    Sequence s = DOTween::Sequence();
    // Join starts its tween together with the part appended before it. Had it been appended, the
    // other node would still be at 0 after 0.25 s.
    s.Append(DOLocalMoveX(node, 4, 0.5f).SetEase(Ease::Linear)).Join(DOLocalMoveX(other, 8, 0.5f).SetEase(Ease::Linear));
    Run(0.25f);
    EXPECT_NEAR(node->localPosition().x, 2.0f, 1e-5f);
    EXPECT_NEAR(other->localPosition().x, 4.0f, 1e-5f);
    // The sequence is already playing, so the edit is refused with a warning. It still ends at 0.5
    // s; with the interval added it would be active for another second.
    s.AppendInterval(1.0f);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Sequence.AppendInterval"));
    Run(0.25f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsPartsAndCallbacks) {
    int calls = 0;
    Sequence s = DOTween::Sequence();
    s.Append(DOLocalMoveX(node, 2, 0.25f).SetEase(Ease::Linear)).AppendCallback([&] { ++calls; });
    s.SetLoops(3);
    // One play lasts 0.25 s, so this is halfway through the second. The part goes again from 0 to
    // 2, and the callback has run once, at the end of the first play.
    Run(0.375f);
    EXPECT_NEAR(node->localPosition().x, 1.0f, 1e-5f);  // halfway through the second play
    EXPECT_EQ(calls, 1);
    Run(0.375f);
    EXPECT_EQ(node->localPosition().x, 2.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, KillingASequenceStopsItsParts) {
    Sequence s = DOTween::Sequence();
    Tween part = DOLocalMoveX(node, 4, 1.0f).SetEase(Ease::Linear);
    s.Append(part);
    Run(0.5f);
    s.Kill();
    Run(1.0f);
    EXPECT_NEAR(node->localPosition().x, 2.0f, 1e-5f);
    // The part belongs to the sequence, so its own handle goes inactive as well.
    EXPECT_FALSE(part.IsActive());
}

TEST_F(TweenTest, ATweenCreatedInACompletionCallbackStartsOnTheNextFrame) {
    Tween second;
    DOLocalMoveX(node, 1, 0.25f).SetEase(Ease::Linear).OnComplete([&] {
        second = DOLocalMoveY(node, 1, 0.25f).SetEase(Ease::Linear);
    });
    Run(0.25f);
    // The new tween gets no time from the frame that created it, so y is still 0 here and reaches
    // 0.5 one step later.
    EXPECT_EQ(node->localPosition(), (Vector3{1, 0, 0}));
    Run(0.125f);
    EXPECT_NEAR(node->localPosition().y, 0.5f, 1e-5f);
    Run(0.125f);
    EXPECT_EQ(node->localPosition(), (Vector3{1, 1, 0}));
}

TEST_F(TweenTest, DelayedCallRunsOnceOnUnscaledTime) {
    int calls = 0;
    DOTween::DelayedCall(0.5f, [&] { ++calls; });
    // With the scale at 0 a call on scaled time would never come. The third step brings it to
    // 0.375 s and the fourth to the 0.5 s where it fires.
    Time::SetTimeScale(0);
    Run(0.375f);
    EXPECT_EQ(calls, 0);
    Run(0.125f);
    EXPECT_EQ(calls, 1);
    Run(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, KillByTargetCountsTheTweensOfThatNode) {
    Node* other = Node::Create(engine, "other");
    DOLocalMoveX(node, 1, 1.0f);
    DOScale(node, 2.0f, 1.0f);
    Tween keep = DOLocalMoveX(other, 1, 1.0f);
    Run(0.125f);
    // DOKill returns how many tweens it stopped: the move and the scale of this node. The second
    // call finds none left, and the tween of the other node goes on.
    EXPECT_EQ(DOKill(node), 2);
    EXPECT_EQ(DOKill(node), 0);
    EXPECT_TRUE(keep.IsActive());
    EXPECT_EQ(TweenManager::Of(engine).ActiveCount(), 1u);
}

TEST_F(TweenTest, TheManagerIsOnePersistentNodeThatSurvivesSceneLoads) {
    DOLocalMoveX(node, 1, 1.0f);
    TweenManager* manager = &TweenManager::Of(engine);
    EXPECT_EQ(&TweenManager::Of(engine), manager);
    EXPECT_TRUE(manager->node()->persistent());
    EXPECT_EQ(manager->node()->name(), TweenManager::kNodeName);
    // It lasts 1 s and only 0.5 s are run after the load, so it cannot have ended by completing.
    Tween survivor = DOTween::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
    engine.LoadScene(nullptr);
    Run(0.5f);
    EXPECT_EQ(&TweenManager::Of(engine), manager);
    EXPECT_TRUE(survivor.IsActive());  // no target: lives across the load
}

TEST_F(TweenTest, TweensOfNoNodeAreInertAndSaySo) {
    // The returned handle accepts the chained calls even though there is no tween behind it, so
    // callers need no null check before configuring it.
    Tween t = DOMove(nullptr, {1, 1, 1}, 1.0f).SetEase(Ease::Linear).OnComplete([] {});
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "DOMove: no node"));
    Tween p = DOPath(node, {}, 1.0f);
    EXPECT_FALSE(p.IsActive());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "DOPath: the path has no waypoints"));
    Run(1.0f);
    EXPECT_EQ(node->position(), Vector3::zero());
}

TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstFrame) {
    int completes = 0;
    // Dividing elapsed time by this duration would be a division by zero, so the tween has to go
    // straight to its end value and complete there.
    DOLocalMoveX(node, 3, 0.0f).OnComplete([&] { ++completes; });
    engine.Step(0.125f);
    EXPECT_EQ(node->localPosition().x, 3.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, RestartRewindsAndPlaysAgain) {
    // Without SetAutoKill(false) the tween would be killed on completion, leaving nothing to
    // restart.
    Tween t = DOLocalMoveX(node, 4, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
    Run(1.0f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());
    t.Restart();
    // Restart puts the node back at its start value at once, before any step is run.
    EXPECT_EQ(node->localPosition().x, 0.0f);
    Run(0.5f);
    EXPECT_NEAR(node->localPosition().x, 2.0f, 1e-5f);
}

}  // namespace
