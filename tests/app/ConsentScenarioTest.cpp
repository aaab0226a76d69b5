/*
 * Plays the first start of a player who has not accepted the privacy terms, from the pop-up to
 * either the running game or a quit request. The fixture replaces the app made by its base class
 * with one on an emptied save folder; each test then calls Start and advances the time until the
 * pop-up stands. Taps go through the input queue, so a button has to be visible to be pressed.
 * What the answer changed is read from the game state, the key-value store, the log and the scene
 * nodes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/GameApp.h"
#include "app/support/GameScenarioTest.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/startup/GameStateMgr.h"
#include "publisher/platform/PlatformManager.h"
#include "publisher/platform/PrivacyPolicy.h"

namespace app {
namespace {

using game::GameState;

// The first start of a player who has not agreed to the privacy terms yet.
class ConsentScenarioTest : public test::GameScenarioTest {
protected:
    ConsentScenarioTest() {
        // The app is destroyed before its save folder is removed, so it cannot write there again
        // afterwards. The new one is built last, because it receives the options, now without the
        // consent, in its constructor.
        game.reset();
        std::filesystem::remove_all(saveDir);  // the fixture's run stored its consent
        options.privacyAgreed = false;
        game = std::make_unique<GameApp>(options);
    }

    GameState State() const { return game::GameStateMgr::Instance().curState(); }
    // Searched for on each call instead of being kept, because agreeing takes the node out of the
    // scene; null then means that the pop-up is gone.
    engine::Node* PopUp() const { return game->engine().FindNodeDeep("FirstStartTip"); }

    // A finger's tap at the middle of the button, through the input queue.
    void Tap(const std::string& buttonName) {
        engine::Node* root = PopUp();
        // A failed assertion leaves only this helper, and the test that called it runs on.
        ASSERT_NE(root, nullptr);
        engine::Node* button = root->FindDeep(buttonName);
        ASSERT_NE(button, nullptr) << buttonName;
        const std::optional<engine::Vector2> p = engine::EventSystem::PressPointOf(button);
        ASSERT_TRUE(p.has_value()) << buttonName << " is not visible";
        engine::InputQueue& queue = game->engine().input().queue();
        // Touch and release get a frame each, so the press is handled before the release arrives.
        queue.PushTouchDown(0, *p);
        Frames(1);
        queue.PushTouchUp(0, *p);
        Frames(1);
    }
};

TEST_F(ConsentScenarioTest, TheFirstStartAsksAndWaitsThenAgreeingIsKeptAcrossARestart) {
    game->Start();
    // Once the terms are accepted, 1.5 s are enough to reach Battle. Still being in LoadBattle
    // after 5 s therefore means waiting for the answer, not slow loading.
    game->Advance(5);
    EXPECT_EQ(State(), GameState::LoadBattle) << "the game waits on the loading screen";
    ASSERT_NE(PopUp(), nullptr);
    EXPECT_TRUE(PopUp()->activeInHierarchy());
    EXPECT_TRUE(log->Contains("显示隐私协议"));
    auto* platform = publisher::PlatformManager::Instance();
    EXPECT_FALSE(platform->initialised()) << "no ad network and no configuration before consent";
    EXPECT_FALSE(log->Contains("当前游戏版本号:")) << "the remote configuration has not started";

    // The agreement page opens over the pop-up with the operator's details filled in.
    Tap("btnUserAgreement");
    engine::Node* page = game->engine().FindNodeDeep("UserAgreement");
    ASSERT_NE(page, nullptr);
    const std::string text = page->Find("Scroll View/Viewport/Content/Content")->GetComponent<engine::Text>()->text();
    // The search text stops before the closing brace, so it finds any unfilled placeholder that
    // starts this way.
    EXPECT_EQ(text.find("{OperatingCompany"), std::string::npos) << text;
    EXPECT_NE(text.find("Tycoon Games Studio"), std::string::npos) << text;
    // Tap looks for buttons inside the pop-up only, so the button of this page is pressed through
    // the event system.
    ASSERT_TRUE(
        engine::EventSystem::Of(game->engine())->Press(page->FindDeep("btnClose")->GetComponent<engine::Button>()));
    Frames(2);
    EXPECT_EQ(game->engine().FindNodeDeep("UserAgreement"), nullptr);

    Tap("btnAgree");
    EXPECT_EQ(PopUp(), nullptr) << "agreeing closes the pop-up";
    EXPECT_EQ(game->engine().store().GetInt(publisher::PlatformManager::kAgreementKey), 1);
    game->Advance(1.5);
    EXPECT_EQ(State(), GameState::Battle);
    EXPECT_TRUE(platform->initialised());

    // Emptied so that the line expected after the restart cannot be left over from the first run.
    log->Clear();
    ASSERT_TRUE(game->Restart());
    game->Advance(1.5);
    EXPECT_EQ(State(), GameState::Battle) << "not asked again";
    EXPECT_TRUE(log->Contains("已经同意隐私协议"));
    EXPECT_EQ(PopUp(), nullptr);
}

TEST_F(ConsentScenarioTest, DecliningEndsTheProgramWithoutStoringConsent) {
    game->Start();
    game->Advance(3);
    ASSERT_NE(PopUp(), nullptr);
    Tap("btnDisagree");
    EXPECT_TRUE(game->engine().quitRequested()) << "the runners end on a quit request";
    // After agreeing, this key reads 1, so a 0 shows that declining stored no consent.
    EXPECT_EQ(game->engine().store().GetInt(publisher::PlatformManager::kAgreementKey), 0);
    EXPECT_NE(State(), GameState::Battle);
}

TEST_F(ConsentScenarioTest, TheVersionLabelOpensTheLogViewOnItsSeventhPress) {
    game->Start();
    game->Advance(3);
    Tap("btnAgree");
    game->Advance(1.5);
    ASSERT_EQ(State(), GameState::Battle);
    auto* platform = publisher::PlatformManager::Instance();
    publisher::Version* version = game->engine().FindObjectOfType<publisher::Version>(true);
    ASSERT_NE(version, nullptr) << "the loading screen carries the version label";
    EXPECT_EQ(version->label->text(), "版本号:20261226,版本名称:1.0.1");
    // Six presses must leave the view closed, and the single one after them must open it, which
    // pins the count at exactly seven. OnClick is called directly, so no frames pass between the
    // presses.
    for (int i = 0; i < 6; ++i) version->OnClick();
    EXPECT_EQ(game->engine().FindNodeDeep("Log"), nullptr);
    version->OnClick();
    Frames(2);
    engine::Node* view = game->engine().FindNodeDeep("Log");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->activeInHierarchy());
    EXPECT_FALSE(platform->logList().empty());
}

}  // namespace
}  // namespace app
