/*
 * Checks how queued touch and mouse input becomes events on the bus, using a replaced interface
 * test that depends only on the pointer's position. One finger gives start, move and end, two
 * fingers give only zoom events, and with three only the first finger counts. The mouse path gives
 * the same events from the left button and zoom events from the wheel. A start decides whether its
 * whole press may emit WithOutUI events, and each later event also needs the pointer to be off the
 * interface. Pinches are compared with positions stored by the previous pinch frame, so the order
 * of frames matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "game/camera_input/EventJournal.h"
#include "game/camera_input/TouchScreen.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

using engine::InputQueue;
using engine::Vector2;
using Frames = std::vector<std::vector<std::string>>;

class TouchScreenTest : public test::GameTest {
protected:
    TouchScreenTest() {
        input = &engine->input();
        touch = TouchScreen::Instance();
        // The interface covers the screen's left quarter; the journal keeps the ids asked.
        touch->pointerOverUI = [this](int pointerId) {
            // Noted before the answer is worked out, so the list also holds questions about
            // pointers that are not over the interface.
            askedIds.push_back(pointerId);
            return overUI(pointerId);
        };
    }

    /// Runs one frame per entry, after it has queued its input; the events of each frame.
    Frames Run(const std::vector<std::function<void(InputQueue&)>>& frames) {
        Frames out;
        for (const auto& frame : frames) {
            // The input is queued first because the step consumes it. Run returns only the events
            // of its own frames, but fingers, buttons and the fields of touch carry over to the
            // next call.
            frame(input->queue());
            engine->Step(0.02f);
            out.push_back(journal.Take());
        }
        return out;
    }

    // The edge is exclusive: x = 50 or 60 is over the interface, x = 100 or more is not.
    bool OverInterface(Vector2 p) const { return p.x < 100; }
    /// Whether the pointer named is over the interface, from the frame's input.
    bool overUIFor(int pointerId) const {
        // The mouse is not in the list of touches, so its position has to come from elsewhere.
        if (pointerId == TouchScreen::kMousePointerId) return OverInterface(input->mousePosition());
        const engine::Touch* t = input->FindTouch(pointerId);
        // A finger that is missing from the frame's input counts as off the interface.
        return t && OverInterface(t->position);
    }

    engine::Input* input = nullptr;
    TouchScreen* touch = nullptr;
    test::EventJournal journal;
    std::vector<int> askedIds;
    // Captures this, so it is valid only as long as the fixture itself.
    std::function<bool(int)> overUI = [this](int id) { return overUIFor(id); };
};

// These helpers queue nothing by themselves. They return a function that holds copies of its
// arguments, and Run calls it when its frame comes.
auto Down(int id, Vector2 p) {
    return [=](InputQueue& q) { q.PushTouchDown(id, p); };
}
auto Move(int id, Vector2 p) {
    return [=](InputQueue& q) { q.PushTouchMove(id, p); };
}
auto Up(int id, Vector2 p) {
    return [=](InputQueue& q) { q.PushTouchUp(id, p); };
}
auto Nothing() {
    return [](InputQueue&) {};
}
template <class... F>
auto All(F... steps) {
    // The fold over the comma operator runs the steps from left to right, so they are queued in
    // the order written, all within one frame.
    return [=](InputQueue& q) { (steps(q), ...); };
}

TEST_F(TouchScreenTest, OneFingerOutsideTheInterfaceEmitsEachStepTwice) {
    const Frames got = Run({Down(0, {200, 300}), Move(0, {210, 320}), Nothing(), Up(0, {215, 330})});
    const Frames want = {
        {"TouchStart(200,300,0)", "TouchStartWithOutUI(200,300,0)"},
        {"TouchMove(210,320,0)", "TouchMoveWithOutUI(210,320,0)"},
        {},  // a finger that rests emits nothing
        {"TouchEnd(215,330,0)", "TouchEndWithOutUI(215,330,0)"},
    };
    EXPECT_EQ(got, want);
    EXPECT_TRUE(touch->isWithOutUI);
    EXPECT_FALSE(touch->isScale);
}

// A quick tap must not lose its start, although the finger is already up when the frame is
// handled.
TEST_F(TouchScreenTest, FingerThatBeginsAndEndsInOneFrameEmitsStartThenEnd) {
    const Frames got = Run({All(Down(0, {300, 400}), Up(0, {300, 400}))});
    const Frames want = {{"TouchStart(300,400,0)", "TouchStartWithOutUI(300,400,0)", "TouchEnd(300,400,0)",
                          "TouchEndWithOutUI(300,400,0)"}};
    EXPECT_EQ(got, want);
}

// The middle point (340, 420) shows up in no event: the frame gives a single move, at the finger's
// last position (350, 430).
TEST_F(TouchScreenTest, StepsOfOneFrameRunInTheOrderTheFingerTookThem) {
    // The start keeps where the finger came down, so a tap that slid is not a still tap;
    // the move and the end see where the frame left the finger.
    const Frames got = Run({All(Down(0, {300, 400}), Move(0, {340, 420}), Up(0, {350, 430}))});
    const Frames want = {{"TouchStart(300,400,0)", "TouchStartWithOutUI(300,400,0)", "TouchMove(350,430,0)",
                          "TouchMoveWithOutUI(350,430,0)", "TouchEnd(350,430,0)", "TouchEndWithOutUI(350,430,0)"}};
    EXPECT_EQ(got, want);
}

// The start at x = 50 settles it for the whole touch. At 400 and 500 the finger is off the
// interface, but the twin events stay away until a new touch begins.
TEST_F(TouchScreenTest, TouchThatBeginsOnTheInterfaceNeverEmitsEventsWithoutInterface) {
    const Frames got = Run({Down(0, {50, 300}), Move(0, {400, 300}), Move(0, {500, 300}), Up(0, {500, 300})});
    const Frames want = {
        {"TouchStart(50,300,0)"},
        {"TouchMove(400,300,0)"},
        {"TouchMove(500,300,0)"},
        {"TouchEnd(500,300,0)"},
    };
    EXPECT_EQ(got, want);
    EXPECT_FALSE(touch->isWithOutUI);
}

// Here the start at x = 200 allows twin events, so each later step is judged by its own position:
// 50 drops the twin, 250 brings it back, and the lift at 60 drops it again.
TEST_F(TouchScreenTest, DragOverTheInterfaceLosesOnlyTheEventsWhileOverIt) {
    const Frames got =
        Run({Down(0, {200, 300}), Move(0, {50, 300}), Move(0, {250, 300}), Move(0, {60, 300}), Up(0, {60, 300})});
    const Frames want = {
        {"TouchStart(200,300,0)", "TouchStartWithOutUI(200,300,0)"},
        {"TouchMove(50,300,0)"},
        {"TouchMove(250,300,0)", "TouchMoveWithOutUI(250,300,0)"},
        {"TouchMove(60,300,0)"},
        {"TouchEnd(60,300,0)"},
    };
    EXPECT_EQ(got, want);
}

// The extra empty frame shows that the end is not merely late.
TEST_F(TouchScreenTest, CancelledTouchHasNoEnd) {
    const Frames got = Run({Down(0, {200, 300}), [](InputQueue& q) { q.PushTouchCancel(0); }, Nothing()});
    const Frames want = {{"TouchStart(200,300,0)", "TouchStartWithOutUI(200,300,0)"}, {}, {}};
    EXPECT_EQ(got, want);
}

// Finger 0 means the first in the list, here the one with id 4. Frame two moves only the others
// and gives nothing. In frame three fingers 4 and 5 come closer, which with two fingers would be a
// pinch, but only the move of finger 4 is emitted.
TEST_F(TouchScreenTest, WithThreeFingersOnlyFingerZeroCountsAndNoPinchIsSeen) {
    const Frames got = Run({
        All(Down(4, {200, 300}), Down(5, {400, 300}), Down(6, {600, 300})),
        All(Move(5, {450, 300}), Move(6, {700, 300})),
        All(Move(4, {210, 300}), Move(5, {300, 300})),
        All(Up(5, {300, 300}), Up(6, {700, 300}), Up(4, {210, 300})),
    });
    const Frames want = {
        {"TouchStart(200,300,0)", "TouchStartWithOutUI(200,300,0)"},
        {},
        {"TouchMove(210,300,0)", "TouchMoveWithOutUI(210,300,0)"},
        {"TouchEnd(210,300,0)", "TouchEndWithOutUI(210,300,0)"},
    };
    EXPECT_EQ(got, want);
    EXPECT_FALSE(touch->isScale);
    // The interface is asked about finger 0 by its id, never about the others.
    for (int id : askedIds) EXPECT_EQ(id, 4);
    // Without this check the loop above would also pass if the interface had never been asked.
    EXPECT_FALSE(askedIds.empty());
}

// The distances run 200, 160, 400, 400 and about 721, each compared with the one before and the
// first with 0. Only a larger distance enlarges, so the equal one in the parallel case counts as
// shrinking. The cases build on each other and cannot be reordered.
TEST_F(TouchScreenTest, PinchComparesFingerDistanceWithTheLastPinchFrame) {
    struct Case {
        const char* name;
        Vector2 p0, p1;
        const char* event;
    };
    // The first pinch of a run compares against (0, 0)-(0, 0): fingers that move closer
    // still read as moving apart.
    const Case cases[] = {
        {"first pinch, fingers closer", {300, 500}, {500, 500}, "EnlargeScreen"},
        {"closer", {320, 500}, {480, 500}, "ShrinkScreen"},
        {"apart", {200, 500}, {600, 500}, "EnlargeScreen"},
        {"parallel, equal distance", {250, 600}, {650, 600}, "ShrinkScreen"},
        {"apart vertically", {250, 300}, {650, 900}, "EnlargeScreen"},
    };
    // The fingers come down 220 apart. This frame stores no positions, or the first case with its
    // 200 would read as closer.
    Run({All(Down(0, {290, 500}), Down(1, {510, 500}))});
    for (const Case& c : cases) {
        const Frames got = Run({All(Move(0, c.p0), Move(1, c.p1))});
        EXPECT_EQ(got, (Frames{{c.event}})) << c.name;
        // Both positions are stored after the comparison and become the base for the next case.
        EXPECT_EQ(touch->oldPos1, c.p0) << c.name;
        EXPECT_EQ(touch->oldPos2, c.p1) << c.name;
        EXPECT_TRUE(touch->isScale) << c.name;
    }
}

// The resting frame stores nothing either, so the third frame compares its distance of 300 with 0
// and enlarges. The resting finger's position is stored along with the moved one, and both are
// still there after the lift.
TEST_F(TouchScreenTest, PinchFramesEmitNoTouchEvents) {
    const Frames got = Run({
        All(Down(0, {300, 500}), Down(1, {500, 500})),  // both down together: no start
        Nothing(),                                      // resting: nothing
        Move(1, {600, 500}),                            // one finger moving is enough
        All(Up(0, {300, 500}), Up(1, {600, 500})),      // lifting both: no end
    });
    const Frames want = {{}, {}, {"EnlargeScreen"}, {}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(touch->oldPos1, (Vector2{300, 500}));
    EXPECT_EQ(touch->oldPos2, (Vector2{600, 500}));
}

// The cases are one continuous gesture, so their order matters: the second finger joins a touch
// that is already down. Lifting both still counts as a frame with two fingers and resets the time,
// while a single finger's move does not.
TEST_F(TouchScreenTest, StartsAndPinchFramesResetTheNoTouchTime) {
    struct Case {
        const char* name;
        std::function<void(InputQueue&)> frame;
        bool resets;
    };
    const Case cases[] = {
        {"touch start", Down(0, {200, 300}), true},
        {"touch move", Move(0, {220, 300}), false},
        {"second finger: a pinch frame", Down(1, {400, 300}), true},
        {"lifting both", All(Up(0, {220, 300}), Up(1, {400, 300})), true},
        {"no finger", Nothing(), false},
    };
    for (const Case& c : cases) {
        // Set again for each case, so that a reset in an earlier one cannot be mistaken for a
        // reset in this one.
        touch->noTouchTime = 5;
        Run({c.frame});
        EXPECT_EQ(touch->noTouchTime, c.resets ? 0.0f : 5.0f) << c.name;
    }
}

// With the fixture's function x = 50 would be over the interface. With none set, the same touch
// gets its WithOutUI events.
TEST_F(TouchScreenTest, WithoutAnEventSystemNothingIsOverTheInterface) {
    touch->pointerOverUI = nullptr;
    const Frames got = Run({Down(0, {50, 300}), Up(0, {50, 300})});
    const Frames want = {{"TouchStart(50,300,0)", "TouchStartWithOutUI(50,300,0)"},
                         {"TouchEnd(50,300,0)", "TouchEndWithOutUI(50,300,0)"}};
    EXPECT_EQ(got, want);
}

// Mouse path ------------------------------------------------------------------

auto MouseDown(Vector2 p, int button = 0) {
    return [=](InputQueue& q) { q.PushMouseDown(button, p); };
}
auto MouseMove(Vector2 p) {
    return [=](InputQueue& q) { q.PushMouseMove(p); };
}
auto MouseUp(Vector2 p, int button = 0) {
    return [=](InputQueue& q) { q.PushMouseUp(button, p); };
}
auto Wheel(float y) {
    return [=](InputQueue& q) { q.PushWheel({0, y}); };
}

// Moving without a button gives nothing. While the button is held each frame gives a move, unlike
// a finger, which is silent at rest.
TEST_F(TouchScreenTest, MousePressHoldAndReleaseEmitStartMovesAndEnd) {
    const Frames got = Run({MouseMove({150, 150}), MouseDown({200, 300}), Nothing(), MouseMove({260, 310}),
                            MouseUp({270, 320}), Nothing()});
    const Frames want = {
        {},
        {"TouchStart(200,300,0)", "TouchStartWithOutUI(200,300,0)"},
        {"TouchMove(200,300,0)", "TouchMoveWithOutUI(200,300,0)"},  // held still: a move all the same
        {"TouchMove(260,310,0)", "TouchMoveWithOutUI(260,310,0)"},
        {"TouchEnd(270,320,0)", "TouchEndWithOutUI(270,320,0)"},
        {},
    };
    EXPECT_EQ(got, want);
    for (int id : askedIds) EXPECT_EQ(id, TouchScreen::kMousePointerId);
    EXPECT_FALSE(touch->IsHandheld());
}

// The rule for fingers holds here too: a press that starts at x = 40 gets no twin events, even
// after the pointer has moved to 300.
TEST_F(TouchScreenTest, MousePressOnTheInterfaceNeverEmitsEventsWithoutInterface) {
    const Frames got = Run({MouseDown({40, 300}), MouseMove({300, 300}), MouseUp({300, 300})});
    const Frames want = {{"TouchStart(40,300,0)"}, {"TouchMove(300,300,0)"}, {"TouchEnd(300,300,0)"}};
    EXPECT_EQ(got, want);
}

// The wheel counts only in a frame where the left button is neither pressed, held nor released.
// The cases share the button's state: the third leaves it down for the fourth to release, and the
// fifth leaves it down for the sixth. The right button gives no events at all.
TEST_F(TouchScreenTest, MouseStepsTakePrecedenceOverTheWheel) {
    struct Case {
        const char* name;
        std::function<void(InputQueue&)> setup;  // a frame before, not recorded
        std::function<void(InputQueue&)> frame;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"wheel forwards", Nothing(), Wheel(1), {"EnlargeScreen"}},
        {"wheel backwards", Nothing(), Wheel(-2), {"ShrinkScreen"}},
        {"wheel while held", MouseDown({300, 300}), Wheel(1), {"TouchMove(300,300,0)", "TouchMoveWithOutUI(300,300,0)"}},
        {"wheel on release",
         Nothing(),
         All(Wheel(1), MouseUp({300, 300})),
         {"TouchEnd(300,300,0)", "TouchEndWithOutUI(300,300,0)"}},
        {"wheel on press",
         Nothing(),
         All(Wheel(-1), MouseDown({310, 300})),
         {"TouchStart(310,300,0)", "TouchStartWithOutUI(310,300,0)"}},
        {"release after the wheel case",
         Nothing(),
         MouseUp({310, 300}),
         {"TouchEnd(310,300,0)", "TouchEndWithOutUI(310,300,0)"}},
        {"right button", Nothing(), All(MouseDown({300, 300}, 1), MouseUp({300, 300}, 1)), {}},
    };
    for (const Case& c : cases) {
        // The events of the setup frame are taken from the journal and dropped here, so the
        // comparison below sees only the case's own frame.
        Run({c.setup});
        EXPECT_EQ(Run({c.frame}), (Frames{c.events})) << c.name;
    }
}

// Press and release arrive together, so the order of the events comes from the handling and not
// from the frames. The start also resets the time from 3 to 0.
TEST_F(TouchScreenTest, ClickWithinOneFrameEmitsItsStartBeforeItsEnd) {
    touch->noTouchTime = 3;
    const Frames got = Run({All(MouseDown({400, 500}), MouseUp({400, 500}))});
    const Frames want = {{"TouchStart(400,500,0)", "TouchStartWithOutUI(400,500,0)", "TouchEnd(400,500,0)",
                          "TouchEndWithOutUI(400,500,0)"}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(touch->noTouchTime, 0.0f);
}

TEST_F(TouchScreenTest, DeviceSettingChoosesThePath) {
    struct Case {
        TouchScreen::InputDevice device;
        std::vector<std::string> events;
    };
    // The same frame carries a touch and a mouse press; the setting picks one of them.
    const Case cases[] = {
        {TouchScreen::InputDevice::Auto, {"TouchStart(200,300,0)", "TouchStartWithOutUI(200,300,0)"}},
        {TouchScreen::InputDevice::Handheld, {"TouchStart(200,300,0)", "TouchStartWithOutUI(200,300,0)"}},
        {TouchScreen::InputDevice::Desktop, {"TouchStart(500,600,0)", "TouchStartWithOutUI(500,600,0)"}},
    };
    for (const Case& c : cases) {
        touch->inputDevice = c.device;
        EXPECT_EQ(Run({All(Down(0, {200, 300}), MouseDown({500, 600}))}), (Frames{c.events}))
            << static_cast<int>(c.device);
        // Releases both pointers while the same setting is still active, so the path that saw the
        // start also sees the end and the next case begins with nothing pressed.
        Run({All(Up(0, {200, 300}), MouseUp({500, 600}))});
    }
}

// Handheld does not fall back to the mouse when there are no fingers: press, wheel and release
// each leave their frame empty.
TEST_F(TouchScreenTest, HandheldSettingWithoutFingersIgnoresTheMouse) {
    touch->inputDevice = TouchScreen::InputDevice::Handheld;
    EXPECT_EQ(Run({MouseDown({500, 600}), Wheel(1), MouseUp({500, 600})}), (Frames{{}, {}, {}}));
}

}  // namespace
}  // namespace game
