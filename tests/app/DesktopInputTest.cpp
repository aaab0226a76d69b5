/*
 * Checks how mouse calls, given in logical points from the top-left corner, become events in the
 * input queue. The static conversions are tested alone with tables; the fixture then drives one
 * DesktopInput through sequences of calls and reads what reached the queue. A left press inside
 * the drawn area starts a finger, and while it is held motion is queued as touch moves rather than
 * plain mouse moves, until a release or a cancel ends it. The last tests cover the frame time's
 * cap and the window's background state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/DesktopInput.h"
#include "engine/input/InputQueue.h"

namespace app {
namespace {

using Kind = engine::InputEvent::Kind;

constexpr int kLeft = 1, kMiddle = 2, kRight = 3;  // SDL's button numbers

// Only y changes, flipped as 1334 - y: (100, 1000) becomes (100, 334) and 0.5 becomes 1333.5. The
// edges x = 750 and y = 1334 convert too, though OnScreen rejects them.
TEST(DesktopInputTest, LogicalPointsBecomeScreenPointsFromTheBottomLeft) {
    struct Case {
        float x, y;
        float screenX, screenY;
    };
    const Case cases[] = {
        {0, 0, 0, 1334},       // top-left corner
        {0, 1334, 0, 0},       // bottom-left corner
        {750, 1334, 750, 0},   // bottom-right corner
        {375, 667, 375, 667},  // the middle stays put
        {100, 1000, 100, 334}, {12.5f, 0.5f, 12.5f, 1333.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const engine::Vector2 p = DesktopInput::ToScreenPoint(c.x, c.y);
        EXPECT_FLOAT_EQ(p.x, c.screenX);
        EXPECT_FLOAT_EQ(p.y, c.screenY);
    }
}

// The range is half open on both axes: 0 up to but not including 750 for x, and 0 up to but not
// including 1334 for y.
TEST(DesktopInputTest, OnlyTheDrawnAreaIsOnScreen) {
    struct Case {
        float x, y;
        bool on;
    };
    const Case cases[] = {
        {0, 0, true},      {749, 1333, true},   {375, 667, true},   {-1, 500, false},
        {750, 500, false}, {300, -0.5f, false}, {300, 1334, false}, {-20, -20, false},
    };
    for (const auto& c : cases) EXPECT_EQ(DesktopInput::OnScreen(c.x, c.y), c.on) << c.x << "," << c.y;
}

class DesktopInputQueueTest : public ::testing::Test {
protected:
    // Must stay declared before input, which is built on it: members are constructed in
    // declaration order and destroyed in reverse.
    engine::InputQueue queue;
    DesktopInput input{queue};
};

TEST_F(DesktopInputQueueTest, TheLeftButtonPlaysOneFingerThroughPressDragAndRelease) {
    input.Motion(10, 20);
    input.ButtonDown(kLeft, 100, 1000);
    EXPECT_TRUE(input.fingerDown());
    input.Motion(120, 900);
    input.ButtonUp(kLeft, 130, 800);
    EXPECT_FALSE(input.fingerDown());
    input.Motion(140, 700);

    const std::vector<engine::InputEvent> events = queue.TakeAll();
    ASSERT_EQ(events.size(), 5u);
    const Kind kinds[] = {Kind::MouseMove, Kind::TouchDown, Kind::TouchMove, Kind::TouchUp, Kind::MouseMove};
    // Each y is 1334 minus the value passed in: 20 gives 1314, 1000 gives 334, 900 gives 434.
    const engine::Vector2 points[] = {{10, 1314}, {100, 334}, {120, 434}, {130, 534}, {140, 634}};
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].kind, kinds[i]);
        EXPECT_FLOAT_EQ(events[i].position.x, points[i].x);
        EXPECT_FLOAT_EQ(events[i].position.y, points[i].y);
        if (events[i].kind != Kind::MouseMove) {
            EXPECT_EQ(events[i].id, DesktopInput::kMouseFinger);
        }
    }
}

TEST_F(DesktopInputQueueTest, OtherButtonsAPressOnTheBarsAndARepeatedPressBeginNothing) {
    input.ButtonDown(kRight, 100, 100);
    input.ButtonDown(kMiddle, 100, 100);
    input.ButtonDown(kLeft, -5, 100);    // on the bar left of the drawn area
    input.ButtonDown(kLeft, 100, 1400);  // below it
    input.ButtonUp(kLeft, 100, 100);     // a release with nothing held
    EXPECT_TRUE(queue.TakeAll().empty());
    EXPECT_FALSE(input.fingerDown());

    input.ButtonDown(kLeft, 100, 100);
    input.ButtonDown(kLeft, 200, 200);  // still held: not a second finger
    input.ButtonUp(kRight, 200, 200);   // another button's release leaves the finger down
    EXPECT_TRUE(input.fingerDown());
    const auto events = queue.TakeAll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Kind::TouchDown);
}

// The drawn area limits only where a press may begin. Once the finger is down, points outside are
// queued without clamping: y = -40 gives 1334 + 40 = 1374, and a release there still ends the
// touch.
TEST_F(DesktopInputQueueTest, ADragThatLeavesTheDrawnAreaKeepsTheFingerAndEndsWhereReleased) {
    input.ButtonDown(kLeft, 10, 10);
    input.Motion(-30, -40);
    input.ButtonUp(kLeft, -30, -40);
    const auto events = queue.TakeAll();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].kind, Kind::TouchMove);
    EXPECT_FLOAT_EQ(events[1].position.x, -30);
    EXPECT_FLOAT_EQ(events[1].position.y, 1374);
    EXPECT_EQ(events[2].kind, Kind::TouchUp);
}

// A cancel queues an event only while a finger is held, so of the five input calls just the press
// and the cancel right after it reach the queue.
TEST_F(DesktopInputQueueTest, CancelLiftsAHeldFingerOnlyOnce) {
    input.Cancel();
    EXPECT_TRUE(queue.TakeAll().empty());
    input.ButtonDown(kLeft, 300, 300);
    input.Cancel();
    input.Cancel();
    EXPECT_FALSE(input.fingerDown());
    input.ButtonUp(kLeft, 300, 300);  // the release after the cancel belongs to no finger
    const auto events = queue.TakeAll();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::TouchDown);
    EXPECT_EQ(events[1].kind, Kind::TouchCancel);
    EXPECT_EQ(events[1].id, DesktopInput::kMouseFinger);
}

// A call is dropped only when both axes are zero, so four calls give three events and the sideways
// (1, 0) is kept.
TEST_F(DesktopInputQueueTest, TheWheelGoesToTheQueueAsNotchesAndStillWheelsAreDropped) {
    input.Wheel(0, 1);
    input.Wheel(0, -2.5f);
    input.Wheel(0, 0);
    input.Wheel(1, 0);
    const auto events = queue.TakeAll();
    ASSERT_EQ(events.size(), 3u);
    const engine::Vector2 deltas[] = {{0, 1}, {0, -2.5f}, {1, 0}};
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, Kind::Wheel);
        EXPECT_FLOAT_EQ(events[i].delta.x, deltas[i].x);
        EXPECT_FLOAT_EQ(events[i].delta.y, deltas[i].y);
    }
}

// The result is ticks / perSecond, cut at kMaxFrameSeconds: 50 / 1000 gives 0.05, 100 / 1000 lands
// exactly on the cap, and 5000000 / 1000 would be 5000 s. A rate of zero also gives the cap.
TEST(DesktopFrameTest, FrameSecondsFollowTheCounterAndAreCapped) {
    struct Case {
        unsigned long long ticks, perSecond;
        double seconds;
    };
    const Case cases[] = {
        {1000, 60000, 1.0 / 60},           {0, 1000, 0}, {50, 1000, 0.05}, {100, 1000, kMaxFrameSeconds},
        {5000000, 1000, kMaxFrameSeconds},  // a long stall
        {10, 0, kMaxFrameSeconds},          // a counter without a rate
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(FrameSeconds(c.ticks, c.perSecond), c.seconds) << c.ticks << "/" << c.perSecond;
    // The table names the constant and would follow a change to it, so its value is pinned here.
    EXPECT_DOUBLE_EQ(kMaxFrameSeconds, 0.1);
}

TEST(DesktopFrameTest, TheGameIsInTheBackgroundWhenUnfocusedOrMinimised) {
    struct Case {
        bool focused, minimised, background;
    };
    const Case cases[] = {{true, false, false}, {false, false, true}, {true, true, true}, {false, true, true}};
    for (const auto& c : cases) {
        WindowActivity activity{c.focused, c.minimised};
        EXPECT_EQ(activity.background(), c.background) << c.focused << c.minimised;
    }
}

}  // namespace
}  // namespace app
