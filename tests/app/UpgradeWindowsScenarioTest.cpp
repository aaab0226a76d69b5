/*
 * These tests walk the upgrade windows of the game: research, farmers, farm animals and farm
 * buildings. A test starts the game, sets the purse, opens a window by a scripted press or through
 * ShowForm, lets some game time pass and then presses a button inside the window. After that it
 * compares three places that must agree: the level in the model, the balance in the purse and the
 * text or visibility in the row. Scaled time is stopped right after start-up, so a changed balance
 * comes from the press and not from income.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/support/WindowScenarioTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/FarmAnimalType.h"
#include "game/economy/BaseResearchInfo.h"
#include "game/economy/CEOMgr.h"
#include "game/economy/FarmAnimalInfo.h"
#include "game/economy/FarmInfo.h"
#include "game/economy/FarmMgr.h"
#include "game/economy/windows/FarmAIUpgradeView.h"
#include "game/economy/windows/FarmAnimalUpView.h"
#include "game/economy/windows/UIFarmAnimalUp.h"
#include "game/economy/windows/UIFarmUpgrade.h"
#include "game/economy/windows/UIFarmerUpgrade.h"
#include "game/economy/windows/UIUpgrade.h"
#include "game/economy/windows/UIUpgradeChild.h"
#include "game/ui/list/LayoutComponent.h"
#include "game/ui/main/UIMainFarm.h"
#include "game/ui/windows/UIMessage.h"

namespace app {
namespace {

using game::UIUpgrade;

// The research and farm upgrade windows through the real start-up.
class UpgradeWindowsScenarioTest : public test::WindowScenarioTest {
protected:
    // Has to come first in a test: the purse, the windows and the world's models are used only
    // once the game has reached the battle state.
    void Play() {
        PlayToBattle();
        // Scaled time stands still: no bench pays into the purse during the walk.
        game->engine().time().timeScale = 0;
    }
    // The test framework runs this even when an ASSERT has ended the test body early, so the
    // stopped clock does not outlast the test.
    void TearDown() override { game->engine().time().timeScale = 1; }

    // Collects the rows under the list's content node and leaves out those without research info.
    // The callers read row->info without checking it, so this filter is what makes that valid.
    std::vector<game::UIUpgradeChild*> Rows(game::LayoutComponent* list) {
        std::vector<game::UIUpgradeChild*> rows;
        for (auto* row : list->content->node()->GetComponentsInChildren<game::UIUpgradeChild>())
            if (row->info) rows.push_back(row);
        return rows;
    }
    // Gives the first row whose research has this type, or null when the list holds none.
    game::UIUpgradeChild* RowOf(game::LayoutComponent* list, game::UpgradeType type) {
        for (auto* row : Rows(list))
            if (row->info->ResearchType == type) return row;
        return nullptr;
    }
    // Gives an empty string both when no message window is shown and when it has no label, so
    // comparing with an expected text fails cleanly in either case instead of reading through
    // null.
    std::string MessageShown() {
        game::UIMessage* message = ui().GetShowForm<game::UIMessage>();
        return message && message->lb_message ? message->lb_message->text() : std::string();
    }
    game::FarmInfo* Farm() { return game::FarmMgr::Instance().GetFramInfo(1); }
};

TEST_F(UpgradeWindowsScenarioTest, TheUpgradeButtonOpensThisWorldsResearchAndALevelTakesExactlyItsPrice) {
    Play();
    ASSERT_TRUE(Line("press btnUpgrade")) << out.str();
    // The press only starts the opening; the window is looked up after half a second of game time.
    game->Advance(0.5);
    UIUpgrade* window = ui().GetShowForm<UIUpgrade>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->currentChooseUpGrades, UIUpgrade::UpGrades::Common);
    EXPECT_TRUE(window->Common->activeSelf());
    EXPECT_FALSE(window->Epic->activeSelf());
    const auto& research = World(1)->ResearchWorldManager->researchList;
    // One filled row is expected for each research entry of world 1. A row left without info would
    // make the count too small.
    ASSERT_EQ(Rows(window->Common_Layout).size(), research.size());

    game::UIUpgradeChild* row = RowOf(window->Common_Layout, game::UpgradeType::ProductPrize);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->lb_level->text(), "LEVEL 0");
    EXPECT_EQ(row->lb_prize->text(), "17.67");  // 10 × 1.86 × 0.95
    EXPECT_EQ(row->lb_addition->text(), "+0%");
    SetGold(100);
    // Read before the press, so the subtraction below uses the price of the level being bought and
    // not the one quoted for the next. With the 17.67 shown above, 100 gold would leave about
    // 82.33.
    const double price = row->info->LevelInfo->GetLevelUpCost();
    ASSERT_TRUE(PressIn(row->node(), "btnUpgrade"));
    EXPECT_EQ(row->info->Level(), 1);
    EXPECT_DOUBLE_EQ(purse().Gold(), 100 - price);
    EXPECT_EQ(row->lb_level->text(), "LEVEL 1");
    // One level is worth five percent here. Level 0 is written without decimals as +0%, while a
    // real bonus carries two.
    EXPECT_EQ(row->lb_addition->text(), "+5.00%");
}

TEST_F(UpgradeWindowsScenarioTest, AGoldItemThePurseCannotPayOffersAVideoThatLevelsItForNothing) {
    Play();
    SetGold(0);
    ASSERT_NE(ui().ShowForm<UIUpgrade>(), nullptr);
    game->Advance(0.5);
    UIUpgrade* window = ui().GetShowForm<UIUpgrade>();
    game::UIUpgradeChild* row = RowOf(window->Common_Layout, game::UpgradeType::ProductPrize);
    ASSERT_NE(row, nullptr);
    // With no gold the row shows three signs at once: the button is not interactable, the inactive
    // look is on and the video button appears.
    EXPECT_FALSE(row->btnUpgrade->interactable);
    EXPECT_TRUE(row->unactive->activeSelf());
    ASSERT_TRUE(row->btnAds->activeSelf());
    // False is the wanted result: the press is not taken by a disabled button, and the level must
    // still be 0 afterwards.
    EXPECT_FALSE(PressIn(row->node(), "btnUpgrade"));
    EXPECT_EQ(row->info->Level(), 0);
    // The level is checked straight after this press with no time advanced between, so the reward
    // has to arrive within the press itself.
    ASSERT_TRUE(PressIn(row->node(), "btnAds"));
    EXPECT_EQ(row->info->Level(), 1);
    EXPECT_DOUBLE_EQ(purse().Gold(), 0);
}

TEST_F(UpgradeWindowsScenarioTest, TheGlobalTabShowsDiamondItemsThatNeverOfferAVideo) {
    Play();
    SetDiamonds(0);
    ASSERT_NE(ui().ShowForm<UIUpgrade>(), nullptr);
    game->Advance(0.5);
    UIUpgrade* window = ui().GetShowForm<UIUpgrade>();
    ASSERT_TRUE(PressIn(window->node(), "btnEpic"));
    EXPECT_EQ(window->currentChooseUpGrades, UIUpgrade::UpGrades::Epic);
    EXPECT_FALSE(window->Common->activeSelf());
    EXPECT_TRUE(window->Epic->activeSelf());
    const auto rows = Rows(window->Epic_Layout);
    // Without this check an empty list would let the loop below pass without testing anything.
    ASSERT_FALSE(rows.empty());
    for (game::UIUpgradeChild* row : rows) {
        ASSERT_EQ(row->info->GetCostType(), game::PrizeType::Diamond);
        EXPECT_FALSE(row->btnAds->activeSelf());
        EXPECT_FALSE(row->btnUpgrade->interactable);
    }
    game::UIUpgradeChild* speedTime = RowOf(window->Epic_Layout, game::UpgradeType::SpeedTime);
    ASSERT_NE(speedTime, nullptr);
    // Time items add minutes; the price discount is written with a minus.
    EXPECT_EQ(speedTime->lb_addition->text(), "+0分钟");
    game::UIUpgradeChild* discount = RowOf(window->Epic_Layout, game::UpgradeType::UpgradeCost);
    ASSERT_NE(discount, nullptr);
    EXPECT_EQ(discount->lb_addition->text(), "-0%");
    EXPECT_EQ(RowOf(window->Epic_Layout, game::UpgradeType::FreeGold)->lb_addition->text(), "+0%");
    // The window stays open while the purse changes. The same row pointer is then expected to have
    // an enabled button, which shows that rows react to the purse and are not only filled on
    // opening.
    SetDiamonds(100);
    const double price = speedTime->info->LevelInfo->GetLevelUpCost();
    EXPECT_TRUE(speedTime->btnUpgrade->interactable);  // the row follows the purse
    ASSERT_TRUE(PressIn(speedTime->node(), "btnUpgrade"));
    EXPECT_EQ(speedTime->info->Level(), 1);
    // Diamonds are compared as whole numbers, so a fractional price is cut before the subtraction:
    // 7.5 would count as 7 and leave 93.
    EXPECT_EQ(purse().Diamond(), 100 - static_cast<int>(price));
}

TEST_F(UpgradeWindowsScenarioTest, BadArgumentsAreLoggedAndTheWindowsStayClosed) {
    Play();
    // The bad arguments come in two kinds. Here the type is wrong, an int in place of an UpGrades;
    // on the next line the type is right but the value, None, names no tab. The farm window gets
    // the same pair: no argument at all, then an info holding neither building nor animal.
    EXPECT_EQ(ui().ShowForm<UIUpgrade>(5), nullptr);
    EXPECT_EQ(ui().ShowForm<UIUpgrade>(UIUpgrade::UpGrades::None), nullptr);
    EXPECT_EQ(ui().ShowForm<game::UIFarmUpgrade>(), nullptr);
    EXPECT_EQ(ui().ShowForm<game::UIFarmUpgrade>(game::FarmUpgradeInfo{}), nullptr);
    EXPECT_EQ(ui().ShowForm<game::UIFarmAnimalUp>(3), nullptr);
    // One more frame runs before the lookups, so a window that appeared late would still be
    // caught.
    game->Step(options.step);
    EXPECT_EQ(ui().GetShowForm<UIUpgrade>(), nullptr);
    EXPECT_EQ(ui().GetShowForm<game::UIFarmUpgrade>(), nullptr);
    EXPECT_EQ(ui().GetShowForm<game::UIFarmAnimalUp>(), nullptr);
    // The texts are checked one by one because a null result alone does not tell which of the
    // refusals took place.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "UIUpgrade does not open: the argument is not an UpGrades"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "currentChooseUpGrades not find :None"));
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "UIFarmUpgrade does not open: the argument is not a FarmUpgradeInfo"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "UIFarmUpgrade does not open: no building or animal given"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "UIFarmAnimalUp does not open"));
}

TEST_F(UpgradeWindowsScenarioTest, TheFarmerButtonListsTheWorkersAndTheFirstIsHiredForFree) {
    Play();
    SetDiamonds(0);
    // The farmer button is pressed from the farm's main window, so the game switches to the farm
    // first and that window is checked before the press.
    game::WorldManager::Instance().ChangeCurrentBattleType(game::BattleType::Farm);
    game->Advance(0.5);
    ASSERT_NE(ui().GetShowForm<game::UIMainFarm>(), nullptr);
    ASSERT_TRUE(Line("press btnFarmer")) << out.str();
    game->Advance(0.5);
    auto* window = ui().GetShowForm<game::UIFarmerUpgrade>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->rows.size(), 3u);
    game::FarmAIUpgradeView* first = window->rows[0];
    EXPECT_EQ(first->txtCost->text(), "免费");
    EXPECT_EQ(first->txtLv->text(), "-");
    EXPECT_NE(first->txtDesc->text().find("--"), std::string::npos) << first->txtDesc->text();
    ASSERT_TRUE(PressIn(first->node(), "btnUpgrade"));
    // Worker infos are counted from 0 like the rows, so rows[0] belongs to GetAIInfo(0). The price
    // was free, hence the purse of 0 diamonds is enough and stays at 0.
    EXPECT_EQ(Farm()->GetAIInfo(0)->Lv(), 1);
    EXPECT_EQ(purse().Diamond(), 0);
    // The hired worker walks in on the farm, which closes the window; it opens again.
    game->Advance(0.5);
    EXPECT_EQ(ui().GetShowForm<game::UIFarmerUpgrade>(), nullptr);
    ASSERT_TRUE(Line("press btnFarmer")) << out.str();
    game->Advance(0.5);
    // Reopening must bring back the same window object. The row pointer taken before it closed is
    // used again below and would be stale otherwise.
    ASSERT_EQ(ui().GetShowForm<game::UIFarmerUpgrade>(), window);
    EXPECT_EQ(first->txtLv->text(), "LV 1");
    // The text is searched and not compared whole, as only the figures matter: 100% now, with the
    // next level's +20% in a colour tag.
    EXPECT_NE(first->txtDesc->text().find("100%<color=#05c309>(+20%)</color>"), std::string::npos)
        << first->txtDesc->text();

    // The second costs 20 diamonds: the press is answered with the shortage message.
    game::FarmAIUpgradeView* second = window->rows[1];
    EXPECT_TRUE(second->imgLock->activeSelf());
    EXPECT_EQ(second->txtCost->text(), "20");
    // The press itself succeeds although the purse is empty: this button stays pressable and
    // answers with a message, unlike the research row, whose button is disabled.
    ASSERT_TRUE(PressIn(second->node(), "btnUpgrade"));
    EXPECT_EQ(Farm()->GetAIInfo(1)->Lv(), 0);
    EXPECT_EQ(MessageShown(), "钻石不足");
}

TEST_F(UpgradeWindowsScenarioTest, HiringAnAnimalClosesTheHireWindowAndLaterUpgradesLeaveItOpen) {
    Play();
    // A failed ASSERT inside the lambda leaves only the lambda, not the test, so the CanUnlock
    // check further down is what stops the test body when the animal cannot be hired.
    SetUpThroughModels([&] { ASSERT_TRUE(Factory(1, 1)->UnlockFactory(false)); });
    game::FarmAnimalInfo* animal = Farm()->GetAnimalInfo(game::FarmAnimalType::Farming);
    ASSERT_NE(animal, nullptr);
    ASSERT_TRUE(animal->CanUnlock());
    SetDiamonds(100);
    // The info carries either a building or an animal. With null in the building's place the
    // window works on the animal.
    ASSERT_NE(ui().ShowForm<game::UIFarmUpgrade>(game::FarmUpgradeInfo(nullptr, animal)), nullptr);
    game->Advance(0.5);
    auto* window = ui().GetShowForm<game::UIFarmUpgrade>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->txtLv->text(), "LV 0");
    const int price = static_cast<int>(animal->GetCost());
    EXPECT_EQ(window->txtCost->text(), std::to_string(price));
    ASSERT_TRUE(PressIn(window->node(), "btnHire"));
    game->Advance(0.5);
    EXPECT_EQ(animal->Lv(), 1);
    EXPECT_EQ(purse().Diamond(), 100 - price);
    EXPECT_EQ(ui().GetShowForm<game::UIFarmUpgrade>(), nullptr);

    // The window closed after the hire and is shown again for the same animal, now at level 1. The
    // loop keeps using the earlier window pointer, so it relies on the second show returning the
    // same object.
    ASSERT_NE(ui().ShowForm<game::UIFarmUpgrade>(game::FarmUpgradeInfo(nullptr, animal)), nullptr);
    game->Advance(0.5);
    // The purse is not refilled, so what the hire left of the 100 diamonds has to pay for levels 2
    // and 3 as well.
    for (int lv = 2; lv <= 3; ++lv) {
        ASSERT_TRUE(PressIn(window->node(), "btnHire"));
        EXPECT_EQ(animal->Lv(), lv);
        // The first pass reaches level 2 with a count of 1, the second reaches level 3 with a
        // count of 2. The hire made in the earlier showing is not included.
        EXPECT_EQ(window->lvCount, lv - 1);
        EXPECT_EQ(window->txtLv->text(), "LV " + std::to_string(lv));
    }
    EXPECT_NE(ui().GetShowForm<game::UIFarmUpgrade>(), nullptr);
}

TEST_F(UpgradeWindowsScenarioTest, ABuildingIsHiredForItsPriceAndAShortageChangesNothing) {
    Play();
    game::CEOInfo* building = game::CEOMgr::Instance().infoList.at(1).get();
    ASSERT_EQ(building->Lv(), 0);
    const int price = game::CEOMgr::Instance().GetHireCost(building->refCEO->BuildingID);
    // Counts the calls of the callback handed to the window. It must stay at 0 when the purchase
    // fails and reach 1 when it succeeds.
    int actions = 0;
    // One diamond short is the tightest failing case; the exact price set later is the tightest
    // passing one and leaves 0.
    SetDiamonds(price - 1);
    ASSERT_NE(ui().ShowForm<game::UIFarmUpgrade>(game::FarmUpgradeInfo(building, [&] { ++actions; })), nullptr);
    game->Advance(0.5);
    auto* window = ui().GetShowForm<game::UIFarmUpgrade>();
    EXPECT_EQ(window->txtCost->text(), std::to_string(price));
    ASSERT_TRUE(PressIn(window->node(), "btnHire"));
    EXPECT_EQ(building->Lv(), 0);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(purse().Diamond(), price - 1);
    EXPECT_EQ(MessageShown(), "钻石不足");

    SetDiamonds(price);
    ASSERT_TRUE(PressIn(window->node(), "btnHire"));
    EXPECT_EQ(building->Lv(), 1);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(purse().Diamond(), 0);
    EXPECT_EQ(window->txtLv->text(), "LV 1");
    EXPECT_FALSE(window->txtSkillDesc->text().empty());
}

TEST_F(UpgradeWindowsScenarioTest, TheLevelLineOfAnAnimalShowsOnceItsPenHoldsAnAnimal) {
    Play();
    game::FarmAnimalInfo* animal = Farm()->GetAnimalInfo(game::FarmAnimalType::Farming);
    ASSERT_EQ(animal->GetUpgradeInfo(game::FarmAnimalUpgradeType::Count)->Lv(), 0);
    ASSERT_NE(ui().ShowForm<game::UIFarmAnimalUp>(animal), nullptr);
    game->Advance(0.5);
    auto* window = ui().GetShowForm<game::UIFarmAnimalUp>();
    // Both rows exist from the start. The level row is only switched off, which is why visibility
    // is tested through the node and not through the number of rows.
    ASSERT_EQ(window->rows.size(), 2u);
    // Finds the row by the type of its info, so the order of the rows does not matter. It also
    // gives false when no row has that type.
    auto visible = [&](game::FarmAnimalUpgradeType type) {
        for (game::FarmAnimalUpView* row : window->rows)
            if (row->info && row->info->type == type) return row->node()->activeSelf();
        return false;
    };
    EXPECT_TRUE(visible(game::FarmAnimalUpgradeType::Count));
    EXPECT_FALSE(visible(game::FarmAnimalUpgradeType::Lv));
    SetDiamonds(100);
    game::FarmAnimalUpView* count = window->rows[0];
    ASSERT_EQ(count->info->type, game::FarmAnimalUpgradeType::Count);
    const int price = static_cast<int>(count->info->GetCost());
    ASSERT_TRUE(PressIn(count->node(), "btnUpgrade"));
    EXPECT_EQ(count->info->Lv(), 1);
    EXPECT_EQ(purse().Diamond(), 100 - price);
    // The level row must appear within the same press, with no time advanced, once the count has
    // gone from 0 to 1.
    EXPECT_TRUE(visible(game::FarmAnimalUpgradeType::Lv));
    EXPECT_EQ(count->txtLv->text(), "LV 1");
}

}  // namespace
}  // namespace app
