/*
 * Runs the real game start-up and then works its windows through script lines: press, tap, drag,
 * window expectations and dump. Where a line is run, the tests look at the verdict it returns or
 * prints and at the game behind it, such as a window, a switch or the touch input. They rely on
 * the difference between GetShowForm, which finds a window only while it shows, and GetForm, which
 * also finds one that exists but is hidden.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "app/GameApp.h"
#include "app/ScriptActions.h"
#include "app/ScriptRunner.h"
#include "app/support/ScriptedScenarioTest.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/i18n/I18N.h"
#include "game/sound/SystemManager.h"
#include "game/startup/GameStateMgr.h"
#include "game/ui/UI.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/windows/UILoading.h"
#include "game/ui/windows/UIMessage.h"
#include "game/ui/windows/UISetting.h"

namespace app {
namespace {

// The windows through the real start-up, driven by script lines as a player would.
using UIScenarioTest = test::ScriptedScenarioTest;

TEST_F(UIScenarioTest, TheLoadingWindowShowsWhileStartingAndClosesForPlay) {
    // A single frame gets far enough to show the loading window but not to finish loading;
    // PlayToBattle does the rest.
    game->Step(options.step);
    game::UI* ui = game::UI::Existing();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->node()->name(), "----------UI---------");
    EXPECT_NE(ui->GetShowForm<game::UILoading>(), nullptr);
    PlayToBattle();
    EXPECT_EQ(ui->GetShowForm<game::UILoading>(), nullptr);
    EXPECT_NE(ui->GetForm<game::UILoading>(), nullptr);
    EXPECT_NE(ui->GetForm<game::UIMessage>(), nullptr);  // made ahead while the battle loads
    EXPECT_TRUE(Line("expect-no-window UILoading"));
    EXPECT_NE(out.str().find("-> ok: UILoading is not showing"), std::string::npos) << out.str();
}

TEST_F(UIScenarioTest, WindowLabelsFollowTheLanguageBuiltBeforeOrAfterTheSwitch) {
    PlayToBattle();
    // The path goes into the text for a missing node, so a failed comparison names the label that
    // was looked for.
    auto label = [](game::BaseUI* window, const char* path) {
        engine::Node* node = window ? window->node()->Find(path) : nullptr;
        const auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string("<no label ") + path + ">";
    };
    game::UIMain* main = game::UI::Instance()->GetForm<game::UIMain>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(label(main, "btnShop/lb_btnShop"), "商店");

    // The language sits in a singleton, and a failed ASSERT leaves the test early. The destructor
    // sets Chinese back on that way out too, so later tests do not start in English.
    struct BackToChinese {
        ~BackToChinese() { framework::I18N::Instance().setLanguage(framework::LanguageCode::CN); }
    } restore;
    framework::I18N::Instance().setLanguage(framework::LanguageCode::EN);
    EXPECT_EQ(label(main, "btnShop/lb_btnShop"), "Shop");
    EXPECT_EQ(label(main, "btnTask/lb_btnTask"), "Tasks");
    ASSERT_EQ(game::UI::Instance()->GetForm<game::UISetting>(), nullptr);  // built only now, in English
    game::UI::Instance()->ShowForm<game::UISetting>();
    game->Advance(0.5);
    auto* setting = game::UI::Instance()->GetForm<game::UISetting>();
    EXPECT_EQ(label(setting, "panel/lb_title"), "Settings");
    EXPECT_EQ(label(setting, "panel/lb_soundTip"), "Sound");

    // The settings window was built in English and the main one in Chinese, so switching back
    // shows that the language a label was built in does not matter.
    framework::I18N::Instance().setLanguage(framework::LanguageCode::CN);
    EXPECT_EQ(label(setting, "panel/lb_title"), "设置");
    EXPECT_EQ(label(setting, "panel/lb_soundTip"), "音效");
    EXPECT_EQ(label(main, "btnShop/lb_btnShop"), "商店");
}

TEST_F(UIScenarioTest, PressingTheSoundButtonFlipsTheSwitchAndItsFace) {
    PlayToBattle();
    game::UI::Instance()->ShowForm<game::UISetting>();
    game->Advance(0.5);  // the open effect settles
    auto* setting = game::UI::Instance()->GetForm<game::UISetting>();
    ASSERT_NE(setting, nullptr);
    ASSERT_TRUE(game::SystemManager::Instance().Sound());
    EXPECT_TRUE(Line("expect-window UISetting"));
    EXPECT_TRUE(Line("press btnSound"));
    // The number is 1 although another line ran before, so it counts within one call of Line and
    // not over the whole test.
    EXPECT_NE(out.str().find("1: press btnSound -> ok: pressed btnSound"), std::string::npos) << out.str();
    EXPECT_FALSE(game::SystemManager::Instance().Sound());
    EXPECT_TRUE(setting->mOff->activeSelf());
    EXPECT_FALSE(setting->mOn->activeSelf());
    game->Step(options.step);  // the frame's saved values are written
    // The default of -1 tells a key that was never written from a stored 0, which stands for sound
    // off.
    EXPECT_EQ(game->engine().store().GetInt("isSound", -1), 0);
    EXPECT_TRUE(Line("dump"));
    // The dump lists the showing windows in order; the settings window came last.
    const std::string text = out.str();
    const auto windows = text.find("windows ");
    ASSERT_NE(windows, std::string::npos) << text;
    const std::string line = text.substr(windows, text.find('\n', windows) - windows);
    // Compares only the last nine characters of the line, the length of UISetting, so the windows
    // listed before it do not matter.
    EXPECT_EQ(line.substr(line.size() - std::string("UISetting").size()), "UISetting") << line;
}

TEST_F(UIScenarioTest, ATapOnATouchIgnoreLabelReachesTheSwitchBelowIt) {
    PlayToBattle();
    game::UI::Instance()->ShowForm<game::UISetting>();
    game->Advance(0.5);
    auto* setting = game::UI::Instance()->GetForm<game::UISetting>();
    engine::Node* tip = setting->node()->Find("panel/lb_soundTip");
    ASSERT_NE(tip, nullptr);
    auto point = engine::EventSystem::PressPointOf(tip);
    ASSERT_TRUE(point.has_value());
    const engine::Input& input = game->engine().input();
    // PressPointOf answers in screen pixels counted from the bottom, while the script wants design
    // units. On a screen of 1500 x 2668, twice the 750 x 1334 design, the point 300, 2000 becomes
    // x = 300 * 750 / 1500 = 150 and y = 1334 - 2000 * 1334 / 2668 = 334.
    const float x = point->x * engine::Input::kDesignWidth / input.screenWidth();
    // Script points count y from the top, as the screenshot does.
    const float y = engine::Input::kDesignHeight - point->y * engine::Input::kDesignHeight / input.screenHeight();
    EXPECT_TRUE(Line("tap " + std::to_string(x) + " " + std::to_string(y))) << out.str();
    // The tap was aimed at the label and not at btnSound, so a flipped switch shows that the label
    // let the touch through.
    EXPECT_FALSE(game::SystemManager::Instance().Sound());
    EXPECT_TRUE(setting->mOff->activeSelf());
}

TEST_F(UIScenarioTest, TheCloseButtonClosesTheWindowForTheScript) {
    PlayToBattle();
    game::UI::Instance()->ShowForm<game::UISetting>();
    game->Advance(0.5);
    EXPECT_TRUE(Line("press btnClose"));
    EXPECT_TRUE(Line("expect-no-window UISetting"));
    EXPECT_FALSE(Line("expect-window UISetting"));
    EXPECT_NE(out.str().find("-> failed: UISetting is not showing (showing: "), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("(showing: none)"), std::string::npos) << out.str();  // the main interface shows
}

TEST_F(UIScenarioTest, ScriptLinesFailWhenTheButtonOrWindowIsMissing) {
    PlayToBattle();
    struct Case {
        const char* line;
        const char* says;
    };
    // The last two cases lie just outside the design area, 751 on a width of 750 and -1 below
    // zero. The drag starts at a good point, so it shows that the end point is checked too.
    const Case cases[] = {
        {"press btnNowhere", "-> failed: no button named 'btnNowhere'"},
        {"press btnSound", "-> failed: button 'btnSound' is hidden, not interactable or covered"},
        {"press", "-> failed: usage: press NAME"},
        {"expect-window UIStore", "-> failed: UIStore is not showing"},
        {"tap 10", "-> failed: usage: tap X Y"},
        {"tap left 10", "-> failed: 'left' is not a number"},
        {"drag 1 2 3", "-> failed: usage: drag X1 Y1 X2 Y2"},
        {"tap 751 10", "-> failed: point 751 10 is off the 750 x 1334 screen"},
        {"drag 10 10 10 -1", "-> failed: point 10 -1 is off the 750 x 1334 screen"},
    };
    game::UI::Instance()->CreateForm<game::UISetting>();  // created, hidden: its button cannot be pressed
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_FALSE(Line(c.line));
        EXPECT_NE(out.str().find(c.says), std::string::npos) << out.str();
    }
    game::UI::Instance()->ShowForm<game::UISetting>();
    EXPECT_FALSE(Line("expect-no-window UISetting"));
    EXPECT_NE(out.str().find("-> failed: UISetting is showing"), std::string::npos) << out.str();
}

TEST_F(UIScenarioTest, ADragIsPlayedThroughTheInputQueue) {
    PlayToBattle();
    const auto frame = game->engine().time().frameCount;
    EXPECT_TRUE(Line("drag 375 400 375 900"));
    // A drag that arrived as one event could still pass the position checks below; more than ten
    // new frames show that it was spread over time.
    EXPECT_GT(game->engine().time().frameCount, frame + 10);
    // The last frame sees the finger lift where the drag ended.
    const engine::Input& input = game->engine().input();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Ended);
    // Script y 900 from the top is 434 from the bottom, where the screen counts from.
    EXPECT_NEAR(input.GetTouch(0).position.y, 434.0f * input.screenHeight() / engine::Input::kDesignHeight, 1e-3f);
    EXPECT_NEAR(input.GetTouch(0).position.x, 375.0f * input.screenWidth() / engine::Input::kDesignWidth, 1e-3f);
}

}  // namespace
}  // namespace app
