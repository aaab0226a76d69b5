/*
 * Follows gifts from the timers that create them, through the cells on the main bar, to the
 * windows that pay them out. The tests start the real game, then hand the world manager a guide
 * that stands at its end, after which gifts begin to arrive; script lines pass the time and press
 * buttons. A scripted random source fixes which gifts come, and a test ad adapter answers for
 * videos and interstitials. The gift list and the cells are read side by side, since opening a
 * gift must remove it from both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/support/FixedGuide.h"
#include "app/support/ScriptedScenarioTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/BigNumber.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/WorldManager.h"
#include "game/gift/GiftMgr.h"
#include "game/gift/windows/UIGift.h"
#include "game/gift/windows/UIRandomGift.h"
#include "game/ui/UI.h"
#include "game/ui/list/LayoutComponent.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/main/UIMain_GiftChild.h"
#include "game/ui/windows/UINew.h"
#include "game/util/ComTool.h"
#include "publisher/platform/PlatformManager.h"
#include "publisher/support/TestAdapter.h"

namespace app {
namespace {

// Gifts on the main bar through the real start-up and frame driver.
class GiftScenarioTest : public test::ScriptedScenarioTest {
protected:
    // The world manager keeps a plain pointer to `guide`, a member destroyed right after this
    // body, so the pointer is taken back first. The base class is torn down later still and must
    // not meet a dead guide.
    ~GiftScenarioTest() override {
        if (game::WorldManager::HasInstance()) game::WorldManager::Instance().SetGuide(nullptr);
    }
    // Collects the cells anew on each call, since opening a gift removes its cell. The result is
    // also empty when the main window is not shown or has no layout, so an empty answer alone does
    // not prove that the bar is there.
    std::vector<game::UIMain_GiftChild*> Cells() {
        game::UIMain* main = game::UI::Instance()->GetShowForm<game::UIMain>();
        if (!main || !main->layoutComponent) return {};
        return main->layoutComponent->content->node()->GetComponentsInChildren<game::UIMain_GiftChild>();
    }
    /// Presses the cell of the first gift of `type`.
    bool OpenFirst(game::GiftType type) {
        for (game::UIMain_GiftChild* cell : Cells())
            if (cell->info && cell->info->Type == type) {
                // The press goes through the event system and not straight to the handler, so a
                // button that refuses presses gives false. The first match decides; a second cell
                // of the same type is not tried.
                engine::EventSystem* events = engine::EventSystem::Of(game->engine());
                return events && events->Press(cell->addBtnListenerList[0]);
            }
        return false;
    }
    // Keeps the order of the gift list, so comparing two results shows whether the pile has
    // changed at all, not just its size.
    static std::vector<game::GiftType> Types() {
        std::vector<game::GiftType> types;
        for (const auto& gift : game::GiftMgr::Instance().giftList) types.push_back(gift->Type);
        return types;
    }
    static double Gold() { return game::PlayerManager::Instance().Gold(); }
    /// Only gift boxes after the first random gift, so the pile's make-up is known.
    void OnlyGiftBoxes() {
        // The draw over 200 gets 0, which yields a box; other draws get the middle of their span,
        // so a span of 10 gives 5. The source stays in place for the rest of the test.
        game->engine().random().SetSource([](int span) { return span == 200 ? 0 : span / 2; });
    }
    /// A player who has finished the tutorial. The tutorial itself is not part of the game
    /// yet, so the world manager is handed its finished state directly.
    test::FixedGuide guide{game::GuideType::End};
};

TEST_F(GiftScenarioTest, ANewGameWithoutTheTutorialPastItsSpinStepGetsNoGifts) {
    PlayToBattle();
    // More than three times the 120 s after which a first box comes once the guide is at its end,
    // so the empty pile is owed to the guide and not to a short wait.
    EXPECT_TRUE(Line("wait 400")) << out.str();
    EXPECT_TRUE(game::GiftMgr::Instance().giftList.empty());
    EXPECT_TRUE(Cells().empty());
}

TEST_F(GiftScenarioTest, AfterTheTutorialAGiftBoxAppearsAfterTwoMinutes) {
    PlayToBattle();
    game::WorldManager::Instance().SetGuide(&guide);
    // 119 s and then 2 s put the 120 s mark between two checks, without relying on the exact frame
    // in which the box comes.
    EXPECT_TRUE(Line("wait 119")) << out.str();
    EXPECT_TRUE(Cells().empty());
    EXPECT_TRUE(Line("wait 2")) << out.str();
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 1u);
    ASSERT_NE(cells[0]->info, nullptr);
    EXPECT_EQ(cells[0]->info->Type, game::GiftType::Gift);
    EXPECT_EQ(cells[0]->image->sprite, "Sprites/Gift.png");
    // Its window is the gift box window, which takes it off the pile.
    const std::shared_ptr<game::GiftInfo> gift = cells[0]->info;
    EXPECT_TRUE(Line("press BtnInformation")) << out.str();
    auto* box = game::UI::Instance()->GetShowForm<game::UIRandomGift>();
    ASSERT_NE(box, nullptr);
    // Compares the object itself, not its type or amount: the window must hold the very gift whose
    // cell was pressed. The shared pointer was copied beforehand because the press removes the
    // cell.
    EXPECT_EQ(box->giftInfo, gift);
    EXPECT_TRUE(game::GiftMgr::Instance().giftList.empty());
    EXPECT_TRUE(Cells().empty());
}

TEST_F(GiftScenarioTest, PressingAWelcomeGiftOpensItsNoticeAndTakesTheGift) {
    PlayToBattle();
    game::WorldManager::Instance().SetGuide(&guide);
    // After the first box every random gift is a welcome gift.
    game->engine().random().SetSource([](int span) { return span == 200 ? 150 : 0; });
    EXPECT_TRUE(Line("wait 241")) << out.str();
    std::vector<game::GiftType> types;
    game::UIMain_GiftChild* welcome = nullptr;
    for (game::UIMain_GiftChild* cell : Cells()) {
        types.push_back(cell->info->Type);
        // Found by type, so the test does not depend on the order of the cells.
        if (cell->info->Type == game::GiftType::New) welcome = cell;
    }
    ASSERT_EQ(types.size(), 3u);  // the box at 120 s, production at 180 s, welcome at 240 s
    ASSERT_NE(welcome, nullptr);
    const std::shared_ptr<game::GiftInfo> gift = welcome->info;
    engine::EventSystem* events = engine::EventSystem::Of(game->engine());
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(events->Press(welcome->addBtnListenerList[0]));
    EXPECT_TRUE(Line("expect-window UINew")) << out.str();
    EXPECT_EQ(game::UI::Instance()->GetShowForm<game::UINew>()->giftInfo, gift);
    EXPECT_EQ(game::GiftMgr::Instance().giftList.size(), 2u);
    EXPECT_EQ(Cells().size(), 2u);
}

TEST_F(GiftScenarioTest, ThePileStopsAtFourRandomGiftsAndFiveGiftsAtMost) {
    PlayToBattle();
    game::WorldManager::Instance().SetGuide(&guide);
    OnlyGiftBoxes();
    using G = game::GiftType;
    // Boxes fall due every 120 s and production gifts every 180 s, so those of 120, 180, 240 and
    // 360 s already fill the pile. The rest of the wait shows that it stays full.
    EXPECT_TRUE(Line("wait 1261")) << out.str();
    // Random gifts stop at four; a production gift due in the frame the fourth came
    // makes a fifth. Whether it does depends on how the two timers meet.
    const auto types = Types();
    EXPECT_GE(types.size(), 4u);
    EXPECT_LE(types.size(), 5u);
    EXPECT_LE(std::count(types.begin(), types.end(), G::Gift), 4);
    EXPECT_TRUE(Line("wait 900")) << out.str();
    EXPECT_EQ(Types(), types);
    EXPECT_EQ(Cells().size(), types.size());
    // With four or more waiting nothing counts; below four the timers start from nothing.
    while (Types().size() > 4) {
        // A refused press ends the test here; with a mere expectation the pile would not shrink
        // and the loop would not end.
        ASSERT_TRUE(OpenFirst(G::Gift));
        // Opening the window has already taken the gift, and closing it unpaid does not put it
        // back, as the sizes below confirm.
        game::UI::Instance()->CloseForm<game::UIRandomGift>();
    }
    EXPECT_TRUE(Line("wait 300")) << out.str();
    EXPECT_EQ(Types().size(), 4u);
    ASSERT_TRUE(OpenFirst(G::Gift));
    game::UI::Instance()->CloseForm<game::UIRandomGift>();
    EXPECT_EQ(Types().size(), 3u);
    // The fourth gift must come 120 s after the pile fell to three. Had the 300 s before it
    // counted, it would be here at once; a production gift would need 180 s.
    EXPECT_TRUE(Line("wait 119")) << out.str();
    EXPECT_EQ(Types().size(), 3u);
    EXPECT_TRUE(Line("wait 2")) << out.str();
    EXPECT_EQ(Types().size(), 4u);
}

TEST_F(GiftScenarioTest, AProductionGiftPaysOnceAndThenAsksForAnInterstitial) {
    auto* platform = publisher::PlatformManager::Instance();
    // Installed before the game starts, so the start-up already runs against the test adapter.
    auto& network = publisher::test::InstallTestAdapter(*platform);
    PlayToBattle();
    // After the start-up, whose remote configuration sets every strategy.
    platform->SetAdConfig("interstitial", "interstitialAd");
    ASSERT_TRUE(Line("gm unlock-factory 1")) << out.str();
    ASSERT_TRUE(Line("wait 0.3")) << out.str();
    ASSERT_TRUE(Line("press btnClose")) << out.str();  // the new factory's celebration
    // The guide is set only after the celebration is closed, so the gift timers run for the whole
    // wait that follows.
    game::WorldManager::Instance().SetGuide(&guide);
    EXPECT_TRUE(Line("wait 181")) << out.str();
    ASSERT_TRUE(OpenFirst(game::GiftType::GoldProduct));
    auto* window = game::UI::Instance()->GetShowForm<game::UIGift>();
    ASSERT_NE(window, nullptr);
    const double reward = window->giftInfo->Reward;
    EXPECT_GT(reward, 0);
    EXPECT_EQ(window->lb_count->text(), game::BigNumber(reward).ToString());
    EXPECT_TRUE(Line("wait 0.3")) << out.str();
    const int interstitials = network.interstitials;
    // No frame runs between this reading and the check below, so the open factory's cycles cannot
    // add to the difference.
    const double before = Gold();
    window->OnClick("btnOK");
    window->OnClick("btnOK");  // a second press in the same frame pays nothing more
    EXPECT_DOUBLE_EQ(Gold() - before, reward);
    EXPECT_EQ(network.interstitials, interstitials + 1);
    EXPECT_TRUE(Line("wait 0.3")) << out.str();
    EXPECT_EQ(game::UI::Instance()->GetShowForm<game::UIGift>(), nullptr);
    EXPECT_EQ(Types(), std::vector<game::GiftType>{game::GiftType::Gift});
}

TEST_F(GiftScenarioTest, AGiftBoxPaysItsAmountOrTenTimesItForAWatchedVideo) {
    auto& network = publisher::test::InstallTestAdapter(*publisher::PlatformManager::Instance());
    PlayToBattle();
    game::WorldManager::Instance().SetGuide(&guide);
    OnlyGiftBoxes();
    // Boxes at 120 s and 240 s, with a production gift between them at 180 s.
    EXPECT_TRUE(Line("wait 241")) << out.str();
    // Two boxes, each worth 1000.
    for (const auto& gift : game::GiftMgr::Instance().giftList)
        if (gift->Type == game::GiftType::Gift) gift->Reward = 1000;
    ASSERT_TRUE(OpenFirst(game::GiftType::Gift));
    auto* box = game::UI::Instance()->GetShowForm<game::UIRandomGift>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->lb_count->text(), game::BigNumber(1000).ToString());
    EXPECT_EQ(box->lb_ADcount->text(), game::BigNumber(10000).ToString());
    EXPECT_FALSE(box->btnOK->activeSelf()) << "the plain choice waits two seconds";
    EXPECT_TRUE(Line("wait 1.9")) << out.str();
    EXPECT_FALSE(box->btnOK->activeSelf());
    EXPECT_TRUE(Line("wait 0.2")) << out.str();
    EXPECT_TRUE(box->btnOK->activeSelf());
    // Starts the purse from zero, so the later checks can name absolute sums: 1000 for the plain
    // choice, then 1000 + 10 * 1000 = 11000 after the video.
    ASSERT_TRUE(Line("gm gold 0")) << out.str();
    EXPECT_TRUE(Line("press btnOK")) << out.str();
    EXPECT_TRUE(Line("expect-gold == 1000")) << out.str();
    EXPECT_TRUE(Line("wait 0.3")) << out.str();
    EXPECT_EQ(game::UI::Instance()->GetShowForm<game::UIRandomGift>(), nullptr);

    ASSERT_TRUE(OpenFirst(game::GiftType::Gift));
    EXPECT_TRUE(Line("wait 0.3")) << out.str();
    // A video closed early pays nothing and keeps the window open, so the same gift can be tried
    // again with a finished one.
    network.videoCode = publisher::kAdClosedEarly;
    EXPECT_TRUE(Line("press btnAD")) << out.str();
    EXPECT_TRUE(Line("expect-gold == 1000")) << out.str();
    ASSERT_NE(game::UI::Instance()->GetShowForm<game::UIRandomGift>(), nullptr) << "the offer stays";
    network.videoCode = publisher::kAdDone;
    EXPECT_TRUE(Line("press btnAD")) << out.str();
    EXPECT_TRUE(Line("expect-gold == 11000")) << out.str();
    EXPECT_EQ(game::UI::Instance()->GetShowForm<game::UIRandomGift>(), nullptr);
}

TEST_F(GiftScenarioTest, AVideoForAGiftBoxAlreadyTakenPaysNothingMore) {
    auto& network = publisher::test::InstallTestAdapter(*publisher::PlatformManager::Instance());
    // The adapter now holds its answer until AnswerVideo, which leaves room for another press
    // while the video is pending.
    network.answerLater = true;
    PlayToBattle();
    game::WorldManager::Instance().SetGuide(&guide);
    EXPECT_TRUE(Line("wait 121")) << out.str();
    game::GiftMgr::Instance().giftList[0]->Reward = 500;
    ASSERT_TRUE(OpenFirst(game::GiftType::Gift));
    EXPECT_TRUE(Line("wait 2.1")) << out.str();
    ASSERT_TRUE(Line("gm gold 0")) << out.str();
    EXPECT_TRUE(Line("press btnAD")) << out.str();
    // Takes the plain reward while the video is still unanswered. The late answer must then leave
    // the purse at 500; paying it as well would give 5500.
    EXPECT_TRUE(Line("press btnOK")) << out.str();
    EXPECT_TRUE(Line("expect-gold == 500")) << out.str();
    network.AnswerVideo(publisher::kAdDone);
    EXPECT_TRUE(Line("expect-gold == 500")) << out.str();
}

TEST_F(GiftScenarioTest, GiftsAreGoneAfterARestart) {
    PlayToBattle();
    game::WorldManager::Instance().SetGuide(&guide);
    EXPECT_TRUE(Line("wait 181")) << out.str();
    ASSERT_EQ(Types().size(), 2u);
    game::WorldManager::Instance().SetGuide(nullptr);
    ASSERT_TRUE(Line("restart")) << out.str();
    // One second is far short of the 120 s a new box takes, so a gift found here could only be one
    // that survived the restart.
    EXPECT_TRUE(Line("wait 1")) << out.str();
    EXPECT_TRUE(Types().empty());
    EXPECT_TRUE(Cells().empty());
}

}  // namespace
}  // namespace app
