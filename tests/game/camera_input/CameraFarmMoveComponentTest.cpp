/*
 * Tests the farm camera's controller on a fake farm: first setup, panning by drag, its limits, and
 * jumps to a given position. InitData needs a look target and has to run before SetWatchPos has an
 * effect. It creates an angle node on the farm's ground and a move node that stands at the look
 * point; currentPos is that point relative to the angle node. Drags and SetWatchPos change
 * currentPos, and the move node and the camera follow in later frames.
 */
#include <gtest/gtest.h>

#include "engine/math/VectorChecks.h"
#include "game/camera_input/CameraFarmMoveComponent.h"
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

/// The farm floats at height 100, as the farm manager places it; its camera looks 45°
/// down at the farm's ground from 30 above and 30 behind.
class CameraFarmMoveComponentTest : public test::CameraRigTest {
protected:
    CameraFarmMoveComponentTest() {
        camera = MakeCamera({45, 0, 0}, {0, 130, -30});
        camera->node()->SetTag("Untagged");
        camera->orthographicSize = 15;
        mover = camera->node()->AddComponent<CameraFarmMoveComponent>();
        mover->SetLookTarget(&farm);
        birth = Node::Create("BirthPos");
        birth->SetPosition({5, 100, 8});
    }

    // The orthographic size is half the height of the view, so the full height is 2 * size and the
    // width is that times the aspect.
    static float ViewWidth(float size) { return 2 * size * kAspect; }
    // Seen at 45°, the height of the view covers 1 / sin 45° = √2 times as much ground: size 15
    // shows 30 units of height and about 42.4 units of depth.
    static float ViewDepth(float size) { return 2 * size * kSqrt2; }

    test::FakeWorld farm{"farm", {{0, 100, 0}, {0, 1, 0}, 200, 200}, nullptr};
    engine::Camera* camera = nullptr;
    CameraFarmMoveComponent* mover = nullptr;
    Node* birth = nullptr;
};

TEST_F(CameraFarmMoveComponentTest, FirstSetupLooksAtTheBirthPosition) {
    mover->InitData(birth);
    ASSERT_TRUE(mover->isInit);
    EXPECT_EQ(mover->watchType, WatchType::Move);
    EXPECT_EQ(mover->endOrthoSize, 15);  // the farm camera keeps its size
    EXPECT_TRUE(Near(mover->angleNode->position(), {0, 100, 0}));
    EXPECT_NE(mover->moveNode->GetComponent<SolvedNode>(), nullptr);
    // The camera is 30 above and 30 behind the point it looks at, so the way along its line of
    // sight is 30 * √2, about 42.4.
    EXPECT_NEAR(mover->distance, 30 * kSqrt2, 1e-3f);
    // The birth position (5, 100, 8) less the angle node's (0, 100, 0) gives the local look point.
    EXPECT_TRUE(Near(mover->currentPos, {5, 0, 8}, 1e-3f));
    EXPECT_TRUE(Near(mover->moveNode->position(), {5, 100, 8}, 1e-3f));
    EXPECT_NEAR(mover->cameraWatchWidth, ViewWidth(15), 1e-3f);
    EXPECT_NEAR(mover->cameraWatchHeight, ViewDepth(15), 1e-3f);
    Frames(1);
    // The camera keeps its offset of (0, 30, -30) from the look point: (5, 100, 8) becomes (5,
    // 130, -22).
    EXPECT_TRUE(Near(camera->node()->position(), {5, 130, -22}, 1e-3f));
    EXPECT_EQ(camera->orthographicSize, 15);
}

TEST_F(CameraFarmMoveComponentTest, FirstSetupRunsOnce) {
    mover->InitData(birth);
    birth->SetPosition({-20, 100, -20});
    // The birth position has moved, but a second InitData does not read it again.
    mover->InitData(birth);
    EXPECT_TRUE(Near(mover->currentPos, {5, 0, 8}, 1e-3f));
}

TEST_F(CameraFarmMoveComponentTest, FirstSetupWithoutABirthPositionLooksAtTheCentre) {
    // A missing birth position is logged as an error, yet setup still completes, with the farm's
    // centre as the look point.
    mover->InitData(nullptr);
    EXPECT_TRUE(mover->isInit);
    EXPECT_TRUE(Near(mover->currentPos, {0, 0, 0}, 1e-3f));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "without a birth position"));
}

TEST_F(CameraFarmMoveComponentTest, FirstSetupWithoutAFarmIsRefused) {
    mover->SetLookTarget(nullptr);
    mover->InitData(birth);
    EXPECT_FALSE(mover->isInit);
    // The refusal comes before any node is created, so nothing is left half set up.
    EXPECT_EQ(mover->moveNode.Get(), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "InitData needs a camera and a farm"));
}

