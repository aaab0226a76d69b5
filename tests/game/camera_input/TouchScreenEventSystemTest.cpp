/*
 * Checks the touch input against a real event system and canvas instead of a replaced interface
 * test. Input is queued, one engine step handles it, and the journal then shows that frame's
 * events. An event gets its WithOutUI twin only if the press began off the panel and the pointer
 * is off it at that moment. Fingers and the mouse follow the same rule.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/camera_input/EventJournal.h"
#include "game/camera_input/TouchScreen.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

using engine::Node;
using engine::Vector2;
using Frames = std::vector<std::vector<std::string>>;

/// A plain panel that takes touches.
class Panel : public engine::Graphic {
public:
    engine::Color GetColor() const override { return engine::Color::white(); }
};

/// The interface is the engine's own: an event system and an overlay canvas whose panel
/// covers the bottom 200 pixels of the screen.
class TouchScreenEventSystemTest : public test::GameTest {
protected:
    TouchScreenEventSystemTest() {
        input = &engine->input();
        Node::Create("EventSystem")->AddComponent<engine::EventSystem>();
        Node* canvas = Node::Create("Canvas");
        canvas->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::ScreenSpaceOverlay;
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {750, 1334};
        scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
        canvas->AddComponent<engine::GraphicRaycaster>();
        Node* bar = Node::Create("Bar", canvas);
        auto* rect = bar->AddComponent<engine::RectTransform>();
        // The anchors span the whole lower edge, so a width delta of 0 means full width, and the
        // pivot at the bottom makes the 200 units grow upwards. The tests press at heights of 50
        // and 100 to hit the panel and at 700 and 900 to miss it.
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 0};
        rect->pivot = {0.5f, 0};
        rect->sizeDelta = {0, 200};
        rect->SetAnchoredPosition({0, 0});
        bar->AddComponent<Panel>();
        // pointerOverUI is left as it is, so the answer comes from the event system and the
        // raycaster built above.
        touch = TouchScreen::Instance();
    }

    Frames Run(const std::vector<std::function<void(engine::InputQueue&)>>& frames) {
        Frames out;
        for (const auto& frame : frames) {
            // Input has to be queued before the step that reads it. Taking the journal after each
            // step keeps the events of different frames apart.
            frame(input->queue());
            engine->Step(0.02f);
            out.push_back(journal.Take());
        }
        return out;
    }

    engine::Input* input = nullptr;
    TouchScreen* touch = nullptr;
    // Built before the constructor body runs, so its handlers are registered before a test queues
    // its first input.
    test::EventJournal journal;
};

// The first touch starts on the panel, so even its move to height 700 has no twin event. The
// second starts off the panel and gets a twin for its start, then loses it on the way down to
// height 100. The finger has id 2, so the check cannot depend on an id of 0.
TEST_F(TouchScreenEventSystemTest, FingerOnThePanelIsOverTheInterface) {
    const Frames got = Run({
        [](engine::InputQueue& q) {
            q.PushTouchDown(2, {300, 100});
        },
        [](engine::InputQueue& q) {
            q.PushTouchMove(2, {300, 700});
        },
        [](engine::InputQueue& q) {
            q.PushTouchUp(2, {300, 700});
        },
        [](engine::InputQueue& q) {
            q.PushTouchDown(2, {300, 700});
        },
        [](engine::InputQueue& q) {
            q.PushTouchMove(2, {300, 100});
        },
        [](engine::InputQueue& q) {
            q.PushTouchUp(2, {300, 100});
        },
    });
    const Frames want = {
        {"TouchStart(300,100,0)"}, {"TouchMove(300,700,0)"},
        {"TouchEnd(300,700,0)"},   {"TouchStart(300,700,0)", "TouchStartWithOutUI(300,700,0)"},
        {"TouchMove(300,100,0)"},  {"TouchEnd(300,100,0)"},  // the finger lifts over the panel
    };
    EXPECT_EQ(got, want);
}

// The second press gets both twin events, which shows that a press begun on the panel does not
// hold back the next one.
TEST_F(TouchScreenEventSystemTest, MouseOnThePanelIsOverTheInterface) {
    const Frames got = Run({
        [](engine::InputQueue& q) {
            q.PushMouseDown(0, {400, 50});
        },
        [](engine::InputQueue& q) {
            q.PushMouseUp(0, {400, 50});
        },
        [](engine::InputQueue& q) {
            q.PushMouseDown(0, {400, 900});
        },
        [](engine::InputQueue& q) {
            q.PushMouseUp(0, {400, 900});
        },
    });
    const Frames want = {
        {"TouchStart(400,50,0)"},
        {"TouchEnd(400,50,0)"},
        {"TouchStart(400,900,0)", "TouchStartWithOutUI(400,900,0)"},
        {"TouchEnd(400,900,0)", "TouchEndWithOutUI(400,900,0)"},
    };
    EXPECT_EQ(got, want);
}

}  // namespace
}  // namespace game
