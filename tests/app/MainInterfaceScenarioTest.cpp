/*
 * Checks the main screen of a fully started game from two sides: the window and node objects
 * themselves, and the result and text of script lines such as press, expect-window and dump.
 * PlayToBattle comes first in every test but the last, which steps a single frame to look at the
 * game before play. The script's text collects in `out`, so most checks print it on failure. Gold,
 * diamonds and the battle type are set straight on the game's managers, and the screen or the dump
 * is then read to see whether it followed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "app/GameApp.h"
#include "app/ScriptActions.h"
#include "app/ScriptRunner.h"
#include "app/support/ScriptedScenarioTest.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrencyComponent.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/WorldManager.h"
#include "game/platform/UIStore.h"
#include "game/startup/GameStateMgr.h"
#include "game/ui/UI.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/main/UIMainFarm.h"
#include "game/ui/main/UIPlayer.h"
#include "game/ui/windows/UISetting.h"

namespace app {
namespace {

// The main interface through the real start-up, driven by script lines as a player would.
class MainInterfaceScenarioTest : public test::ScriptedScenarioTest {
protected:
    game::UI& ui() { return *game::UI::Instance(); }
    // Reaches an exact amount by adding the difference to what the purse holds, so it works from
    // any balance. Going from 1234.9 to 5e6 adds 4998765.1; going on to 42 adds a negative amount.
    void SetGold(double gold) {
        game::IGoldInterface& purse = game::PlayerManager::Instance().GoldInterface();
        purse.AddGold(gold - purse.Gold());
    }
};

TEST_F(MainInterfaceScenarioTest, PlayShowsTheCurrencyBarAndTheFactoryBar) {
    PlayToBattle();
    EXPECT_NE(ui().GetShowForm<game::UIPlayer>(), nullptr);
    EXPECT_NE(ui().GetShowForm<game::UIMain>(), nullptr);
    // Play starts in the factory battle, so the farm's bar must not be up yet; the dump test below
    // switches to it.
    EXPECT_EQ(ui().GetShowForm<game::UIMainFarm>(), nullptr);
    EXPECT_TRUE(Line("expect-window UIPlayer")) << out.str();
    EXPECT_TRUE(Line("expect-window UIMain")) << out.str();
    engine::Node* bar = ui().GetForm<game::UIMain>()->node();
    for (const char* name :
         {"btnSetting", "btnShop", "btnUpgrade", "btnTask", "btnAchievement", "btnSpin", "btnNoAd"}) {
        engine::Node* button = bar->Find(name);
        // Stops the test at a missing button, since the next two checks read through the pointer.
        ASSERT_NE(button, nullptr) << name;
        EXPECT_NE(button->GetComponent<engine::Button>(), nullptr) << name;
        EXPECT_TRUE(button->activeInHierarchy()) << name;
    }
}

TEST_F(MainInterfaceScenarioTest, TheCurrencyBarShowsThePurseAsABigNumber) {
    PlayToBattle();
    auto* currency = ui().GetForm<game::UIPlayer>()->node()->GetComponent<game::CurrencyComponent>();
    ASSERT_NE(currency, nullptr);
    // One case per size of number: thousands keep two decimals, a round million shows none, and an
    // amount under a thousand has no suffix. The last case also makes the gold fall, so the label
    // has to follow downwards too.
    const struct {
        double gold;
        const char* text;
    } cases[] = {{1234.9, "1.23K"}, {5e6, "5M"}, {42, "42"}};
    for (const auto& c : cases) {
        SetGold(c.gold);
        // The label is read only after a frame has run, which gives the bar its chance to pick up
        // the new amount.
        game->Step(options.step);
        EXPECT_EQ(currency->lb_gold->text(), c.text) << c.gold;
    }
}

TEST_F(MainInterfaceScenarioTest, PressingTheSettingButtonOpensTheSettings) {
    PlayToBattle();
    EXPECT_TRUE(Line("press btnSetting")) << out.str();
    EXPECT_NE(ui().GetShowForm<game::UISetting>(), nullptr);
    EXPECT_TRUE(Line("expect-window UISetting")) << out.str();
}

TEST_F(MainInterfaceScenarioTest, TheShopAndTheCurrencyBarsAddButtonOpenTheStore) {
    PlayToBattle();
    EXPECT_TRUE(Line("press btnShop")) << out.str();
    EXPECT_TRUE(Line("expect-window UIStore")) << out.str();
    // The store must be gone before BtnAdd is pressed, or the window left by btnShop would satisfy
    // the last check.
    ui().CloseForm<game::UIStore>();
    game->Step(options.step);
    ASSERT_FALSE(Line("expect-window UIStore"));
    EXPECT_TRUE(Line("press BtnAdd")) << out.str();
    EXPECT_TRUE(Line("expect-window UIStore")) << out.str();
}

TEST_F(MainInterfaceScenarioTest, TheFarmButtonIsHiddenUntilTheFirstFactoryLevelsUp) {
    PlayToBattle();
    EXPECT_FALSE(Line("press btnfarm"));
    // The text tells a button that exists but is hidden from one that was not found; the failed
    // press alone would not.
    EXPECT_NE(out.str().find("button 'btnfarm' is hidden"), std::string::npos) << out.str();
}

TEST_F(MainInterfaceScenarioTest, TheDumpNamesThePurseTheWorldAndTheScene) {
    PlayToBattle();
    SetGold(1234.9);
    game::PlayerManager::Instance().GoldInterface().AddDiamond(7 - game::PlayerManager::Instance().Diamond());
    EXPECT_TRUE(Line("dump"));
    EXPECT_NE(out.str().find("gold 1.23K, diamonds 7, world 1, battle Factory"), std::string::npos) << out.str();
    // Changing the battle type on the manager must also swap the bars: UIMainFarm comes up and
    // UIMain goes.
    game::WorldManager::Instance().ChangeCurrentBattleType(game::BattleType::Farm);
    EXPECT_TRUE(Line("dump"));
    EXPECT_NE(out.str().find("battle Farm"), std::string::npos) << out.str();
    EXPECT_TRUE(Line("expect-window UIMainFarm")) << out.str();
    EXPECT_TRUE(Line("expect-no-window UIMain")) << out.str();
}

// The dump has to succeed even without a purse and say so in its text.
TEST_F(MainInterfaceScenarioTest, BeforePlayTheDumpDoesNotOpenThePurse) {
    game->Step(options.step);
    EXPECT_TRUE(Line("dump"));
    EXPECT_NE(out.str().find("purse not open yet"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace app
