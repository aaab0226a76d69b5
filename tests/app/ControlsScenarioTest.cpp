/*
 * Plays the level-up buttons of the factory, research and farm windows under a held finger, the
 * back key up to the quit question, and the play statistics across a restart. The hold tests open
 * a window, stop the scaled time, fill the purse with a computed amount and put touches into the
 * input queue. With production standing still, each change of the purse can be matched to the
 * price of one level. In the factory tests OpenValueRow has to run first, because the other
 * helpers use the pointers it sets.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/support/WindowScenarioTest.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FarmAIInfo.h"
#include "game/economy/FarmInfo.h"
#include "game/economy/FarmMgr.h"
#include "game/economy/GameStatistics.h"
#include "game/economy/LevelInfo.h"
#include "game/economy/OffLineManager.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/windows/FarmAIUpgradeView.h"
#include "game/economy/windows/UIFarmerUpgrade.h"
#include "game/economy/windows/UIResearch.h"
#include "game/economy/windows/UIResearch_child.h"
#include "game/economy/windows/UIUpgrade.h"
#include "game/economy/windows/UIUpgradeChild.h"
#include "game/platform/AdManager.h"
#include "game/ui/HoldRepeatButton.h"
#include "game/ui/list/LayoutComponent.h"
#include "game/ui/windows/UIMessage.h"
#include "game/ui/windows/UIQuit.h"
#include "game/ui/windows/UISetting.h"
#include "game/ui/windows/UIStatistics.h"
#include "game/ui/windows/UISupport.h"
#include "publisher/platform/PlatformManager.h"

namespace app {
namespace {

// Holding level-up buttons, the back key and the statistics, through the real start-up.
class ControlsScenarioTest : public test::WindowScenarioTest {
protected:
    // The factory level window of factory 1 open, the tutorial over, production held
    // still (time scale 0) so the purse moves only by what the presses buy.
    void OpenValueRow(game::ResearchType type = game::ResearchType::Value) {
        PlayToBattle();
        PassGuide();
        factory = Factory(1, 1);
        SetUpThroughModels([&] { ASSERT_TRUE(factory->UnlockFactory(false)); });
        ASSERT_NE(ui().ShowForm<game::UIResearch>(1), nullptr);
        game->Advance(0.5);
        // The requested type decides which row is kept, so the same helper serves the value and
        // the speed line.
        for (game::UIResearch_child* row : ui().GetForm<game::UIResearch>()->childList)
            if (row->type == type) valueRow = row;
        ASSERT_NE(valueRow, nullptr);
        hold = valueRow->btn_level->GetComponent<game::HoldRepeatButton>();
        ASSERT_NE(hold, nullptr);
        // Stopped last, so that the start-up and the opening of the window still run on moving
        // time. The frames go on at scale 0, and the hold keeps repeating with them.
        game->engine().time().timeScale = 0;
    }
    game::LevelInfo& ValueLine() { return *valueRow->Line(); }
    engine::Vector2 ButtonPoint() {
        std::optional<engine::Vector2> point = engine::EventSystem::PressPointOf(valueRow->btn_level->node());
        // ASSERT cannot be used in a function that returns a value. A hidden button is recorded as
        // a failure here, and the zero vector below only lets the function return.
        EXPECT_TRUE(point.has_value());
        return point.value_or(engine::Vector2{});
    }
    engine::InputQueue& Queue() { return game->engine().input().queue(); }
    // Steps `seconds` frame by frame; every level bought must cost exactly its price.
    void HoldFor(double seconds) {
        // Adding a half before the cast rounds to the nearest frame: a quotient of 29.9999 gives
        // 30 frames, where plain truncation would give 29.
        const int frames = static_cast<int>(seconds / options.step + 0.5);
        for (int i = 0; i < frames; ++i) {
            // Level, gold and price are read before the step, because a purchase changes all
            // three.
            const int level = ValueLine().Level();
            const double gold = purse().Gold();
            const double price = ValueLine().GetLevelUpCost();
            game->Step(options.step);
            const int bought = ValueLine().Level() - level;
            ASSERT_GE(bought, 0);
            ASSERT_LE(bought, 1) << "two levels in one frame";
            if (bought == 1) {
                EXPECT_DOUBLE_EQ(purse().Gold(), gold - price) << "level " << level;
                // Stores the frame index within this call, starting at 0, so entries from
                // different calls cannot be compared. With a step of 0.05 s, a purchase at 0.4 s
                // happens in the eighth frame and is stored as 7; this is why the check on the
                // first delay takes one frame off.
                boughtTimes.push_back(i);
            } else {
                EXPECT_DOUBLE_EQ(purse().Gold(), gold);
            }
        }
    }
    // Adds up what the next levels will cost without buying them. From level 3 with a count of 2
    // it sums the costs asked for at levels 3 and 4. Value and speed have separate price
    // functions, so the row's type picks the one to use.
    double PriceOfNext(int count) {
        double sum = 0;
        const bool speed = valueRow->type == game::ResearchType::Speed;
        for (int i = 0; i < count; ++i) {
            const int level = ValueLine().Level() + i;
            sum += speed ? factory->GetProduceSpeedLevelUpCost(level) : factory->GetProduceValueLevelUpCost(level);
        }
        return sum;
    }

    game::FactoryInfo* factory = nullptr;
    // The row under test, which is the speed row when OpenValueRow was asked for Speed.
    game::UIResearch_child* valueRow = nullptr;
    game::HoldRepeatButton* hold = nullptr;
    std::vector<int> boughtTimes;
};

TEST_F(ControlsScenarioTest, HoldingALevelButtonBuysLevelsAtTheirPricesUntilTheGoldRunsOut) {
    OpenValueRow();
    const int start = ValueLine().Level();
    // Gold for six levels and most of a seventh.
    SetGold(PriceOfNext(6) + factory->GetProduceValueLevelUpCost(start + 6) * 0.9);
    game->Step(options.step);
    Queue().PushTouchDown(0, ButtonPoint());
    HoldFor(3.0);
    EXPECT_EQ(ValueLine().Level(), start + 6);
    EXPECT_FALSE(hold->Holding()) << "the greyed-out button ends the hold";
    // Asserted because the entries 0 to 5 are read below.
    ASSERT_EQ(boughtTimes.size(), 6u);
    // Nothing before the first delay, then ever shorter waits.
    EXPECT_GE(boughtTimes[0], static_cast<int>(game::HoldRepeatButton::kFirstDelay / options.step) - 1);
    EXPECT_LT(boughtTimes[5] - boughtTimes[4], boughtTimes[1] - boughtTimes[0]);
    // The release of a hold that repeated adds no press.
    const double gold = purse().Gold();
    // Enough gold for three more levels is in the purse before the release, so a click counted on
    // release could buy one and would show up as a seventh level.
    SetGold(gold + PriceOfNext(3));
    Queue().PushTouchUp(0, ButtonPoint());
    HoldFor(0.5);
    EXPECT_EQ(ValueLine().Level(), start + 6);
}

TEST_F(ControlsScenarioTest, ReleasingOrLeavingTheButtonStopsTheRepeatAtOnce) {
    OpenValueRow();
    // The gold covers all the levels that are left, so only the release or the slide can stop the
    // buying, not an empty purse.
    SetGold(PriceOfNext(ValueLine().MaxLevel - ValueLine().Level()));
    game->Step(options.step);
    const int start = ValueLine().Level();
    Queue().PushTouchDown(0, ButtonPoint());
    // One second has room for three presses: the waits before them are 0.4, 0.25 and 0.2 s, 0.85 s
    // in all, and the fourth comes later.
    HoldFor(1.0);
    const int held = ValueLine().Level();
    // Presses at 0.4, 0.65 and 0.85 s.
    EXPECT_EQ(held, start + 3);
    EXPECT_TRUE(hold->Holding());
    Queue().PushTouchUp(0, ButtonPoint());
    HoldFor(1.0);
    EXPECT_EQ(ValueLine().Level(), held) << "no press after the release, not even its click";

    // A tap still buys exactly one level.
    Queue().PushTouchDown(0, ButtonPoint());
    // The finger is down for a single frame, too short for the repeat to begin, so the one level
    // bought here comes from the click on release.
    game->Step(options.step);
    Queue().PushTouchUp(0, ButtonPoint());
    HoldFor(0.5);
    EXPECT_EQ(ValueLine().Level(), held + 1);

    // The finger slides off the button: the repeat stops there.
    Queue().PushTouchDown(0, ButtonPoint());
    HoldFor(0.7);
    const int slid = ValueLine().Level();
    // The 0.7 s held cover the presses at 0.4 and 0.65 s, which buy two levels on top of the one
    // from the tap.
    EXPECT_GT(slid, held + 1);
    Queue().PushTouchMove(0, ButtonPoint() + engine::Vector2{0, 400});
    // The finger is still down during this second, so the buying has stopped because it left the
    // button, not because it was lifted.
    HoldFor(1.0);
    EXPECT_EQ(ValueLine().Level(), slid);
    EXPECT_FALSE(hold->Holding());
    Queue().PushTouchUp(0, ButtonPoint() + engine::Vector2{0, 400});
    HoldFor(0.2);
    EXPECT_EQ(ValueLine().Level(), slid);
}

TEST_F(ControlsScenarioTest, ThreeSecondsHeldWithGoldForEveryLevelBuyThemAllEachAtItsPrice) {
    // The speed row can be held up to its top level; the value row would be interrupted at
    // kSupportLevel, where the rating window opens.
    OpenValueRow(game::ResearchType::Speed);
    const int start = ValueLine().Level();
    const int levels = ValueLine().MaxLevel - start;
    // If each wait stayed at the first 0.4 s, three seconds would hold only seven presses.
    // Reaching the top over more than ten levels therefore also needs the waits to shrink.
    ASSERT_GT(levels, 10);
    const double total = PriceOfNext(levels);
    SetGold(total + 1);
    game->Step(options.step);
    Queue().PushTouchDown(0, ButtonPoint());
    HoldFor(3.0);
    EXPECT_EQ(ValueLine().Level(), ValueLine().MaxLevel);
    EXPECT_EQ(static_cast<int>(boughtTimes.size()), levels);
    // The one extra coin must be left over. Subtracting the prices one by one rounds differently
    // from subtracting their sum, so the tolerance grows with the amount: for a total of 1000000
    // it is 0.000001.
    EXPECT_NEAR(purse().Gold(), 1, total * 1e-12);
    EXPECT_FALSE(hold->Holding()) << "the top level ends the hold";
    Queue().PushTouchUp(0, ButtonPoint());
    game->Step(options.step);
}

TEST_F(ControlsScenarioTest, AWindowThatOpensOverTheButtonEndsTheHold) {
    // Value level 15 of the first factory asks for a rating: its window covers the row.
    OpenValueRow();
    const int start = ValueLine().Level();
    // The hold has to cross this level to bring up the window, so the row must start below it.
    ASSERT_LT(start, game::FactoryInfo::kSupportLevel);
    // The gold would last up to the top level, which leaves the window as the reason for stopping
    // early.
    SetGold(PriceOfNext(ValueLine().MaxLevel - start));
    game->Step(options.step);
    Queue().PushTouchDown(0, ButtonPoint());
    HoldFor(3.0);
    EXPECT_NE(ui().GetShowForm<game::UISupport>(), nullptr);
    EXPECT_EQ(ValueLine().Level(), game::FactoryInfo::kSupportLevel);
    EXPECT_FALSE(hold->Holding());
    Queue().PushTouchUp(0, ButtonPoint());
    game->Step(options.step);
    EXPECT_EQ(ValueLine().Level(), game::FactoryInfo::kSupportLevel);
}

TEST_F(ControlsScenarioTest, AResearchRowInTheScrollingListRepeatsTooAndStopsWhenTheGoldIsShort) {
    PlayToBattle();
    game->engine().time().timeScale = 0;
    ASSERT_TRUE(Line("press btnUpgrade")) << out.str();
    game->Advance(0.5);
    game::UIUpgrade* window = ui().GetShowForm<game::UIUpgrade>();
    ASSERT_NE(window, nullptr);
    game::UIUpgradeChild* row = nullptr;
    // A row may carry no info, so the pointer is tested before its type is read.
    for (auto* child : window->Common_Layout->content->node()->GetComponentsInChildren<game::UIUpgradeChild>())
        if (child->info && child->info->ResearchType == game::UpgradeType::ProductPrize) row = child;
    ASSERT_NE(row, nullptr);
    game::LevelInfo& line = *row->info->LevelInfo;
    auto* hold = row->btnUpgrade->GetComponent<game::HoldRepeatButton>();
    ASSERT_NE(hold, nullptr);
    // Gold for three levels and most of a fourth.
    double gold = 0;
    std::vector<double> prices;
    // GetLevelUpCost answers for the current level only, so the level is raised step by step to
    // collect the prices. The fourth price is read at the raised level, before the three steps are
    // taken back and the purse is filled.
    for (int i = 0; i < 3; ++i) {
        prices.push_back(line.GetLevelUpCost());
        gold += prices.back();
        line.SetLevel(line.Level() + 1);
    }
    const double fourth = line.GetLevelUpCost();
    line.SetLevel(line.Level() - 3);
    SetGold(gold + fourth * 0.5);
    game->Step(options.step);
    const int start = line.Level();
    const engine::Vector2 point =
        engine::EventSystem::PressPointOf(row->btnUpgrade->node()).value_or(engine::Vector2{});
    Queue().PushTouchDown(0, point);
    double expected = purse().Gold();
    // Does the same check per frame as HoldFor, which cannot be used here because it reads the
    // factory row.
    for (int frame = 0; frame < 180; ++frame) {
        const int level = line.Level();
        game->Step(options.step);
        if (line.Level() != level) {
            ASSERT_EQ(line.Level(), level + 1);
            // The index comes from the level before the purchase: the first one, made at start,
            // takes prices[0] and the third takes prices[2].
            expected -= prices[level - start];
            EXPECT_DOUBLE_EQ(purse().Gold(), expected);
        }
    }
    EXPECT_EQ(line.Level(), start + 3);
    EXPECT_FALSE(hold->Holding());
    Queue().PushTouchUp(0, point);
    game->Step(options.step);
    EXPECT_EQ(line.Level(), start + 3);
}

TEST_F(ControlsScenarioTest, AFarmWorkerHeldUpgradesWhileTheDiamondsLastAndStopsWithoutAShortageMessage) {
    PlayToBattle();
    game->engine().time().timeScale = 0;
    game::WorldManager::Instance().ChangeCurrentBattleType(game::BattleType::Farm);
    game->Advance(0.5);
    game::FarmAIInfo* worker = game::FarmMgr::Instance().GetFramInfo(1)->GetAIInfo(0);
    // The hold has to begin with a hired worker at level 1, so a worker still at level 0 is hired
    // through the window first.
    if (worker->Lv() == 0) {
        // The first hire is free and closes the window as the worker walks in.
        ASSERT_TRUE(Line("press btnFarmer")) << out.str();
        game->Advance(0.5);
        ASSERT_TRUE(PressIn(ui().GetShowForm<game::UIFarmerUpgrade>()->rows[0]->node(), "btnUpgrade"));
        game->Advance(0.5);
    }
    ASSERT_EQ(worker->Lv(), 1);
    ASSERT_TRUE(Line("press btnFarmer")) << out.str();
    game->Advance(0.5);
    // The row, its button and the hold are looked up only now, because hiring closed the window
    // and it had to be opened again.
    game::UIFarmerUpgrade* window = ui().GetShowForm<game::UIFarmerUpgrade>();
    ASSERT_NE(window, nullptr);
    engine::Node* button = window->rows[0]->btnUpgrade;
    auto* hold = button->GetComponent<game::HoldRepeatButton>();
    ASSERT_NE(hold, nullptr);
    // Levels 2, 3 and 4 cost 2, 3 and 4 diamonds.
    SetDiamonds(2 + 3 + 4 + 1);
    game->Step(options.step);
    const engine::Vector2 point = engine::EventSystem::PressPointOf(button).value_or(engine::Vector2{});
    Queue().PushTouchDown(0, point);
    game->Advance(3.0);
    EXPECT_EQ(worker->Lv(), 4);
    // Of the 10 diamonds, the three upgrades take 2 + 3 + 4 = 9. The one left does not pay for
    // another, so the worker stays at level 4.
    EXPECT_EQ(purse().Diamond(), 1);
    EXPECT_FALSE(hold->Holding());
    EXPECT_EQ(ui().GetShowForm<game::UIMessage>(), nullptr) << "a hold that runs dry shows no shortage";
    Queue().PushTouchUp(0, point);
    game->Step(options.step);
    EXPECT_EQ(worker->Lv(), 4);
    game->engine().time().timeScale = 1;
}

TEST_F(ControlsScenarioTest, TheBackKeyClosesWindowsLatestFirstThenAsksBeforeQuitting) {
    PlayToBattle();
    publisher::PlatformManager* platform = publisher::PlatformManager::Existing();
    ASSERT_NE(platform, nullptr);
    ASSERT_NE(ui().ShowForm<game::UISetting>(), nullptr);
    game->Advance(0.5);
    ASSERT_TRUE(PressIn(ui().GetForm<game::UISetting>()->node(), "btnStatistics"));
    game->Advance(0.5);
    ASSERT_NE(ui().GetShowForm<game::UIStatistics>(), nullptr);

    // Half a second follows each press, so that a window has time to close or open before it is
    // looked up.
    const auto back = [&] {
        platform->PressBackKey();
        game->Advance(0.5);
    };
    back();
    EXPECT_EQ(ui().GetShowForm<game::UIStatistics>(), nullptr);
    EXPECT_NE(ui().GetShowForm<game::UISetting>(), nullptr);
    back();
    EXPECT_EQ(ui().GetShowForm<game::UISetting>(), nullptr);
    // The press that closes the last window must not bring up the question as well; that takes a
    // further press.
    EXPECT_EQ(ui().GetShowForm<game::UIQuit>(), nullptr);
    back();
    ASSERT_NE(ui().GetShowForm<game::UIQuit>(), nullptr) << "nothing left to close: it asks";
    EXPECT_FALSE(game->engine().quitRequested());
    // No keeps playing; the back key on the question is a no too.
    ASSERT_TRUE(PressIn(ui().GetForm<game::UIQuit>()->node(), "btnNo"));
    game->Advance(0.5);
    EXPECT_EQ(ui().GetShowForm<game::UIQuit>(), nullptr);
    back();
    ASSERT_NE(ui().GetShowForm<game::UIQuit>(), nullptr);
    back();
    EXPECT_EQ(ui().GetShowForm<game::UIQuit>(), nullptr);
    EXPECT_FALSE(game->engine().quitRequested());
    back();
    ASSERT_TRUE(PressIn(ui().GetForm<game::UIQuit>()->node(), "btnYes"));
    EXPECT_TRUE(game->engine().quitRequested());
}

TEST_F(ControlsScenarioTest, TheStatisticsFollowPlayAndSurviveARestart) {
    PlayToBattle();
    PassGuide();
    game::GameStatistics& figures = game::GameStatistics::Instance();
    SetUpThroughModels([&] { ASSERT_TRUE(Factory(1, 1)->UnlockFactory(false)); });
    // The start-up and the tutorial come before this point, so play time and gold are compared as
    // differences from here.
    const double playedBefore = figures.PlaySeconds();
    const double earnedBefore = figures.GoldEarned();
    const double goldBefore = purse().Gold();
    game->Advance(30.0);
    EXPECT_NEAR(figures.PlaySeconds() - playedBefore, 30.0, 0.1);
    const double produced = purse().Gold() - goldBefore;
    EXPECT_GT(produced, 0);
    EXPECT_DOUBLE_EQ(figures.GoldEarned() - earnedBefore, produced) << "only production was earned";
    EXPECT_DOUBLE_EQ(figures.WorldGold(1), figures.GoldEarned() - earnedBefore);
    EXPECT_EQ(figures.WorldGold(2), 0);
    // Spending is not earning.
    const double earned = figures.GoldEarned();
    // Spending is a negative amount passed to AddGold, so the earned figure has to tell the sign
    // apart and stay where it was.
    purse().AddGold(-purse().Gold() / 2);
    EXPECT_DOUBLE_EQ(figures.GoldEarned(), earned);

    // A video watched to the end counts; the no-ads privilege's free pass does not.
    game::AdManager::Instance()->ShowRewardAd(game::AdWatchType::Gift, std::function<void()>([] {}));
    game->Advance(0.5);
    EXPECT_EQ(figures.AdsWatched(), 1);
    // A reset of world 1 (all its factories open and its price paid).
    World(1)->GM_UnlockAllFactory();
    game->Advance(0.5);
    // Filled after the half second above, in which time runs on, so the purse holds exactly the
    // price when the reset is asked for.
    SetGold(World(1)->ResetLevelInfo->GetLevelUpCost());
    ASSERT_TRUE(World(1)->ResetWorld(false));
    EXPECT_EQ(figures.Resets(), 1);
    // Collected offline time.
    game::OffLineManager::Instance().PendingOfflineTime.SetValue(125);
    // Collecting books the pending time: the 125 s set just before must arrive in the statistics
    // in full.
    game::OffLineManager::Instance().OfflineCollected();
    EXPECT_EQ(figures.OfflineSeconds(), 125);

    // The window shows them.
    ASSERT_NE(ui().ShowForm<game::UIStatistics>(), nullptr);
    game->Advance(0.5);
    game::UIStatistics* window = ui().GetForm<game::UIStatistics>();
    // 125 s are 2 * 60 + 5, and the seconds are padded to two digits.
    EXPECT_EQ(window->lb_offline->text(), "2m 05s");
    EXPECT_EQ(window->lb_resets->text(), "1");
    EXPECT_EQ(window->lb_ads->text(), "1");
    // The play time is not a round number known in advance, so the expected text is built from the
    // current figure.
    EXPECT_EQ(window->lb_time->text(), game::UIStatistics::DurationText(figures.PlaySeconds()));

    // The figures are copied out before the restart, because the reference above belongs to the
    // run that is ending; the instance is asked for again afterwards.
    const double played = figures.PlaySeconds();
    const double world1 = figures.WorldGold(1);
    const double total = figures.GoldEarned();
    ASSERT_TRUE(game->Restart());
    game->Advance(1.0);
    game::GameStatistics& again = game::GameStatistics::Instance();
    // Play time and gold may grow during the second after the restart, so they are only required
    // not to fall. Nothing in that second adds a reset, a video or offline time, so those must
    // match exactly.
    EXPECT_GE(again.PlaySeconds(), played);
    EXPECT_GE(again.GoldEarned(), total);
    EXPECT_GE(again.WorldGold(1), world1);
    EXPECT_EQ(again.Resets(), 1);
    EXPECT_EQ(again.AdsWatched(), 1);
    EXPECT_EQ(again.OfflineSeconds(), 125);
}

}  // namespace
}  // namespace app
