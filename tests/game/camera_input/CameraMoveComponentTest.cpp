/*
 * Drives a camera mover through its public calls, emitted events and simulated touch or wheel
 * input, then checks where the view is heading and where it has arrived. Most checks come in two
 * stages: currentPos and endOrthoSize hold the targets and change at once, while moveNode, the
 * camera and orthographicSize follow over the next engine steps. For that reason a test that reads
 * a final position or size first runs a number of frames. The worlds and the change event write to
 * one shared journal, which lets the tests check the order of hiding and showing across worlds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/math/VectorChecks.h"
#include "game/camera_input/CameraMoveComponent.h"
#include "game/camera_input/CameraRigTest.h"
#include "game/camera_input/FakeWorld.h"
#include "game/camera_input/SolvedNode.h"
#include "game/core/EventManager.h"

namespace game {
namespace {

using engine::Node;
using engine::Vector2;
using engine::Vector3;
using engine::test::Near;
using test::FakeWorld;

// Holds one camera rig and three worlds whose centres lie 200 units apart on x, each 60 wide and
// 100 deep. The constructor only wires them together. Nothing is watched until a test calls Start
// or ChangeLookTarget, so tests can also cover the states before the first setup.
class CameraMoveComponentTest : public test::CameraRigTest {
protected:
    CameraMoveComponentTest() {
        camera = MakeCamera();
        mover = camera->node()->AddComponent<CameraMoveComponent>();
        source.worlds = {&world1, &world2, &world3};
        mover->worldSource = &source;
    }

    /// Looks at world 1 and runs the first setup, as the world root does.
    void Start() {
        // The target must come first, because InitData refuses to run without a world. The journal
        // is cleared last, since choosing the world already writes entries that would otherwise
        // stand in front of those a test expects.
        mover->ChangeLookTarget(&world1);
        mover->InitData();
        journal.clear();
    }

    /// The view's extent on the ground at an orthographic size, for this camera.
    static float ViewWidth(float size) { return 2 * size * kAspect; }
    // A 45° pitch stretches the view's depth on the ground by 1/sin 45° = √2. Size 20 is 40 units
    // high on the screen and so covers about 56.57 units of ground.
    static float ViewDepth(float size) { return 2 * size * kSqrt2; }

    // Declared before the worlds, which are given its address, so it is built before them and
    // destroyed after them.
    std::vector<std::string> journal;
    FakeWorld world1{"world1", {{0, 0, 0}, {0, 1, 0}, 60, 100}, &journal};
    FakeWorld world2{"world2", {{200, 0, 0}, {0, 1, 0}, 60, 100}, &journal};
    // The final false makes this the locked world: it can be watched, but the source does not take
    // it as current.
    FakeWorld world3{"world3", {{400, 0, 0}, {0, 1, 0}, 60, 100}, &journal, false};
    test::FakeWorldSource source;
    engine::Camera* camera = nullptr;
    CameraMoveComponent* mover = nullptr;
};

// The rig is two nested nodes: angleNode stands at the world's centre and moveNode, its child,
// carries the look point as a local position. The camera then sits 30·√2 back along its own
// forward direction, which from the origin is (0, 30, -30) again, so the first frame must not make
// it jump.
TEST_F(CameraMoveComponentTest, FirstSetupBuildsTheRigAtTheWorldsCentre) {
    // Any size other than 20 will do here; it proves that the setup itself assigns the size.
    camera->orthographicSize = 7;
    Start();
    ASSERT_TRUE(mover->isInit);
    EXPECT_EQ(mover->watchType, WatchType::Move);
    EXPECT_EQ(mover->endOrthoSize, 20);
    EXPECT_EQ(camera->orthographicSize, 20);  // at once, not eased
    Node* angle = mover->angleNode.Get();
    Node* move = mover->moveNode.Get();
    ASSERT_NE(angle, nullptr);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(angle->name(), "angleNode");
    EXPECT_EQ(move->name(), "moveNode");
    EXPECT_EQ(move->parent(), angle);
    EXPECT_NE(move->GetComponent<SolvedNode>(), nullptr);
    EXPECT_TRUE(Near(angle->position(), {0, 0, 0}));
    EXPECT_TRUE(Near(move->localPosition(), {0, 0, 0}));
    EXPECT_NEAR(mover->distance, 30 * kSqrt2, 1e-3f);
    EXPECT_NEAR(mover->cameraWatchWidth, ViewWidth(20), 1e-3f);
    EXPECT_NEAR(mover->cameraWatchHeight, ViewDepth(20), 1e-3f);
    Frames(1);
    EXPECT_TRUE(Near(camera->node()->position(), {0, 30, -30}, 1e-3f));
}

// If the camera's 45° pitch reached angleNode, moveNode's local z axis would tilt out of the
// ground and panning would change the height. Only the 30° turn about y may be copied.
TEST_F(CameraMoveComponentTest, AngleNodeTakesOnlyTheCamerasYaw) {
    camera->node()->SetEulerAngles({45, 30, 0});
    Start();
    EXPECT_TRUE(engine::test::SameRotation(mover->angleNode->rotation(), engine::Quaternion::Euler(0, 30, 0)));
}

// The values 15 and (3, 0, 4) differ from what the setup assigns, so a second full run would show
// up as 20 and the centre.
TEST_F(CameraMoveComponentTest, FirstSetupRunsOnce) {
    Start();
    mover->endOrthoSize = 15;
    mover->currentPos = {3, 0, 4};
    mover->InitData();
    EXPECT_EQ(mover->endOrthoSize, 15);
    EXPECT_TRUE(Near(mover->currentPos, {3, 0, 4}));
}

// Having a target is not enough to start the mover. The comparisons are exact because the frames
// must leave the camera alone, not merely bring it back close to where it was.
TEST_F(CameraMoveComponentTest, NothingRunsBeforeTheFirstSetup) {
    mover->ChangeLookTarget(&world1);
    const Vector3 before = camera->node()->position();
    camera->orthographicSize = 7;
    Frames(5);
    EXPECT_EQ(camera->node()->position(), before);
    EXPECT_EQ(camera->orthographicSize, 7);
    EXPECT_EQ(mover->moveNode.Get(), nullptr);
}

// A refused setup must leave isInit false, or the later call would be taken for a repeat and
// skipped.
TEST_F(CameraMoveComponentTest, FirstSetupWithoutAWorldIsRefused) {
    mover->InitData();
    EXPECT_FALSE(mover->isInit);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "InitData needs a camera and a world"));
    mover->ChangeLookTarget(&world1);
    mover->InitData();  // a later call with a world still works
    EXPECT_TRUE(mover->isInit);
}

TEST_F(CameraMoveComponentTest, DragPansTheLookPointByScreenFractions) {
    struct Case {
        const char* name;
        Vector2 from, to;
        Vector3 look;  // moveNode's local position afterwards
    };
    // MoveSpeed 10 units per screen width or height; dragging left or down moves the view
    // right or further in.
    const Case cases[] = {
        {"a full width to the left", {kWidth, 600}, {0, 600}, {10, 0, 0}},
        {"half a width to the right", {200, 600}, {200 + kWidth / 2, 600}, {-5, 0, 0}},
        {"a full height down", {300, kHeight}, {300, 0}, {0, 0, 10}},
        {"a quarter height up", {300, 100}, {300, 100 + kHeight / 4}, {0, 0, -2.5f}},
        {"diagonal", {500, 800}, {500 - kWidth / 5, 800 - kHeight / 10}, {2, 0, 1}},
    };
    // All rows share one mover. The setup inside Start takes effect only in the first round, so
    // the look point is reset by hand and given 60 frames, 1.2 seconds, to settle before the next
    // drag. In the diagonal row the finger moves 150 of 750 pixels left and 133.4 of 1334 down,
    // which gives 0.2 · 10 = 2 in x and 0.1 · 10 = 1 in z.
    for (const Case& c : cases) {
        Start();
        mover->currentPos = {};
        Frames(60);  // back to the centre
        Drag(c.from, c.to);
        EXPECT_TRUE(Near(mover->currentPos, c.look, 1e-3f)) << c.name;
        Frames(60);
        EXPECT_TRUE(Near(mover->moveNode->localPosition(), c.look, 1e-3f)) << c.name;
        // The camera keeps looking at the look point from the same distance.
        EXPECT_TRUE(Near(camera->node()->position(), c.look + Vector3{0, 30, -30}, 1e-3f)) << c.name;
    }
}

TEST_F(CameraMoveComponentTest, DragsAddUpFromWhereTheLastOneLeftTheView) {
    Start();
    Drag({kWidth, 600}, {kWidth / 2, 600});
    // Lets the view arrive at x = 5 before the second drag adds its own 5.
    Frames(60);
    Drag({kWidth, 600}, {kWidth / 2, 600});
    EXPECT_NEAR(mover->currentPos.x, 10, 1e-3f);
}

TEST_F(CameraMoveComponentTest, PanStaysInsideTheWorldsArea) {
    Start();
    // The look point may move by half of what the area has left over beside the view. In x that is
    // (60 - 22.49) / 2, about 18.76, and in z (100 - 56.57) / 2, about 21.72.
    const float halfX = (60 - ViewWidth(20)) / 2;
    const float halfZ = (100 - ViewDepth(20)) / 2;
    struct Case {
        const char* name;
        Vector2 from, to;
        float x, z;
    };
    // Each drag spans five screen widths or heights, which is 50 units unclamped and so well past
    // either limit.
    const Case cases[] = {
        {"far to the right", {kWidth, 600}, {-4 * kWidth, 600}, halfX, 0},
        {"far to the left", {0, 600}, {5 * kWidth, 600}, -halfX, 0},
        {"far in", {300, kHeight}, {300, -4 * kHeight}, 0, halfZ},
        {"far out", {300, 0}, {300, 5 * kHeight}, 0, -halfZ},
    };
    for (const Case& c : cases) {
        mover->currentPos = {};
        Frames(60);
        Drag(c.from, c.to);
        Frames(60);
        EXPECT_NEAR(mover->currentPos.x, c.x, 1e-3f) << c.name;
        EXPECT_NEAR(mover->currentPos.z, c.z, 1e-3f) << c.name;
        // The edge of the view meets the edge of the area, never beyond it.
        const Vector3 look = mover->moveNode->localPosition();
        // Half the view is added to the look point to get the view's edge: 18.76 + 11.24 = 30,
        // exactly half the area's width.
        EXPECT_LE(std::fabs(look.x) + ViewWidth(20) / 2, 30 + 1e-3f) << c.name;
        EXPECT_LE(std::fabs(look.z) + ViewDepth(20) / 2, 50 + 1e-3f) << c.name;
    }
}

TEST_F(CameraMoveComponentTest, ViewWiderThanTheAreaIsCentredSideways) {
    // With a view one unit wider than the area the leftover is -1, so there is no valid range to
    // clamp to and x has to stay at the centre.
    world1.area.Width = ViewWidth(20) - 1;
    Start();
    Drag({kWidth, 600}, {0, 600 - kHeight / 10});
    EXPECT_EQ(mover->currentPos.x, 0);
    EXPECT_NEAR(mover->currentPos.z, 1, 1e-3f);  // depth still pans
    mover->currentPos.x = 4;                     // even a look point set from outside
    // No drag happens here, so this shows that the limit is applied by the frame itself and not
    // only while panning.
    Frames(1);
    EXPECT_EQ(mover->currentPos.x, 0);
}

// The area limits only x and z. A y of 6 set from outside has to survive a frame unchanged.
TEST_F(CameraMoveComponentTest, HeightIsNeverClamped) {
    Start();
    mover->currentPos = {0, 6, 0};
    Frames(1);
    EXPECT_EQ(mover->currentPos.y, 6);
}

TEST_F(CameraMoveComponentTest, ZoomStepsHalfAUnitBetweenWatchAndNormalSize) {
    Start();
    struct Case {
        EventEnum event;
        int times;
        float size;
    };
    // The rows run in sequence on the same mover, each starting from the size the row before it
    // left: 20, 19.5, 10, 10, 12, 20, 20. Reordering them changes the expected sizes.
    const Case cases[] = {
        {EventEnum::EnlargeScreen, 1, 19.5f}, {EventEnum::EnlargeScreen, 19, 10},
        {EventEnum::EnlargeScreen, 1, 10},  // the closest size holds
        {EventEnum::ShrinkScreen, 4, 12},     {EventEnum::ShrinkScreen, 16, 20},
        {EventEnum::ShrinkScreen, 1, 20},  // the widest size holds
    };
    for (const Case& c : cases) {
        for (int i = 0; i < c.times; ++i) EventManager::Instance().EmitEvent(c.event);
        EXPECT_FLOAT_EQ(mover->endOrthoSize, c.size) << EventEnumName(c.event) << " x" << c.times;
    }
}

// The way from 20 to 10 takes 20 steps of 0.5. Frame 3, for example, expects 18.5, and the 21st
// frame checks that the size stops at 10.
TEST_F(CameraMoveComponentTest, TwentyPinchFramesZoomFromNormalToWatchSize) {
    Start();
    Vector2 a{300, 600}, b{450, 600};
    input->queue().PushTouchDown(0, a);
    input->queue().PushTouchDown(1, b);
    // Both fingers get a frame of their own before they move, so the first pinch frame has a
    // distance of 150 pixels to compare with. Every later frame widens it by 10.
    engine->Step(0.02f);
    for (int frame = 1; frame <= 21; ++frame) {
        a = a - Vector2{5, 0};
        b = b + Vector2{5, 0};
        input->queue().PushTouchMove(0, a);
        input->queue().PushTouchMove(1, b);
        engine->Step(0.02f);
        EXPECT_FLOAT_EQ(mover->endOrthoSize, std::max(10.0f, 20 - 0.5f * frame)) << "pinch frame " << frame;
    }
    input->queue().PushTouchUp(0, a);
    input->queue().PushTouchUp(1, b);
    Frames(30);
    EXPECT_NEAR(camera->orthographicSize, 10, 1e-3f);
    // A closer view is smaller on the ground, so it may pan further.
    EXPECT_NEAR(mover->cameraWatchWidth, ViewWidth(10), 1e-3f);
    // Asks for 50 units again, but the limit is now (60 - 11.24) / 2, about 24.38, instead of the
    // 18.76 that holds at size 20.
    Drag({kWidth, 600}, {-4 * kWidth, 600});
    EXPECT_NEAR(mover->currentPos.x, (60 - ViewWidth(10)) / 2, 1e-3f);
}

TEST_F(CameraMoveComponentTest, WheelZoomsLikeAPinch) {
    TouchScreen::Instance()->inputDevice = TouchScreen::InputDevice::Desktop;
    Start();
    // The target goes 19.5, 19, 19.5, 19, so one notch backwards cancels exactly one notch
    // forwards.
    for (float notch : {1.0f, 1.0f, -1.0f, 1.0f}) {
        input->queue().PushWheel({0, notch});
        engine->Step(0.02f);
    }
    EXPECT_FLOAT_EQ(mover->endOrthoSize, 19);
}

// Easing must approach the target from one side. The size may not grow again between frames nor
// drop below 10 on the way, and it has to arrive within 30 frames.
TEST_F(CameraMoveComponentTest, SizeEasesTowardsItsTarget) {
    Start();
    mover->endOrthoSize = 10;
    float last = camera->orthographicSize;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        EXPECT_LE(camera->orthographicSize, last);
        EXPECT_GE(camera->orthographicSize, 10);
        last = camera->orthographicSize;
    }
    EXPECT_NEAR(camera->orthographicSize, 10, 1e-3f);
}

TEST_F(CameraMoveComponentTest, FocusHoldsTheBuildingJustAboveTheCentre) {
    Start();
    Node* building = Node::Create("Factory_3");
    // The height of 2 must not reach the look point, which stays on the world's ground with y = 0.
    building->SetPosition({10, 2, 20});
    mover->SetWatchType(WatchType::Focus, building);
    EXPECT_EQ(mover->watchType, WatchType::Focus);
    EXPECT_EQ(mover->endOrthoSize, 10);
    // The closest view spans 2·10·√2 in depth on the ground; a tenth of that below.
    const float offset = 2 * 10 * kSqrt2 / 10;
    // The offset is about 2.83, so the look point is (10, 0, 17.17). That lies inside the limits
    // of the closest view, so clamping does not disturb the result.
    EXPECT_TRUE(Near(mover->currentPos, {10, 0, 20 - offset}, 1e-3f));
    Frames(60);
    EXPECT_TRUE(Near(mover->moveNode->position(), {10, 0, 20 - offset}, 1e-3f));
    EXPECT_NEAR(camera->orthographicSize, 10, 1e-3f);
    // The building shows a little above the middle of the screen.
    const Vector3 onScreen = camera->WorldToScreenPoint({10, 0, 20});
    EXPECT_NEAR(onScreen.x, kWidth / 2, 0.5f);
    EXPECT_GT(onScreen.y, kHeight / 2);
}

// currentPos is relative to the watched world's centre, so a building at x = 205 in the world
// centred on 200 gives 5.
TEST_F(CameraMoveComponentTest, FocusInAnotherWorldIsTakenInThatWorldsFrame) {
    Start();
    mover->ChangeLookTarget(&world2);
    Node* building = Node::Create("Lounge");
    building->SetPosition({205, 0, 10});
    mover->SetWatchType(WatchType::Focus, building);
    EXPECT_NEAR(mover->currentPos.x, 5, 1e-3f);
}

// A full-width drag would move the look point by 10 if it counted. It is tried at the focus size
// and again after six zoom steps, 10 + 6 · 0.5 = 13, because zooming out must not silently end the
// focus.
TEST_F(CameraMoveComponentTest, PanIsIgnoredWhileFocusedAndZoomStillWorks) {
    Start();
    Node* building = Node::Create("Factory_1");
    building->SetPosition({5, 0, 5});
    mover->SetWatchType(WatchType::Focus, building);
    const Vector3 focus = mover->currentPos;
    Drag({kWidth, 600}, {0, 600});
    EXPECT_TRUE(Near(mover->currentPos, focus));
    // Pinching out widens the view but keeps the focus.
    for (int i = 0; i < 6; ++i) EventManager::Instance().EmitEvent(EventEnum::ShrinkScreen);
    EXPECT_EQ(mover->endOrthoSize, 13);
    EXPECT_EQ(mover->watchType, WatchType::Focus);
    Drag({kWidth, 600}, {0, 600});
    EXPECT_TRUE(Near(mover->currentPos, focus));
}

// Leaving the focus changes the size but does not send the view back to the centre. The look point
// (-8, 0, 9.17) was chosen to lie within the tighter limits of size 20, about 18.76 and 21.72, so
// that widening the view does not push it.
TEST_F(CameraMoveComponentTest, BackToMoveRestoresTheNormalSizeAndKeepsTheLookPoint) {
    Start();
    Node* building = Node::Create("Factory_2");
    building->SetPosition({-8, 0, 12});
    mover->SetWatchType(WatchType::Focus, building);
    Frames(60);
    const Vector3 focus = mover->currentPos;
    mover->SetWatchType(WatchType::Move, nullptr);
    EXPECT_EQ(mover->watchType, WatchType::Move);
    EXPECT_EQ(mover->endOrthoSize, 20);
    Frames(60);
    EXPECT_NEAR(camera->orthographicSize, 20, 1e-3f);
    EXPECT_TRUE(Near(mover->currentPos, focus, 1e-3f));  // within the area at size 20 as well
    EXPECT_TRUE(Near(mover->moveNode->localPosition(), focus, 1e-3f));
    // Panning works again.
    Drag({kWidth / 2, 600}, {kWidth / 4, 600});
    EXPECT_NEAR(mover->currentPos.x, focus.x + 2.5f, 1e-3f);
}

// A missing node costs only the new look point. The mode and the size still change, and a warning
// is logged.
TEST_F(CameraMoveComponentTest, FocusWithoutANodeKeepsTheLookPoint) {
    Start();
    mover->currentPos = {3, 0, 4};
    mover->SetWatchType(WatchType::Focus, nullptr);
    EXPECT_EQ(mover->watchType, WatchType::Focus);
    EXPECT_EQ(mover->endOrthoSize, 10);
    EXPECT_TRUE(Near(mover->currentPos, {3, 0, 4}));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Focus without a node"));
}

TEST_F(CameraMoveComponentTest, UnknownWatchTypeIsRefused) {
    Start();
    // The value lies outside the enum's known cases. It has to be rejected before anything is
    // assigned, so both the mode and the size keep their values.
    mover->SetWatchType(static_cast<WatchType>(7), nullptr);
    EXPECT_EQ(mover->watchType, WatchType::Move);
    EXPECT_EQ(mover->endOrthoSize, 20);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "unknown watch type 7"));
}

// The given position is in world space. Its x and z are converted to the watched world's frame, so
// 195 becomes -5 in the second world, while its y of 7 or -3 is dropped.
TEST_F(CameraMoveComponentTest, SetWatchPosMovesTheLookPointAndKeepsItsHeight) {
    Start();
    struct Case {
        Vector3 world, local;
    };
    const Case cases[] = {{{-5, 7, 12}, {-5, 0, 12}}, {{4, -3, -9}, {4, 0, -9}}};
    for (const Case& c : cases) {
        mover->SetWatchPos(c.world);
        EXPECT_TRUE(Near(mover->currentPos, c.local, 1e-3f));
    }
    mover->ChangeLookTarget(&world2);
    mover->SetWatchPos({195, 0, 3});
    EXPECT_TRUE(Near(mover->currentPos, {-5, 0, 3}, 1e-3f));
}

// Without a watched world there is no frame to convert the position into, so the look point stays
// at zero and a warning is logged.
TEST_F(CameraMoveComponentTest, SetWatchPosBeforeAnyWorldIsIgnored) {
    mover->SetWatchPos({5, 0, 5});
    EXPECT_TRUE(Near(mover->currentPos, {0, 0, 0}));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "SetWatchPos"));
}

TEST_F(CameraMoveComponentTest, ChangingWorldsShowsOnlyTheWatchedOne) {
    Start();
    std::vector<IWatchWorld*> heard;
    // Registered after Start so that the switch to the first world is not heard. The handler
    // writes to the worlds' own journal, which places the event in order with their calls: it has
    // to come last, when the new world is already showing.
    EventManager::Instance().RegisterEvent(EventEnum::ChangeWatchWorld,
                                           EventHandler<IWatchWorld*>(this, [&](IWatchWorld* w) {
                                               heard.push_back(w);
                                               journal.push_back("ChangeWatchWorld");
                                           }));
    mover->ChangeLookTarget(&world2);
    // Every other world hides before the watched one shows, so characters leaving the
    // old world are back in their pools when the new one takes its own.
    const std::vector<std::string> want = {"world1 scenery off", "world1 hide",       "world3 scenery off",
                                           "world3 hide",        "world2 scenery on", "world2 sky",
                                           "world2 show",        "ChangeWatchWorld"};
    EXPECT_EQ(journal, want);
    EXPECT_EQ(heard, std::vector<IWatchWorld*>{&world2});
    EXPECT_EQ(mover->LookTarget(), &world2);
    EXPECT_EQ(source.current, &world2);
    EXPECT_TRUE(world2.sceneryActive);
    EXPECT_FALSE(world1.sceneryActive);
}

// The source's current world and the mover's target are separate. Watching the locked third world
// moves the target but leaves the second world current.
TEST_F(CameraMoveComponentTest, LockedWorldIsWatchedButDoesNotBecomeCurrent) {
    Start();
    mover->ChangeLookTarget(&world2);
    mover->ChangeLookTarget(&world3);
    EXPECT_EQ(mover->LookTarget(), &world3);
    EXPECT_EQ(source.current, &world2);
}

// A switch resets the look point but keeps the zoom: eight steps of 0.5 bring the size from 20 to
// 16, and it stays there. The anchor node jumps to the new centre at once, before any frame runs,
// and the camera then follows.
TEST_F(CameraMoveComponentTest, SwitchingWorldsRecentresAtTheCurrentZoom) {
    Start();
    for (int i = 0; i < 8; ++i) EventManager::Instance().EmitEvent(EventEnum::EnlargeScreen);
    Drag({kWidth, 600}, {kWidth / 2, 600});
    Frames(60);
    mover->ChangeLookTarget(&world2);
    EXPECT_TRUE(Near(mover->angleNode->position(), {200, 0, 0}));
    EXPECT_TRUE(Near(mover->currentPos, {0, 0, 0}));
    Frames(60);
    EXPECT_EQ(mover->endOrthoSize, 16);
    EXPECT_NEAR(camera->orthographicSize, 16, 1e-3f);
    EXPECT_TRUE(Near(mover->moveNode->position(), {200, 0, 0}, 1e-3f));
    EXPECT_TRUE(Near(camera->node()->position(), {200, 30, -30}, 1e-3f));
    // The rig is made once and kept.
    EXPECT_EQ(engine->FindObjectsOfType<SolvedNode>().size(), 1u);
}

// With no source the mover knows of no other worlds, so nothing is hidden. Start is left out,
// which also shows that a target can be shown before the first setup.
TEST_F(CameraMoveComponentTest, WithoutAWorldSourceOnlyTheTargetIsShown) {
    mover->worldSource = nullptr;
    mover->ChangeLookTarget(&world2);
    const std::vector<std::string> want = {"world2 scenery on", "world2 sky", "world2 show"};
    EXPECT_EQ(journal, want);
    EXPECT_EQ(mover->LookTarget(), &world2);
}

TEST_F(CameraMoveComponentTest, ChangingToNoWorldIsRefused) {
    Start();
    mover->ChangeLookTarget(nullptr);
    EXPECT_EQ(mover->LookTarget(), &world1);
    // An empty journal proves that the refusal comes before any world is hidden; otherwise the
    // player would be left with nothing on screen.
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "ChangeLookTarget needs a world"));
}

TEST_F(CameraMoveComponentTest, AWorldOffTheGroundKeepsTheLookPointOnItsGround) {
    // The ground and the camera are both raised by 5, so the forward ray still meets the area's
    // centre. The local look point is therefore zero and the camera must not move.
    world1.area.centre = {0, 5, 0};
    camera->node()->SetPosition({0, 35, -30});
    Start();
    EXPECT_TRUE(Near(mover->currentPos, {0, 0, 0}, 1e-3f));
    Frames(30);
    EXPECT_TRUE(Near(mover->moveNode->position(), {0, 5, 0}, 1e-3f));
    EXPECT_TRUE(Near(camera->node()->position(), {0, 35, -30}, 1e-3f));
}

// Looking straight down from 10 units, a vertical field of view of 60° sees 10 · tan 30°, about
// 5.77 units, to each side. The height is then 11.55 and the width 6.49.
TEST_F(CameraMoveComponentTest, PerspectiveCameraMeasuresTheGroundItSees) {
    camera->orthographic = false;
    camera->fieldOfView = 60;
    camera->node()->SetEulerAngles({90, 0, 0});
    camera->node()->SetPosition({0, 10, 0});
    Start();
    const float halfHeight = 10 * std::tan(30 * 3.14159265f / 180);
    EXPECT_NEAR(mover->cameraWatchHeight, 2 * halfHeight, 1e-3f);
    EXPECT_NEAR(mover->cameraWatchWidth, 2 * halfHeight * kAspect, 1e-3f);
}

// A tilted perspective view covers a trapezoid on the ground. The mover reports the near, shorter
// edge as the width and the length of the slanted side as the height. The ray at the middle of the
// top edge points 45° - 20° = 25° below the horizon, so the corner rays do reach the ground.
TEST_F(CameraMoveComponentTest, TiltedPerspectiveCameraTakesTheShorterEdges) {
    camera->orthographic = false;
    camera->fieldOfView = 40;
    Start();
    // Where the ray through a screen corner meets the ground y = 0.
    const auto ground = [&](float x, float y) {
        const Vector3 from = camera->node()->position();
        const Vector3 dir = camera->ScreenPointToRay({x, y, 0}).direction;
        // Solves from.y + t · dir.y = 0 for t, which needs a ray that is not level.
        return from + dir * (-from.y / dir.y);
    };
    const float nearEdge = Vector3::Distance(ground(0, 0), ground(kWidth, 0));
    const float farEdge = Vector3::Distance(ground(0, kHeight), ground(kWidth, kHeight));
    const float side = Vector3::Distance(ground(0, 0), ground(0, kHeight));
    ASSERT_LT(nearEdge, farEdge);  // looking 45° down, the far edge is the longer one
    EXPECT_NEAR(mover->cameraWatchWidth, nearEdge, 1e-2f);
    EXPECT_NEAR(mover->cameraWatchHeight, side, 1e-2f);
}

TEST_F(CameraMoveComponentTest, DestroyedWorldReadsAsNone) {
    Start();
    // Being a Behaviour ties this world's life to its node, so destroying the node destroys the
    // world while the mover still has it as its target.
    struct SceneWorld : engine::Behaviour, FakeWorld {
        SceneWorld() : FakeWorld("scene", {{0, 0, 0}, {0, 1, 0}, 60, 100}, nullptr) {}
    };
    Node* holder = Node::Create("World");
    auto* world = holder->AddComponent<SceneWorld>();
    mover->ChangeLookTarget(world);
    EXPECT_EQ(mover->LookTarget(), world);
    Node::Destroy(holder);
    EXPECT_EQ(mover->LookTarget(), nullptr);
    // Far outside the area's limits, so any clamping against the destroyed world would change it.
    mover->currentPos = {100, 0, 100};
    Frames(2);  // without a target, nothing is clamped and nothing fails
    EXPECT_TRUE(Near(mover->currentPos, {100, 0, 100}));
}

}  // namespace
}  // namespace game
