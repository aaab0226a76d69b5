/*
 * Buys store rows and no-ads offers in a fully started game, mostly by scripted taps and presses,
 * and checks the purse, buffs, adverts and shown texts after each purchase. Script lines go
 * through Line, which reports whether the action was carried out; the results are then read
 * straight from the managers and windows. Cells that the store window does not list are built by
 * hand and driven directly. Prices, amounts and row numbers come from the store config, so
 * changing that table means changing the numbers here. Tests that restart the game play to battle
 * again before reading saved privileges.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "app/support/WindowScenarioTest.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/LanguageConfig.h"
#include "game/economy/BigNumber.h"
#include "game/economy/BuffManager.h"
#include "game/platform/AdManager.h"
#include "game/platform/UINoAd.h"
#include "game/platform/UIStore.h"
#include "game/platform/UIStore_Child.h"
#include "game/ui/windows/UIMessage.h"
#include "publisher/platform/PlatformManager.h"

namespace app {
namespace {

// The store and the no-ads offers through the real start-up, bought by taps as a
// player would, then checked again after a restart.
class StoreScenarioTest : public test::WindowScenarioTest {
protected:
    // A failed ASSERT in a helper like this one leaves only the helper; the calling test is marked
    // as failed but goes on.
    void PlayAgain() {
        ASSERT_TRUE(Line("restart")) << out.str();
        PlayToBattle();
    }

    // A tap on the middle of the node, as the script would give it.
    bool TapNode(engine::Node* node) {
        if (!node) return false;
        const auto point = engine::EventSystem::PressPointOf(node);
        // A node without a press point makes the tap fail instead of landing somewhere else.
        if (!point) return false;
        const engine::Input& input = game->engine().input();
        // Converts window pixels to the script's design units and flips y, which the script counts
        // from the top. In a window half the design size, a point 100 pixels above the bottom
        // becomes 200 units above it, so y is the design height less 200.
        const float x = point->x * engine::Input::kDesignWidth / input.screenWidth();
        const float y = engine::Input::kDesignHeight - point->y * engine::Input::kDesignHeight / input.screenHeight();
        return Line("tap " + std::to_string(x) + " " + std::to_string(y));
    }

    void OpenStore() {
        ASSERT_TRUE(Line("press btnShop")) << out.str();
        game->Advance(0.5);  // the open effect and the grid's 0.1 s wait
        ASSERT_TRUE(Line("expect-window UIStore")) << out.str();
    }

    // The shown store cell of the row.
    game::UIStore_Child* Cell(int rowID) {
        // Searches afresh on each call, so no cell pointer is kept across a restart; cells without
        // a row yet are skipped.
        for (game::UIStore_Child* cell : game->engine().FindObjectsOfType<game::UIStore_Child>())
            if (cell->configInfo && cell->configInfo->ID == rowID) return cell;
        return nullptr;
    }

    // True means that the tap was delivered, not that the purchase succeeded: a row the player
    // cannot afford returns true as well.
    bool BuyRow(int rowID) {
        game::UIStore_Child* cell = Cell(rowID);
        return cell && TapNode(cell->node()->Find("btn_buy"));
    }

    std::string Toast() {
        auto* message = ui().GetShowForm<game::UIMessage>();
        // The marker text makes a missing message window show up as a readable mismatch instead of
        // a null access.
        return message && message->lb_message ? message->lb_message->text() : std::string("<no message>");
    }

    static std::string LanguageText(const std::string& key) {
        return game::ConfigManager::GetConfig<game::LanguageConfig>()->GetStringContent(key);
    }

    static bool BuffActive(game::BuffType type) { return game::BuffManager::Instance().CheckBuffIsActive(type); }
    static game::AdManager& Ads() { return *game::AdManager::Instance(); }
    // A running total, so tests compare it with a value taken earlier and do not assume that it
    // starts at zero.
    static int Videos() { return publisher::PlatformManager::Instance()->videoCount; }

    game::UINoAd_Child* Offer(int index) {
        auto* window = ui().GetForm<game::UINoAd>();
        // Null stands for a missing window as well as an index past the end, so callers assert on
        // the result before using it.
        return window && index < static_cast<int>(window->itemList.size()) ? window->itemList[index] : nullptr;
    }
};

TEST_F(StoreScenarioTest, DiamondPricedRowsPayWhatTheySayAndSurviveARestart) {
    PlayToBattle();
    // Row 1 pays in seconds of production, so a factory must be producing or the payout would be
    // 0.
    SetUpThroughModels([this] { ASSERT_TRUE(Line("gm unlock-factory 1")) << out.str(); });
    const double perSecond = game::WorldManager::Instance().ProduceSpeedSec();
    ASSERT_GT(perSecond, 0);
    SetDiamonds(100);
    OpenStore();

    // Row 1: 3600 s of production for 20 diamonds.
    ASSERT_NE(Cell(1), nullptr);
    EXPECT_EQ(Cell(1)->lb_cost->text(), "20");
    const double gold = purse().Gold();
    ASSERT_TRUE(BuyRow(1)) << out.str();
    EXPECT_EQ(purse().Diamond(), 80);
    // Allows two seconds of production either way: at 10 gold a second the row pays 36000, and
    // 35980 to 36020 passes.
    EXPECT_NEAR(purse().Gold() - gold, perSecond * 3600, perSecond * 2) << "one frame of production on top at most";

    // Row 4: 1800 s of Boost for 10; row 6: 1800 s of Speed for 10.
    ASSERT_FALSE(BuffActive(game::BuffType::Boost));
    ASSERT_TRUE(BuyRow(4)) << out.str();
    EXPECT_EQ(purse().Diamond(), 70);
    EXPECT_TRUE(BuffActive(game::BuffType::Boost));
    EXPECT_EQ(Toast(), "purchase succeeds");
    ASSERT_TRUE(BuyRow(6)) << out.str();
    EXPECT_EQ(purse().Diamond(), 60);
    EXPECT_TRUE(BuffActive(game::BuffType::Speed));

    // Row 3 costs 100: nothing is taken or given, and the player is told.
    const double before = purse().Gold();
    ASSERT_TRUE(BuyRow(3)) << out.str();
    EXPECT_EQ(purse().Diamond(), 60);
    // Gold may still grow while the tap is handled, so the test asks for less than one second's
    // worth, not for no change.
    EXPECT_LT(purse().Gold() - before, perSecond);
    EXPECT_EQ(Toast(), LanguageText("DiamondNoEnough"));

    game->Advance(0.5);
    PlayAgain();
    EXPECT_EQ(purse().Diamond(), 60);
    // The boosts last 1800 s and only moments have passed, so they are still running if the
    // restart kept them.
    EXPECT_TRUE(BuffActive(game::BuffType::Boost));
    EXPECT_TRUE(BuffActive(game::BuffType::Speed));
    EXPECT_FALSE(Ads().isNoAdd()) << "no diamond row buys the no-ads privilege";
}

TEST_F(StoreScenarioTest, TheStoreListsTheGoldRowsAndTheBoostRowsWithTheirAmounts) {
    PlayToBattle();
    SetUpThroughModels([this] { ASSERT_TRUE(Line("gm unlock-factory 1")) << out.str(); });
    OpenStore();
    for (int id : {1, 2, 3, 4, 5, 6, 7}) EXPECT_NE(Cell(id), nullptr) << "row " << id;
    for (int id : {8, 9, 10, 11, 12}) EXPECT_EQ(Cell(id), nullptr) << "real-money row " << id << " is not listed";
    // Durations are shown in the largest fitting unit: row 4's 1800 s reads 30m, while this row
    // reads 2h.
    EXPECT_EQ(Cell(5)->lb_time->text(), "2h");
    const engine::Node* ratio = Cell(5)->lb_time->node()->Find("icon/Text");
    ASSERT_NE(ratio, nullptr);
    EXPECT_EQ(ratio->GetComponent<engine::Text>()->text(), "×2");
    EXPECT_EQ(Cell(4)->lb_time->text(), "30m");
    EXPECT_EQ(Cell(1)->lb_time->text(),
              game::BigNumber(game::WorldManager::Instance().ProduceSpeedSec() * 3600).ToString());
    // Cells log "not set" for a row type they do not handle, so its absence means that the listed
    // rows were all understood.
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "not set"));

    // The world is not drawn behind the store, and is again once it closes.
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_EQ(engine::Camera::main()->cullingMask, engine::Layers::Nothing);
    ASSERT_TRUE(Line("press btnClose")) << out.str();
    game->Advance(0.5);
    EXPECT_NE(engine::Camera::main()->cullingMask, engine::Layers::Nothing);
}

TEST_F(StoreScenarioTest, ARealMoneyDiamondCellPaysItsDiamondsOnce) {
    PlayToBattle();
    const game::StoreConfig* table = game::ConfigManager::GetConfig<game::StoreConfig>();
    const game::StoreConfigInfo* row = table->GetConfigInfoByKey(10);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->StoreType, game::StoreType::Diamond);
    // The store window does not list diamond rows, so this cell is made by hand with just the two
    // texts that the checks read.
    engine::Node* node = engine::Node::Create(game->engine(), "diamondCell");
    auto* cell = node->AddComponent<game::UIStore_Child>();
    cell->lb_cost = engine::Node::Create(game->engine(), "lb_cost", node)->AddComponent<engine::Text>();
    cell->lb_time = engine::Node::Create(game->engine(), "lb_time", node)->AddComponent<engine::Text>();
    cell->RefreshInfo(row, 0);
    EXPECT_EQ(cell->lb_cost->text(), "$0.99");
    EXPECT_EQ(cell->lb_time->text(), "60");
    SetDiamonds(5);
    // Calls the click handler by button name, as there is no real button here. 5 + 60 gives 65; a
    // second payment by the cell would give 125.
    cell->OnClick("btnBuy");
    EXPECT_EQ(purse().Diamond(), 65) << "the purchase service pays; the cell adds nothing of its own";
}

TEST_F(StoreScenarioTest, TheNoAdsOffersTakeAdsAwayForAWhileThenForGoodAcrossARestart) {
    PlayToBattle();
    int rewards = 0;
    auto reward = [&rewards] { ++rewards; };
    const int videos = Videos();
    Ads().ShowRewardAd(game::AdWatchType::Gift, reward);
    EXPECT_EQ(Videos(), videos + 1) << "before any offer a reward needs a video";

    ASSERT_TRUE(Line("press btnNoAd")) << out.str();
    game->Advance(0.5);
    ASSERT_TRUE(Line("expect-window UINoAd")) << out.str();
    ASSERT_NE(Offer(0), nullptr);
    ASSERT_NE(Offer(1), nullptr);
    EXPECT_EQ(Offer(0)->lb_cost->text(), "$1.99");
    EXPECT_EQ(Offer(1)->lb_cost->text(), "$6.99");
    EXPECT_EQ(Offer(0)->lb_LeftTime->text(), "");

    // The timed offer: seven days of no ads.
    ASSERT_TRUE(Line("press TmpClose")) << out.str();
    EXPECT_TRUE(BuffActive(game::BuffType::NoAd));
    EXPECT_TRUE(Ads().isNoAdd());
    EXPECT_FALSE(Ads().isForeverNoAdd());
    EXPECT_EQ(Toast(), LanguageText("BuySuccess"));
    // The countdown text is refreshed by a frame, so one must run before it is read.
    game->Step(options.step);
    // Just under seven days is left, about 6d23h59m. Comparing only up to the first minute digit
    // accepts 50 to 59 minutes, so a little elapsed time does no harm.
    EXPECT_EQ(Offer(0)->lb_LeftTime->text().substr(0, 6), "6d23h5") << Offer(0)->lb_LeftTime->text();
    EXPECT_TRUE(Offer(1)->btn_buy->interactable) << "the permanent offer still helps";

    rewards = 0;
    Ads().ShowRewardAd(game::AdWatchType::Gift, reward);
    EXPECT_EQ(rewards, 1) << "paid without a video";
    EXPECT_EQ(Videos(), videos + 1);
    // Clears earlier advert lines, since the check below relies on the interstitial line being
    // absent.
    log->Clear();
    Ads().ShowInterstitialAD();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "isNoAdd is true pass AD"));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Info, "广告场景:interstitial"));

    // The permanent offer: both buttons go, the countdown with them.
    ASSERT_TRUE(Line("press TotalClose")) << out.str();
    EXPECT_TRUE(Ads().isForeverNoAdd());
    game->Step(options.step);
    EXPECT_FALSE(Offer(0)->btn_buy->interactable);
    EXPECT_FALSE(Offer(1)->btn_buy->interactable);
    EXPECT_EQ(Offer(0)->lb_LeftTime->text(), "");
    // The button is no longer interactable, so the scripted press itself is refused.
    EXPECT_FALSE(Line("press TotalClose")) << "a player cannot buy it twice";

    game->Advance(0.5);
    PlayAgain();
    EXPECT_TRUE(Ads().isForeverNoAdd());
    rewards = 0;
    // Takes a new baseline, because the count from before the restart may not carry over.
    const int videosAfterRestart = Videos();
    Ads().ShowRewardAd(game::AdWatchType::Offline, reward);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Videos(), videosAfterRestart);
    // The same privilege is in force, but the two extra arguments make this request play its video
    // anyway.
    Ads().ShowRewardAd(game::AdWatchType::UpGrade, reward, false, true);
    EXPECT_EQ(Videos(), videosAfterRestart + 1) << "a request that must show still plays its video";
}

TEST_F(StoreScenarioTest, TheTimedOfferCountsDownAndEndsWithItsTime) {
    PlayToBattle();
    ASSERT_TRUE(Line("press btnNoAd")) << out.str();
    game->Advance(0.5);
    ASSERT_TRUE(Line("press TmpClose")) << out.str();
    // Seven days are 604800 s, so 800 s remain, or 13 minutes 20 seconds; the few frames already
    // run do not bring that below 13 minutes.
    ASSERT_TRUE(Line("advance-clock 604000")) << out.str();
    game->Step(options.step);
    EXPECT_EQ(Offer(0)->lb_LeftTime->text().substr(0, 8), "0d00h13m") << Offer(0)->lb_LeftTime->text();
    // 900 s is more than the 800 s left, so the offer runs out and the countdown text is emptied
    // with it.
    ASSERT_TRUE(Line("advance-clock 900")) << out.str();
    game->Step(options.step);
    EXPECT_FALSE(Ads().isNoAdd());
    EXPECT_EQ(Offer(0)->lb_LeftTime->text(), "");
}

// The no-ads row as a store cell, built the way a template would build it.
TEST_F(StoreScenarioTest, ANoAdsStoreCellSellsItsOfferWhileItStillHelps) {
    PlayToBattle();
    const game::StoreConfig* table = game::ConfigManager::GetConfig<game::StoreConfig>();
    ASSERT_NE(table, nullptr);
    const auto offers = table->GetStoreListByType(game::StoreType::PassAD);
    // Guards the two indexes used below; the table gives the timed offer first and the permanent
    // one second.
    ASSERT_EQ(offers.size(), 2u);
    auto makeCell = [this](const std::string& name) {
        engine::Node* node = engine::Node::Create(game->engine(), name);
        // Stays inactive until its texts, button and listener list are filled in, so whatever the
        // cell does on becoming active finds them set.
        node->SetActive(false);
        auto* cell = node->AddComponent<game::UIStore_Child2>();
        cell->lb_content = engine::Node::Create(game->engine(), "lb_content", node)->AddComponent<engine::Text>();
        cell->lb_cost = engine::Node::Create(game->engine(), "lb_cost", node)->AddComponent<engine::Text>();
        cell->btnBuy = engine::Node::Create(game->engine(), "btnBuy", node)->AddComponent<engine::Button>();
        cell->addBtnListenerList.push_back(cell->btnBuy);
        node->SetActive(true);
        return cell;
    };
    game::UIStore_Child2* timed = makeCell("timed");
    game::UIStore_Child2* forever = makeCell("forever");
    timed->RefreshInfo(offers[0], 0);
    forever->RefreshInfo(offers[1], 1);
    EXPECT_EQ(timed->lb_content->text(), LanguageText("Store_NoAd_7Days"));
    EXPECT_EQ(timed->lb_cost->text(), "$1.99");
    EXPECT_TRUE(timed->btnBuy->interactable);
    EXPECT_TRUE(forever->btnBuy->interactable);

    // Presses the button directly, which works only because it was put in the listener list before
    // the node was activated.
    ASSERT_TRUE(timed->btnBuy->Press());
    EXPECT_TRUE(BuffActive(game::BuffType::NoAd));
    EXPECT_FALSE(timed->btnBuy->interactable) << "a running timed offer is not sold again";
    EXPECT_TRUE(forever->btnBuy->interactable);
    game->Step(options.step);
    // While the offer runs, the countdown takes the place of the price in the same text field.
    EXPECT_EQ(timed->lb_cost->text().substr(0, 6), "6d23h5") << timed->lb_cost->text();
    EXPECT_EQ(forever->lb_cost->text(), "$6.99");

    ASSERT_TRUE(forever->btnBuy->Press());
    EXPECT_TRUE(Ads().isForeverNoAdd());
    EXPECT_FALSE(forever->btnBuy->interactable);
    game->Step(options.step);
    EXPECT_EQ(timed->lb_cost->text(), "$1.99") << "no countdown once ads are gone for good";

    log->Clear();
    // Row 1 sells gold for diamonds, and this cell handles neither that store type nor that price
    // type. It must log an error for each and carry on.
    forever->RefreshInfo(table->GetConfigInfoByKey(1), 2);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "not set StoreType:GoldEarn"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "not set PrizeType:Diamond"));
}

}  // namespace
}  // namespace app
