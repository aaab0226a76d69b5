/*
 * Pushes touch, mouse, wheel and screen events into the input queue and checks what Input reports
 * after a frame. Events wait in the queue until Frame steps the engine, and the per-frame facts,
 * such as began, ended, button down and wheel movement, hold for that one frame. A test must
 * therefore push first, then call Frame, then read. The remaining tests cover order within a frame
 * and how bad input is refused and logged.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    InputTest() {
        Log::ClearSinks();
        Log::AddSink(log);
    }
    ~InputTest() override { Log::ClearSinks(); }

    // One sixtieth of a second per step; what matters to these tests is that each call is a new
    // frame.
    void Frame() { engine.Step(1 / 60.0f); }
    InputQueue& queue() { return input.queue(); }

    std::shared_ptr<MemoryLogSink> log = std::make_shared<MemoryLogSink>();
    Engine engine;
    // Bound to the engine declared just above, so it has to stay below it: members are initialized
    // in the order of their declaration.
    Input& input = engine.input();
};

TEST_F(InputTest, EachEngineHasOneInput) {
    EXPECT_EQ(&engine.input(), &input);
    // Checked before the second engine exists, so it says nothing about which input is current
    // once there are two.
    EXPECT_EQ(Input::Current(), &input);
    Engine other;
    EXPECT_NE(&other.input(), &input);
}

TEST_F(InputTest, EventsWaitForTheNextFrame) {
    queue().PushTouchDown(0, {100, 200});
    EXPECT_EQ(input.touchCount(), 0);
    Frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{100, 200}));
}

TEST_F(InputTest, AFingerGoesThroughItsPhasesOverFrames) {
    queue().PushTouchDown(3, {10, 10});
    Frame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input.GetTouch(0).beganThisFrame);

    Frame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(input.GetTouch(0).beganThisFrame);

    queue().PushTouchMove(3, {15, 30});
    queue().PushTouchMove(3, {20, 40});
    Frame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // Measured from the position at the last frame, (10, 10), to the final one, (20, 40). Taking
    // the last move alone would give (5, 10).
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{10, 30})) << "both moves of the frame";
    EXPECT_EQ(input.GetTouch(0).rawStartPosition, (Vector2{10, 10}));

    queue().PushTouchUp(3, {22, 41});
    // The finger stays listed for this one frame so that game code can see the release and its
    // final position.
    Frame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.GetTouch(0).endedThisFrame);
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{22, 41}));

    Frame();
    EXPECT_EQ(input.touchCount(), 0) << "an ended finger is gone the frame after";
}

TEST_F(InputTest, AQuickTapKeepsBothItsStepsInOneFrame) {
    queue().PushTouchDown(0, {5, 5});
    queue().PushTouchUp(0, {5, 5});
    Frame();
    ASSERT_EQ(input.touchCount(), 1);
    // Both flags are set together, while the phase can name just one step and shows the later one.
    // Code that looks at the phase alone would miss the beginning of a quick tap.
    const Touch& t = input.GetTouch(0);
    EXPECT_TRUE(t.beganThisFrame);
    EXPECT_TRUE(t.endedThisFrame);
    EXPECT_EQ(t.phase, TouchPhase::Ended);
}

TEST_F(InputTest, ASecondPressOfTheSameFingerInOneFrameWaitsForTheNext) {
    queue().PushTouchDown(0, {1, 1});
    queue().PushTouchUp(0, {1, 1});
    // One touch entry cannot hold two presses in a frame, so the queue stops here. The mouse move
    // behind it has to wait as well, even though it concerns another device, or events would
    // overtake each other.
    queue().PushTouchDown(0, {9, 9});
    queue().PushMouseMove({7, 7});
    Frame();
    EXPECT_TRUE(input.GetTouch(0).endedThisFrame);
    EXPECT_EQ(input.mousePosition(), (Vector2{})) << "later events keep their order";
    Frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_TRUE(input.GetTouch(0).beganThisFrame);
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{9, 9}));
    EXPECT_EQ(input.mousePosition(), (Vector2{7, 7}));
}

TEST_F(InputTest, FingersAreListedInTheOrderTheyBegan) {
    queue().PushTouchDown(7, {1, 1});
    queue().PushTouchDown(2, {2, 2});
    Frame();
    ASSERT_EQ(input.touchCount(), 2);
    // GetTouch counts by position in the list, here the order of pressing, and so finger 7 comes
    // before finger 2. FindTouch looks up the finger's own id and gives null when it is not down.
    EXPECT_EQ(input.GetTouch(0).fingerId, 7);
    EXPECT_EQ(input.GetTouch(1).fingerId, 2);
    ASSERT_NE(input.FindTouch(2), nullptr);
    EXPECT_EQ(input.FindTouch(2)->position, (Vector2{2, 2}));
    EXPECT_EQ(input.FindTouch(5), nullptr);
}

TEST_F(InputTest, ACancelledTouchEndsWithoutARelease) {
    queue().PushTouchDown(0, {1, 1});
    Frame();
    queue().PushTouchCancel(0);
    Frame();
    // The phase tells a cancelled touch from a released one. endedThisFrame is set for both, so
    // code that acts on a real release has to check the phase too.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(input.GetTouch(0).endedThisFrame);
}

TEST_F(InputTest, EventsOfFingersThatAreNotDownAreIgnoredWithAWarning) {
    queue().PushTouchMove(4, {1, 1});
    queue().PushTouchUp(4, {1, 1});
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "finger 4 is not down"));
}

TEST_F(InputTest, MouseButtonsAreDownHeldAndUp) {
    queue().PushMouseDown(0, {30, 40});
    Frame();
    // In the frame of the press, down and held are both true; in the next one only held remains.
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(1));
    EXPECT_EQ(input.mousePosition(), (Vector2{30, 40}));
    EXPECT_TRUE(input.mousePresent());

    Frame();
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));

    queue().PushMouseUp(0, {31, 41});
    Frame();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));

    queue().PushMouseDown(1, {0, 0});
    queue().PushMouseUp(1, {0, 0});
    Frame();
    EXPECT_TRUE(input.GetMouseButtonDown(1)) << "a click inside one frame";
    EXPECT_TRUE(input.GetMouseButtonUp(1));
    // After a click within one frame, the button was pressed and released but is not held, so a
    // check for held alone would miss it.
    EXPECT_FALSE(input.GetMouseButton(1));
}

TEST_F(InputTest, TheWheelAddsUpOverAFrameAndResets) {
    queue().PushWheel({0, 1});
    queue().PushWheel({0, 2});
    Frame();
    EXPECT_EQ(input.mouseScrollDelta(), (Vector2{0, 3}));
    Frame();
    // A frame without wheel events reads zero, so the earlier sum of 1 + 2 = 3 is not reported
    // twice.
    EXPECT_EQ(input.mouseScrollDelta(), (Vector2{}));
}

TEST_F(InputTest, AMouseButtonThatDoesNotExistIsAnErrorNotACrash) {
    EXPECT_FALSE(input.GetMouseButton(5));
    // Queries accept negative numbers as well as too large ones and answer false for both.
    EXPECT_FALSE(input.GetMouseButtonDown(-1));
    queue().PushMouseDown(9, {0, 0});
    Frame();
    EXPECT_TRUE(log->Contains(LogLevel::Error, "mouse button 9 does not exist"));
}

TEST_F(InputTest, ATouchIndexOutOfRangeIsAnErrorAndAnEndedTouch) {
    // The call returns a reference even for a bad index, so the caller always has a touch to read,
    // and this one counts as not down.
    const Touch& t = input.GetTouch(3);
    EXPECT_FALSE(t.IsDown());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "index 3 is out of range"));
}

TEST_F(InputTest, PositionsThatAreNotNumbersAreRefused) {
    // One infinite or undefined coordinate is enough to drop the whole event. The finger is not
    // listed and the mouse does not count as present.
    queue().PushTouchDown(0, {NAN, 3});
    queue().PushMouseMove({1, INFINITY});
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(input.mousePresent());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "not a finite number"));
}

TEST_F(InputTest, TheScreenStartsAtTheDesignSizeAndRefusesEmptySizes) {
    EXPECT_EQ(input.screenWidth(), Input::kDesignWidth);
    EXPECT_EQ(input.screenHeight(), Input::kDesignHeight);
    // A refused size is reported by the return value and in the log. Sizes can also come through
    // the queue, as below, and then apply with the next frame.
    EXPECT_FALSE(input.SetScreenSize(0, 100));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "at least 1x1"));
    queue().PushScreenSize(1080, 1920);
    Frame();
    EXPECT_EQ(input.screenSize(), (Vector2{1080, 1920}));
}

TEST_F(InputTest, InputIsAppliedOncePerFrame) {
    queue().PushTouchDown(0, {1, 1});
    Frame();
    queue().PushTouchMove(0, {5, 5});
    // The pushed move stays queued through this call, so the position is still (1, 1) and becomes
    // (5, 5) only after the next Frame.
    input.Update();  // the same frame again: nothing new is applied
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{1, 1}));
    Frame();
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{5, 5}));
}

}  // namespace
