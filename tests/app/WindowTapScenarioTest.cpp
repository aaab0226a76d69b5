/*
 * These tests send taps and mouse clicks through the input queue and check that the intended
 * button receives them, so an element lying on top of a button makes a test fail. The first ones
 * follow the unlock window by script lines and by the desktop mouse. The parameterised test then
 * goes through a table of windows: it opens a window, lists its usable buttons, and for each of
 * them opens the window afresh, taps the button's visible middle and compares the pressed node
 * with the intended one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/DesktopInput.h"
#include "app/support/WindowScenarioTest.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/windows/UIOffline.h"
#include "game/economy/windows/UIResearch.h"
#include "game/economy/windows/UIReset.h"
#include "game/economy/windows/UIUnlock.h"
#include "game/economy/windows/UIUnlockShow.h"
#include "game/economy/windows/UIUnlockWorld.h"
#include "game/economy/windows/UIUpgrade.h"
#include "game/economy/windows/Win_BlockUnlockedWindow.h"
#include "game/ui/UICanvas.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/main/UIPlayer.h"
#include "game/ui/windows/UILock.h"
#include "game/ui/windows/UISetting.h"
#include "game/ui/windows/UISupport.h"

namespace app {
namespace {

// Real taps through the input queue on the buttons of the game's windows: each must
// reach the button it lands on, as a finger or the desktop mouse gives it.
class WindowTapScenarioTest : public test::WindowScenarioTest {
protected:
    // The middle of the button's visible part, as a screen pixel (origin bottom left).
    static engine::Vector2 CentreOf(engine::Node* node) {
        const std::optional<engine::Vector2> p = engine::EventSystem::PressPointOf(node);
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. The
        // failure is recorded and the caller goes on with a zero point.
        EXPECT_TRUE(p.has_value()) << node->name() << " has no visible part";
        return p.value_or(engine::Vector2{});
    }
    // Looks a window's canvas up by its path, giving null when none has been created under it.
    game::UICanvas* Canvas(const std::string& path) {
        auto it = ui().createDict.find(path);
        return it == ui().createDict.end() ? nullptr : it->second;
    }
    // Accepts a null canvas, so the result of Canvas can be passed straight in and one null check
    // on the node covers a missing window, missing content and a wrong path.
    engine::Node* FindShown(game::UICanvas* canvas, const std::string& path) {
        return canvas && canvas->baseUI ? canvas->baseUI->node()->Find(path) : nullptr;
    }
    // Every button of the scene reports its presses into `pressed` while this lives.
    struct PressLog {
        // The handles are weak because a press may close a window and destroy its buttons while
        // the log is still alive.
        std::vector<std::pair<engine::Weak<engine::Button>, int>> listeners;
        std::vector<std::string> pressed;
        // Runs parallel to the names. Buttons in different windows may share a name, so the node
        // decides which one was really hit.
        std::vector<engine::Node*> nodes;
        explicit PressLog(engine::Engine& engine) {
            for (engine::Button* b : engine.FindObjectsOfType<engine::Button>(true)) {
                engine::Node* n = b->node();
                // The listener captures this, so the log must stay where it was built, neither
                // copied nor moved, until the destructor has removed the listeners.
                listeners.emplace_back(b, b->onClick.AddListener([this, n] {
                    pressed.push_back(n->name());
                    nodes.push_back(n);
                }));
            }
        }
        // Removes the listeners from the buttons that still exist; otherwise a later press would
        // write into a log that is gone.
        ~PressLog() {
            for (auto& [button, id] : listeners)
                if (engine::Button* b = button.Get()) b->onClick.RemoveListener(id);
        }
    };
};

// The walk a new player takes: the lock marker of factory 1, then the window's OK.
TEST_F(WindowTapScenarioTest, TheLockMarkerThenTheUnlockWindowsOkOpenTheUnlockShowByTapsOnly) {
    PlayToBattle();
    ASSERT_TRUE(Line("wait 1")) << out.str();
    // A fixed screen point that has to lie on the lock marker of factory 1. If the layout moves,
    // the window check two lines below is the one that fails.
    ASSERT_TRUE(Line("tap 180 1135")) << out.str();
    ASSERT_TRUE(Line("wait 1")) << out.str();
    ASSERT_TRUE(Line("expect-window UIUnlock")) << out.str();
    game::UICanvas* unlock = Canvas(game::UIUnlock::getPath());
    engine::Node* ok = FindShown(unlock, "panel/btnOK");
    ASSERT_NE(ok, nullptr);
    // The point is computed from the shown button and not written as numbers, so this step follows
    // changes of the window's layout.
    ASSERT_TRUE(Line("tap " + ScriptPoint(CentreOf(ok)))) << out.str();
    ASSERT_TRUE(Line("wait 1")) << out.str();
    EXPECT_TRUE(Line("expect-window UIUnlockShow")) << out.str();
    EXPECT_TRUE(Line("expect-no-window UIUnlock")) << out.str();
}

TEST_F(WindowTapScenarioTest, TheUnlockWindowsCloseButtonClosesItByATap) {
    PlayToBattle();
    ASSERT_TRUE(Line("wait 1")) << out.str();
    ASSERT_TRUE(Line("tap 180 1135")) << out.str();
    ASSERT_TRUE(Line("wait 1")) << out.str();
    ASSERT_TRUE(Line("expect-window UIUnlock")) << out.str();
    engine::Node* close = FindShown(Canvas(game::UIUnlock::getPath()), "panel/btnClose");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(Line("tap " + ScriptPoint(CentreOf(close)))) << out.str();
    ASSERT_TRUE(Line("wait 1")) << out.str();
    EXPECT_TRUE(Line("expect-no-window UIUnlock")) << out.str();
    // Closing must not count as confirming: the window that follows a successful unlock has to
    // stay away.
    EXPECT_TRUE(Line("expect-no-window UIUnlockShow")) << out.str();
}

// The desktop mouse: a click pressed and released within one frame, and one held over
// frames, each take effect in the frame of the release, not at the next click.
TEST_F(WindowTapScenarioTest, ADesktopClickOnTheUnlockWindowsOkTakesEffectAtOnce) {
    PlayToBattle();
    for (const bool sameFrame : {true, false}) {
        SCOPED_TRACE(sameFrame ? "down and up in one frame" : "down and up in two frames");
        // Clears what the previous round left open. Its unlock show window would otherwise satisfy
        // the last check of this round without any click.
        ui().CloseAllForm();
        game->Advance(0.5);
        // Each round takes a factory of its own, because the first round's OK has already been
        // spent on factory 1.
        ASSERT_TRUE(ui().ShowForm<game::UIUnlock>(sameFrame ? 1 : 2)) << "factory " << (sameFrame ? 1 : 2);
        SetGold(1e12);
        game->Advance(1.0);
        engine::Node* ok = FindShown(Canvas(game::UIUnlock::getPath()), "panel/btnOK");
        ASSERT_NE(ok, nullptr);
        const engine::Vector2 p = CentreOf(ok);
        DesktopInput mouse(game->engine().input().queue());
        // The button's point counts y from the bottom while the mouse counts from the top: a point
        // 100 above the bottom edge becomes the design height minus 100.
        const float x = p.x, y = static_cast<float>(engine::Input::kDesignHeight) - p.y;  // logical, y down
        mouse.Motion(x, y);
        game->Step(options.step);
        mouse.ButtonDown(1, x, y);
        // In the one-frame round this step is skipped, so press and release wait in the queue
        // together and are handled by the single step below.
        if (!sameFrame) game->Step(options.step);
        mouse.ButtonUp(1, x, y);
        // Exactly one step follows the release before the checks, so a click that took effect a
        // frame later would fail here.
        game->Step(options.step);
        EXPECT_EQ(ui().GetShowForm<game::UIUnlock>(), nullptr) << "the OK did not take the click";
        EXPECT_NE(ui().GetShowForm<game::UIUnlockShow>(), nullptr);
    }
}

// Every window the game opens, with valid arguments, and the buttons a tap must reach.
// Buttons left out on purpose are named with the reason.
struct WindowCase {
    // Also becomes the end of the test's name, so it must be unique in the table and use only
    // letters, digits and underscores.
    std::string name;
    // Called once to list the buttons and again for each button, so it has to work repeatedly
    // within the same game.
    std::function<game::UICanvas*(test::WindowScenarioTest&)> open;
    std::vector<std::string> covered;  // buttons another element covers by design
};

// The test framework finds this function by the argument's type and prints the case's name in
// place of its raw bytes.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class EveryWindowTapTest : public WindowTapScenarioTest, public testing::WithParamInterface<WindowCase> {};

TEST_P(EveryWindowTapTest, EachButtonTakesATapAtTheMiddleOfItsRectangle) {
    PlayToBattle();
    // Rich purses keep buttons from being disabled for want of money; a disabled button would be
    // left out of the list and not tested.
    SetGold(1e12);
    SetDiamonds(100000);
    game->Advance(0.5);
    const WindowCase& c = GetParam();
    // Gives each tap a freshly opened window with the others closed, so no window from an earlier
    // press can lie over the button.
    auto open = [&]() -> game::UICanvas* {
        ui().CloseAllForm();
        game->Advance(0.5);
        game::UICanvas* canvas = c.open(*this);
        game->Advance(1.0);  // past the open effect
        return canvas;
    };
    game::UICanvas* canvas = open();
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(canvas->baseUI, nullptr);
    // The names first: a press may close the window or change its content.
    std::vector<std::string> paths;
    engine::Node* root = canvas->baseUI->node();
    for (engine::Button* b : root->GetComponentsInChildren<engine::Button>()) {
        // Hidden or disabled buttons are not expected to take a tap and are passed over.
        if (!b->isActiveAndEnabled() || !b->IsInteractable()) continue;
        if (std::find(c.covered.begin(), c.covered.end(), b->node()->name()) != c.covered.end()) continue;
        paths.push_back(b->node()->name());
    }
    // Keeps a window that came up empty from passing with nothing tested.
    ASSERT_FALSE(paths.empty()) << c.name << " shows no button";
    for (const std::string& name : paths) {
        SCOPED_TRACE(c.name + " / " + name);
        canvas = open();
        ASSERT_NE(canvas, nullptr);
        // Looked up again by name after every opening, because node pointers from the listing may
        // no longer be valid.
        engine::Node* button = canvas->baseUI->node()->FindDeep(name);
        ASSERT_NE(button, nullptr);
        if (!button->activeInHierarchy()) continue;  // shown only in another state
        const engine::Vector2 p = CentreOf(button);
        // Created after the window is open and dropped at the end of the pass, so it holds only
        // the presses of this one tap.
        PressLog log(game->engine());
        engine::InputQueue& queue = game->engine().input().queue();
        // Down and up are handled in separate frames, as with a finger. The point needs no flip
        // here, since touches share the bottom-left origin.
        queue.PushTouchDown(0, p);
        game->Step(options.step);
        queue.PushTouchUp(0, p);
        game->Step(options.step);
        // None means something swallowed the tap; two means a single tap set off more than one
        // button.
        ASSERT_EQ(log.pressed.size(), 1u) << "presses: " << testing::PrintToString(log.pressed);
        EXPECT_EQ(log.nodes.front(), button) << "the tap reached " << log.pressed.front();
    }
}

// Factory 1 of world 1, read from the shared world manager; the test argument is not needed for
// it.
game::FactoryInfo* FirstFactory(test::WindowScenarioTest&) {
    return game::WorldManager::Instance().GetWorldInfo(1)->GetFactory(1);
}

const WindowCase kWindows[] = {
    {"UIUnlock", [](test::WindowScenarioTest&) { return game::UI::Instance()->ShowForm<game::UIUnlock>(1); }, {}},
    {"UIUnlockWorld",
     [](test::WindowScenarioTest&) { return game::UI::Instance()->ShowForm<game::UIUnlockWorld>(2); },
     {}},
    {"UIUnlockShow",
     [](test::WindowScenarioTest& t) { return game::UI::Instance()->ShowForm<game::UIUnlockShow>(FirstFactory(t)); },
     {}},
    {"UIResearch",
     [](test::WindowScenarioTest& t) {
         // Unlocked before the window is shown for this factory. The call is repeated at each
         // reopening, when the factory is already open.
         FirstFactory(t)->UnlockFactory(true);
         return game::UI::Instance()->ShowForm<game::UIResearch>(1);
     },
     {}},
    {"UIOffline1",
     [](test::WindowScenarioTest& t) {
         FirstFactory(t)->UnlockFactory(true);  // something earns while away
         // The type is spelled out because a bare 3600 would be passed as an int.
         return game::UI::Instance()->ShowForm<game::UIOffline>(std::int64_t{3600});
     },
     {}},
    {"Win_BlockUnlockedWindow",
     [](test::WindowScenarioTest&) {
         // A borrowed pointer to the first lounge of world 1; the list must not be empty here.
         game::LoungeInfo* lounge = game::WorldManager::Instance().GetWorldInfo(1)->LoungeInfoList.front().get();
         lounge->UnlockFactory(true);
         return game::UI::Instance()->ShowForm<game::Win_BlockUnlockedWindow>(lounge);
     },
     {}},
    {"UIReset",
     [](test::WindowScenarioTest&) {
         game::WorldInfo* world = game::WorldManager::Instance().GetWorldInfo(1);
         for (auto& factory : world->FactoryList) factory->UnlockFactory(true);  // a reset needs all ten open
         return game::UI::Instance()->ShowForm<game::UIReset>(1);
     },
     {}},
    {"UIUpgrade", [](test::WindowScenarioTest&) { return game::UI::Instance()->ShowForm<game::UIUpgrade>(); }, {}},
    {"UIMain", [](test::WindowScenarioTest&) { return game::UI::Instance()->ShowForm<game::UIMain>(); }, {}},
    {"UIPlayer", [](test::WindowScenarioTest&) { return game::UI::Instance()->ShowForm<game::UIPlayer>(); }, {}},
    {"UISetting", [](test::WindowScenarioTest&) { return game::UI::Instance()->ShowForm<game::UISetting>(); }, {}},
    {"UISupport", [](test::WindowScenarioTest&) { return game::UI::Instance()->ShowForm<game::UISupport>(); }, {}},
    {"UILock", [](test::WindowScenarioTest&) { return game::UI::Instance()->ShowForm<game::UILock>(); }, {}},
};

// Makes one test per table row and names it after the window, so a failure shows which window is
// affected.
INSTANTIATE_TEST_SUITE_P(Windows, EveryWindowTapTest, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

}  // namespace
}  // namespace app
