/*
 * Drives a vertical scroll area with queued touches, wheel turns and direct calls, and checks
 * where the content comes to rest. Input is pushed to the engine's queue and takes effect in the
 * next Step, so the helpers pair one event with one frame. The content is 2000 high in a view of
 * 500, which leaves 1500 units to scroll: Y() is 0 at the top and 1500 at the bottom. Inertia
 * stays on unless a test turns it off, so tests that want exact positions switch it off before the
 * first touch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using namespace engine::test;

namespace {

constexpr float kFrame = 1 / 60.0f;

// A 400 x 500 scroll area in the middle of a 750 x 1334 screen (scale 1), its content
// 2000 high and pinned to the top: the view spans screen y 417..917.
class ScrollRectTest : public UiTest {
protected:
    // The scroll's axis and movement type are set before the first Step, so no frame runs with
    // other settings. The content's anchors and pivot sit on the view's top edge, so its anchored
    // y is directly the distance scrolled.
    ScrollRectTest() {
        Canvas* canvas = MakeCanvas("Canvas");
        RectTransform* view = MakeBlock("Scroll", canvas->node(), {0, 0}, {400, 500});
        view->node()->AddComponent<RectMask2D>();
        scroll = view->node()->AddComponent<ScrollRect>();
        content = MakeRect("Content", view->node(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2000});
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        engine.Step(kFrame);
    }

    // One event and one frame per call: two moves in the same frame would give the scroll a
    // different speed to measure than two moves a frame apart.
    void Down(Vector2 p) {
        input().queue().PushTouchDown(0, p);
        engine.Step(kFrame);
    }
    void Move(Vector2 p) {
        input().queue().PushTouchMove(0, p);
        engine.Step(kFrame);
    }
    void Up(Vector2 p) {
        input().queue().PushTouchUp(0, p);
        engine.Step(kFrame);
    }
    float Y() { return content->anchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithTheFingerAfterTheThreshold) {
    scroll->inertia = false;
    Down({375, 600});
    Move({375, 605});
    EXPECT_FLOAT_EQ(Y(), 0) << "5 pixels is not a drag yet";
    // The distance is counted from this point, not from the press at 600: the next move to 920
    // gives 920 - 620 = 300, and 820 gives 200.
    Move({375, 620});  // the drag begins here
    EXPECT_TRUE(scroll->dragging());
    Move({375, 920});
    EXPECT_NEAR(Y(), 300, 1e-3f);
    Move({395, 820});  // sideways moves nothing: the area scrolls vertically only
    EXPECT_NEAR(Y(), 200, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-4f);
    Up({395, 820});
    EXPECT_FALSE(scroll->dragging());
    EXPECT_NEAR(Y(), 200, 1e-3f);
}

TEST_F(ScrollRectTest, ClampedContentStaysWithinItsBounds) {
    scroll->inertia = false;
    Down({375, 600});
    Move({375, 620});
    // 3620 - 620 asks for 3000, twice what there is to scroll, so the content stops at 2000 - 500
    // = 1500. The move to 100 asks for -520 and stops at 0.
    Move({375, 3620});
    EXPECT_NEAR(Y(), 1500, 1e-3f) << "the content's bottom stops at the view's bottom";
    Move({375, 100});
    EXPECT_NEAR(Y(), 0, 1e-3f) << "its top stops at the view's top";
    Up({375, 100});
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
}

TEST_F(ScrollRectTest, InertiaCarriesTheContentOnAndDecaysOverFrames) {
    Down({375, 450});
    for (int i = 1; i <= 12; ++i) Move({375, 450 + 20.0f * i});  // 20 pixels a frame: 1200 per second
    const float released = scroll->velocity.y;
    // Half of the finger's 1200 units a second, so the check does not depend on how exactly the
    // scroll tracks the finger's speed.
    EXPECT_GT(released, 600);
    Up({375, 450 + 20.0f * 12});

    std::vector<float> speeds, places;
    for (int i = 0; i < 30; ++i) {
        const float before = scroll->velocity.y;
        engine.Step(kFrame);
        // The ratio is checked while both speeds are above 0, which keeps out a division by 0 and
        // the frame that cuts the speed to 0. One frame keeps 0.135^(1/60), about 0.967 of the
        // speed.
        if (before > 0 && scroll->velocity.y > 0) {
            EXPECT_NEAR(scroll->velocity.y / before, std::pow(0.135f, kFrame), 1e-4f);
        }
        speeds.push_back(scroll->velocity.y);
        places.push_back(Y());
    }
    for (std::size_t i = 1; i < speeds.size(); ++i) {
        EXPECT_LT(speeds[i], speeds[i - 1]);
        EXPECT_GT(places[i], places[i - 1]) << "it glides on after the finger lifted";
    }
    // Ten seconds of frames at most. Decay alone would still leave about 0.0000024 of 1200 by
    // then, so an exact 0 needs the scroll to cut off small speeds.
    for (int i = 0; i < 600 && scroll->velocity.y != 0; ++i) engine.Step(kFrame);
    EXPECT_EQ(scroll->velocity.y, 0) << "and comes to rest";
    const float rest = Y();
    engine.Step(kFrame);
    EXPECT_EQ(Y(), rest);
    EXPECT_LE(rest, 1500);
}

// The release leaves the content gliding, as the pause test below shows with the same gesture.
// After StopMovement the next frame must leave the position exactly equal.
TEST_F(ScrollRectTest, StopMovementEndsTheGlide) {
    Down({375, 450});
    for (int i = 1; i <= 6; ++i) Move({375, 450 + 30.0f * i});
    Up({375, 630});
    scroll->StopMovement();
    const float y = Y();
    engine.Step(kFrame);
    EXPECT_EQ(Y(), y);
}

TEST_F(ScrollRectTest, AnElasticEdgeGivesLessThanTheFingerAndSpringsBack) {
    scroll->movementType = ScrollRect::MovementType::Elastic;
    // The spring back does not depend on inertia: with it off, the content still returns to the
    // edge after the release.
    scroll->inertia = false;
    Down({375, 700});
    Move({375, 680});
    Move({375, 480});  // 200 units past the top edge
    EXPECT_LT(Y(), 0);
    EXPECT_GT(Y(), -200);
    Up({375, 480});
    float previous = Y();
    for (int i = 0; i < 120; ++i) {
        engine.Step(kFrame);
        // Y climbs from below 0 and may not fall back between frames; the small tolerance absorbs
        // float rounding. After 120 frames, two seconds, it has to be within half a unit of the
        // edge.
        EXPECT_GE(Y(), previous - 1e-4f);
        previous = Y();
    }
    EXPECT_NEAR(Y(), 0, 0.5f);
}

// The scale runs against Y: 1 is the top and 0 the bottom, so Y = (1 - n) * 1500 and 0.5 gives
// 750. The setter moves the content at once, without a frame.
TEST_F(ScrollRectTest, TheNormalizedPositionRunsFromTopToBottom) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Y(), 1500, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Y(), 750, 1e-3f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.5f, 1e-4f);
}

TEST_F(ScrollRectTest, MovementIsReportedWithTheNormalizedPosition) {
    std::vector<float> heard;
    scroll->onValueChanged.AddListener([&](Vector2 p) { heard.push_back(p.y); });
    scroll->SetVerticalNormalizedPosition(0.25f);
    engine.Step(kFrame);
    engine.Step(kFrame);
    ASSERT_EQ(heard.size(), 1u) << "told once, when it moved";
    EXPECT_NEAR(heard[0], 0.25f, 1e-4f);
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewCannotBeScrolledAway) {
    scroll->inertia = false;
    // 300 units in a view of 500 leave nothing to scroll, so the drag of 800 - 620 = 180 must not
    // shift the content.
    content->sizeDelta = {0, 300};
    Down({375, 600});
    Move({375, 620});
    Move({375, 800});
    EXPECT_NEAR(Y(), 0, 1e-3f);
    Up({375, 800});
}

TEST_F(ScrollRectTest, AButtonInTheContentClicksOnATapButNotWhenDragged) {
    scroll->inertia = false;
    Button* cell = MakeButton("Cell", content->node(), {0, -100}, {300, 150});
    // MakeButton anchors to the parent's centre, 1000 units below the content's top and outside
    // the view. Anchored to the top centre instead, the cell's middle lies at screen y 917 - 100 =
    // 817.
    cell->node()->GetComponent<RectTransform>()->anchorMin = {0.5f, 1};
    cell->node()->GetComponent<RectTransform>()->anchorMax = {0.5f, 1};
    const Vector2 at = ScreenOf(cell->node());
    Tap(at);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Cell"}));
    Down(at);
    Move(at + Vector2{0, 30});
    // The drag began 30 above the press, so the content has moved 60 - 30 = 30. The cell now spans
    // y 772..922 and the finger at 877 is still on it: the click is lost to the drag, not to a
    // release beside the button.
    Move(at + Vector2{0, 60});
    Up(at + Vector2{0, 60});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Cell"})) << "the drag took the press away";
    EXPECT_NEAR(Y(), 30, 1e-3f);
    EXPECT_FALSE(cell->isPointerDown());
}

TEST_F(ScrollRectTest, TheWheelScrollsTheAreaUnderTheMouse) {
    scroll->scrollSensitivity = 50;
    // The mouse is placed in the same frame as the wheel turn, because the area under the pointer
    // is the one that scrolls.
    input().queue().PushMouseMove({375, 667});
    input().queue().PushWheel({0, -1});  // turned towards the user: further down the list
    engine.Step(kFrame);
    EXPECT_NEAR(Y(), 50, 1e-3f);
    // Three notches back ask for 50 - 3 * 50 = -100, which the clamped area holds at 0.
    input().queue().PushWheel({0, 3});
    engine.Step(kFrame);
    EXPECT_NEAR(Y(), 0, 1e-3f) << "clamped at the top";
}

TEST_F(ScrollRectTest, ItKeepsGlidingWhileTheGameIsPaused) {
    Down({375, 450});
    for (int i = 1; i <= 6; ++i) Move({375, 450 + 30.0f * i});
    Up({375, 630});
    // Set after the release, so the glide has already begun. A time scale of 0 stops scaled time,
    // so the content can move on only by unscaled time.
    engine.time().timeScale = 0;
    const float y = Y();
    engine.Step(kFrame);
    EXPECT_GT(Y(), y);
}

}  // namespace