TEST_F(CameraFarmMoveComponentTest, FullScreenDragsMoveTheFarmCameraThirtyUnitsAndTheWorldCameraTen) {
    // Both cameras hear the same drags; each pans by its own MoveSpeed.
    engine::Camera* worldCamera = MakeCamera();
    auto* world = worldCamera->node()->AddComponent<CameraMoveComponent>();
    test::FakeWorld factoryWorld{"world1", {{0, 0, 0}, {0, 1, 0}, 200, 200}, nullptr};
    world->ChangeLookTarget(&factoryWorld);
    world->InitData();
    mover->InitData(birth);
    struct Case {
        const char* name;
        Vector2 from, to;
        Vector3 unitsPerMoveSpeed;
    };
    // The look point moves against the drag, as if the ground were pulled along: a full width to
    // the left adds MoveSpeed to x, which is 30 for the farm and 10 for the world.
    const Case cases[] = {
        {"a width to the left", {kWidth, 500}, {0, 500}, {1, 0, 0}},
        {"a width to the right", {0, 500}, {kWidth, 500}, {-1, 0, 0}},
        {"a height down", {300, kHeight}, {300, 0}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        // The cases run one after another without a reset, so each one measures the change from
        // where the last one ended.
        const Vector3 farmBefore = mover->currentPos, worldBefore = world->currentPos;
        Drag(c.from, c.to);
        EXPECT_TRUE(Near(mover->currentPos - farmBefore, c.unitsPerMoveSpeed * 30, 1e-3f)) << c.name;
        EXPECT_TRUE(Near(world->currentPos - worldBefore, c.unitsPerMoveSpeed * 10, 1e-3f)) << c.name;
        Frames(60);
    }
}

TEST_F(CameraFarmMoveComponentTest, PanStaysInsideTheFarm) {
    // The drag covers four widths and asks for 4 * 30 = 120 units, from x = 5 to 125. The look
    // point stops where the edge of the view meets the edge of the farm: half of 60 less half the
    // view's width.
    farm.area.Width = 60;
    mover->InitData(birth);
    Drag({kWidth, 500}, {-3 * kWidth, 500});
    EXPECT_NEAR(mover->currentPos.x, (60 - ViewWidth(15)) / 2, 1e-3f);
}

TEST_F(CameraFarmMoveComponentTest, FarmCameraHasNoZoom) {
    mover->InitData(birth);
    // Two steps one way and one back, so that steps which did take effect could not cancel out.
    for (EventEnum e : {EventEnum::EnlargeScreen, EventEnum::EnlargeScreen, EventEnum::ShrinkScreen})
        EventManager::Instance().EmitEvent(e);
    Frames(10);
    EXPECT_EQ(mover->endOrthoSize, 15);
    EXPECT_EQ(camera->orthographicSize, 15);
}

TEST_F(CameraFarmMoveComponentTest, SetWatchPosPutsTheLookPointOnTheGround) {
    mover->InitData(birth);
    Frames(30);
    struct Case {
        Vector3 world, local;
    };
    // The second point lies 4 above the ground. It is dropped straight down, so x and z stay and
    // the local height becomes 0.
    const Case cases[] = {{{-20, 100, 10}, {-20, 0, 10}}, {{30, 104, -6}, {30, 0, -6}}};
    for (const Case& c : cases) {
        mover->SetWatchPos(c.world);
        EXPECT_TRUE(Near(mover->currentPos, c.local, 1e-3f));
        // currentPos changes at once, while the move node is given these frames to arrive there.
        Frames(60);
        EXPECT_TRUE(Near(mover->moveNode->position(), c.local + Vector3{0, 100, 0}, 1e-3f));
    }
}

TEST_F(CameraFarmMoveComponentTest, SetWatchPosBeforeTheFirstSetupIsIgnored) {
    mover->SetWatchPos({1, 100, 1});
    EXPECT_TRUE(Near(mover->currentPos, {0, 0, 0}));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "SetWatchPos"));
}

TEST_F(CameraFarmMoveComponentTest, RunsWithoutFirstSetupAndLeavesTheCameraAlone) {
    const Vector3 before = camera->node()->position();
    // Without InitData the controller has no nodes to follow, so its updates must leave position
    // and size exactly as they were.
    Frames(5);
    EXPECT_EQ(camera->node()->position(), before);
    EXPECT_EQ(camera->orthographicSize, 15);
}

TEST_F(CameraFarmMoveComponentTest, PerspectiveFarmCameraKeepsItsLastExtent) {
    mover->InitData(birth);
    const float width = mover->cameraWatchWidth, height = mover->cameraWatchHeight;
    // The extent is worked out from the orthographic size, which does not describe a perspective
    // view, so the last values have to stay.
    camera->orthographic = false;
    Frames(3);
    EXPECT_EQ(mover->cameraWatchWidth, width);
    EXPECT_EQ(mover->cameraWatchHeight, height);
}

TEST_F(CameraFarmMoveComponentTest, HiddenFarmCameraDoesNotPan) {
    mover->InitData(birth);
    // The drag still takes place, but the look point has to stay at the birth position while the
    // camera's node is inactive.
    camera->node()->SetActive(false);
    Drag({kWidth, 500}, {0, 500});
    EXPECT_TRUE(Near(mover->currentPos, {5, 0, 8}, 1e-3f));
}

}  // namespace
}  // namespace game
