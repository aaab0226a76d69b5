#include <gtest/gtest.h>

#include <string>

#include "app/support/WindowScenarioTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/BigNumber.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/windows/UIReset.h"
#include "game/scene/WorldComponent.h"
#include "game/ui/windows/UIMessage.h"

namespace app {
namespace {

// The world reset through the real start-up: a tap on the reset marker of a world with
// its ten factories open, then the OK button.
class ResetWindowScenarioTest : public test::WindowScenarioTest {
protected:
    /// With `shortOfPrice`, the purse holds a little less than the price.
    void OpenAllFactoriesOfWorldOne(double gold, bool shortOfPrice = false) {
        PlayToBattle();
        world = World(1);
        SetUpThroughModels([&] { world->GM_UnlockAllFactory(); });
        ASSERT_EQ(world->UnlockCount(), 10);
        price = world->ResetLevelInfo->GetLevelUpCost();
        // Scaled time stands still: no bench pays into the purse during the walk.
        game->engine().time().timeScale = 0;
        SetGold(shortOfPrice ? price * (1 - 1e-9) : gold);
    }
    void TapResetMarker() {
        auto* view = dynamic_cast<game::WorldComponent*>(world->component);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->nd_resetTip, nullptr);
        game->engine().time().timeScale = 1;
        TapWorld(view->nd_resetTip, {0, 0, 0});
        game->Advance(0.5);
        game->engine().time().timeScale = 0;
    }
    game::UIReset* Shown() { return ui().GetShowForm<game::UIReset>(); }

    game::WorldInfo* world = nullptr;
    double price = 0;
};

TEST_F(ResetWindowScenarioTest, WithTenFactoriesOpenTheResetChargesItsPriceAndRaisesTheResetLevel) {
    OpenAllFactoriesOfWorldOne(2e34);
    ASSERT_DOUBLE_EQ(price, game::WorldInfo::GetAllUnlockCost(31));
    TapResetMarker();
    game::UIReset* window = Shown();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->worldInfo, world);
    EXPECT_EQ(window->lb_ResetCost->text(), game::BigNumber(price).ToString());
    EXPECT_TRUE(window->btnOK->interactable);
    EXPECT_EQ(WorldCamera()->watchType, game::WatchType::Focus);

    const double before = purse().Gold();
    ASSERT_TRUE(PressIn(window->node(), "btnOK"));
    game->Advance(0.5);
    EXPECT_EQ(world->ResetLevel(), 2);
    EXPECT_DOUBLE_EQ(purse().Gold(), before - price);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(WorldCamera()->watchType, game::WatchType::Move);
    // The world starts again on the next level's rows: only the first factory is open.
    EXPECT_EQ(Factory(1, 1)->ID, 31);
    EXPECT_TRUE(Factory(1, 1)->IsUnlock());
    EXPECT_FALSE(Factory(1, 2)->IsUnlock());
    game->engine().time().timeScale = 1;
}

TEST_F(ResetWindowScenarioTest, WithTooLittleGoldTheShortageMessageShowsAndNothingChanges) {
    OpenAllFactoriesOfWorldOne(0, true);
    const double gold = purse().Gold();
    TapResetMarker();
    game::UIReset* window = Shown();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->btnOK->interactable);
    EXPECT_FALSE(PressIn(window->node(), "btnOK"));
    // A press that still arrives is answered with the shortage message.
    window->OnClick("btnOK");
    game->Step(options.step);
    game::UIMessage* message = ui().GetShowForm<game::UIMessage>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->lb_message->text(), "金币不足");
    EXPECT_EQ(world->ResetLevel(), 1);
    EXPECT_EQ(Factory(1, 10)->ID, 10);
    EXPECT_TRUE(Factory(1, 10)->IsUnlock());
    EXPECT_DOUBLE_EQ(purse().Gold(), gold);
    EXPECT_NE(Shown(), nullptr);
    game->engine().time().timeScale = 1;
}

TEST_F(ResetWindowScenarioTest, BadArgumentsAreLoggedAndTheWindowStaysClosed) {
    OpenAllFactoriesOfWorldOne(1e40);
    const double gold = purse().Gold();
    EXPECT_EQ(ui().ShowForm<game::UIReset>(), nullptr);  // nothing shown before
    EXPECT_EQ(ui().ShowForm<game::UIReset>(1.0f), nullptr);
    EXPECT_EQ(ui().ShowForm<game::UIReset>(4), nullptr);
    EXPECT_EQ(ui().ShowForm<game::UIReset>(2), nullptr);  // locked, nothing open
    game->Step(options.step);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "UIReset does not open: no world given and none shown before"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "the argument is not a WorldID"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no world 4"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "world 2 does not have all its factories open"));
    // Shown once for world 1, it opens again without an argument for the same world.
    ASSERT_NE(ui().ShowForm<game::UIReset>(1), nullptr);
    ui().CloseForm<game::UIReset>();
    game->Step(options.step);
    ASSERT_NE(ui().ShowForm<game::UIReset>(), nullptr);
    EXPECT_EQ(Shown()->worldInfo, world);
    EXPECT_EQ(world->ResetLevel(), 1);
    EXPECT_DOUBLE_EQ(purse().Gold(), gold);
    game->engine().time().timeScale = 1;
}

}  // namespace
}  // namespace app
