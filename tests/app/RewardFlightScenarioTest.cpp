/*
 * Plays the real game through scripted commands and checks the reward flyer from its first
 * appearance to the payout. The fixture's helpers form one path: Play reaches battle, ChooseType
 * fixes the random draw, UntilFlyerOut waits for the flyer and CatchFlyer turns it into an offer,
 * which a test then accepts or declines. ChooseType has to come before the draw it fixes. State is
 * read from the game's singletons and open windows, and time passes through the "wait" commands,
 * so the expected moments are sums of those waits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/support/ScriptedScenarioTest.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/economy/BigNumber.h"
#include "game/economy/BuffManager.h"
#include "game/economy/IGuideProgressInterface.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/WorldManager.h"
#include "game/flight/FlyGoldMgr.h"
#include "game/flight/FlyReward.h"
#include "game/flight/UIFlyGoldGif.h"
#include "game/flight/UIFlyReward.h"
#include "game/flight/WaitMainFlyComponent.h"
#include "game/gift/GiftMgr.h"
#include "game/spin/UISpin.h"
#include "game/ui/UI.h"
#include "game/ui/main/UIMain.h"
#include "publisher/platform/PlatformManager.h"
#include "publisher/support/TestAdapter.h"

namespace app {
namespace {

using game::FlyRewardType;

// The reward flyer through the real start-up: it comes after a minute of play once the
// tutorial is past its spin step, and is caught by a press on it.
class RewardFlightScenarioTest : public test::ScriptedScenarioTest {
protected:
    /// Battle with the first factory producing; with `pastSpin` the tutorial is over.
    void Play(bool pastSpin = true) {
        // A fatal assertion only leaves the function it stands in, so callers wrap this helper,
        // UntilFlyerOut and CatchFlyer in ASSERT_NO_FATAL_FAILURE to stop the test as well.
        PlayToBattle();
        ASSERT_TRUE(Line("gm unlock-factory 1")) << out.str();
        // The new factory's celebration is put away first.
        ASSERT_TRUE(Line("wait 0.3")) << out.str();
        ASSERT_TRUE(Line("expect-window UIUnlockShow")) << out.str();
        ASSERT_TRUE(Line("press btnClose")) << out.str();
        if (pastSpin) PassGuide();
    }
    /// The flyer's type is the `index`-th of Coin, Speed, Boost (while all three are offered).
    void ChooseType(int index) {
        // Only a draw among three gets the chosen index and other draws get 0, so ChooseType(1)
        // yields Speed.
        game->engine().random().SetSource([index](int span) { return span == 3 ? index : 0; });
    }
    game::FlyReward* Flyer() {
        auto* window = game::UI::Instance()->GetForm<game::UIFlyGoldGif>();
        return window ? window->flyReward : nullptr;
    }
    bool FlyerShown() {
        game::FlyReward* flyer = Flyer();
        // A missing window, a missing flyer and an inactive one all count as not shown, so tests
        // can ask before the first flight.
        return flyer && flyer->node()->activeInHierarchy();
    }
    // Null while no offer is open, which is how the tests tell that a press opened or closed it.
    game::UIFlyReward* Offer() { return game::UI::Instance()->GetShowForm<game::UIFlyReward>(); }
    std::vector<game::WaitMainFlyComponent_Child*> Reminders() {
        auto* main = game::UI::Instance()->GetShowForm<game::UIMain>();
        auto* list = main ? main->node()->GetComponentInChildren<game::WaitMainFlyComponent>() : nullptr;
        // An empty result also stands for a main screen that is not shown or has no reminder list.
        return list ? list->Shown() : std::vector<game::WaitMainFlyComponent_Child*>{};
    }
    /// Plays until the flyer is out (60 s after the start), then lets it settle.
    void UntilFlyerOut() {
        ASSERT_TRUE(Line("wait 60.1")) << out.str();
        ASSERT_TRUE(FlyerShown());
        ASSERT_TRUE(Line("wait 2.5")) << out.str();
    }
    /// Presses the flyer and waits for the offer's open effect.
    void CatchFlyer() {
        ASSERT_TRUE(Line("press flyReward")) << out.str();
        ASSERT_NE(Offer(), nullptr);
        ASSERT_TRUE(Line("wait 0.3")) << out.str();
    }
    static std::string PanelText(game::UIFlyReward& offer, engine::Node* panel) {
        (void)offer;
        engine::Node* label = panel ? panel->Find("lb_money") : nullptr;
        auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
        // A missing panel, label or text component gives an empty string, so the comparison fails
        // instead of a null pointer being followed.
        return text ? text->text() : "";
    }
    static double Gold() { return game::PlayerManager::Instance().Gold(); }
};

TEST_F(RewardFlightScenarioTest, NoFlyerComesBeforeTheTutorialPassesItsSpinStep) {
    ASSERT_NO_FATAL_FAILURE(Play(false));
    EXPECT_TRUE(Line("wait 150")) << out.str();
    EXPECT_FALSE(FlyerShown());
    EXPECT_FALSE(game::FlyGoldMgr::Instance().isFly);
    PassGuide();
    EXPECT_TRUE(Line("wait 60.1")) << out.str();
    EXPECT_TRUE(FlyerShown());
}

TEST_F(RewardFlightScenarioTest, FlyersAndGiftsComeOnceThePlayerHasOpenedTheSpinInTheTutorial) {
    ASSERT_NO_FATAL_FAILURE(Play(false));
    game::IGuideProgressInterface* tutorial = game::WorldManager::Instance().Guide();
    ASSERT_NE(tutorial, nullptr);
    tutorial->SetGuide(game::GuideType::OpenSpin);
    // 130 s is past the 120 s at which the gift is due further down, so the empty gift list shows
    // that its count has not begun.
    EXPECT_TRUE(Line("wait 130")) << out.str();
    EXPECT_FALSE(FlyerShown());
    EXPECT_TRUE(game::GiftMgr::Instance().giftList.empty());
    // The tutorial's step: the player opens the spin and closes it; the tutorial moves on
    // once the second factory is open.
    EXPECT_TRUE(Line("press btnSpin")) << out.str();
    EXPECT_TRUE(Line("wait 0.3")) << out.str();
    game::UI::Instance()->CloseForm<game::UISpin>();
    EXPECT_TRUE(Line("wait 30")) << out.str();
    EXPECT_EQ(tutorial->CurrentGuideType(), game::GuideType::OpenSpin);
    EXPECT_FALSE(FlyerShown());
    ASSERT_TRUE(Line("gm unlock-factory 2")) << out.str();
    ASSERT_TRUE(Line("wait 0.3")) << out.str();
    ASSERT_TRUE(Line("press btnClose")) << out.str();  // the celebration
    EXPECT_EQ(tutorial->CurrentGuideType(), game::GuideType::OpenUpgrade);
    // The count starts at the unlock, so the 0.3 s before the press belongs to it: 0.3 + 59.3 =
    // 59.6 s is still short of 60, and the next 0.5 s makes 60.1 s.
    EXPECT_TRUE(Line("wait 59.3")) << out.str();
    EXPECT_FALSE(FlyerShown());
    EXPECT_TRUE(Line("wait 0.5")) << out.str();
    EXPECT_TRUE(FlyerShown());
    // The gift counts from the same unlock but takes twice as long: 60.1 + 59.5 = 119.6 s finds
    // the list empty, and 120.6 s finds one gift.
    EXPECT_TRUE(Line("wait 59.5")) << out.str();
    EXPECT_TRUE(game::GiftMgr::Instance().giftList.empty());
    EXPECT_TRUE(Line("wait 1")) << out.str();
    // Fatal, because the next line indexes the first element.
    ASSERT_EQ(game::GiftMgr::Instance().giftList.size(), 1u);
    EXPECT_EQ(game::GiftMgr::Instance().giftList[0]->Type, game::GiftType::Gift);
}

TEST_F(RewardFlightScenarioTest, AFlyerComesAfterAMinuteAndLeavesThirtyTwoSecondsLaterWhenLeftAlone) {
    ASSERT_NO_FATAL_FAILURE(Play());
    EXPECT_TRUE(Line("wait 59.9")) << out.str();
    EXPECT_FALSE(FlyerShown());
    EXPECT_TRUE(Line("wait 0.2")) << out.str();
    ASSERT_TRUE(FlyerShown());
    // A copy of the position, since the node itself moves on.
    const engine::Vector3 start = Flyer()->node()->localPosition();
    EXPECT_TRUE(Line("wait 5")) << out.str();
    EXPECT_NE(Flyer()->node()->localPosition().x, start.x) << "it flies";
    // The flyer came out at 60 s and was first seen at 60.1 s, so its flight is now 0.1 + 5 + 26.5
    // = 31.6 s old.
    EXPECT_TRUE(Line("wait 26.5")) << out.str();  // 31.6 s: leaving
    EXPECT_TRUE(FlyerShown());
    EXPECT_TRUE(game::FlyGoldMgr::Instance().isFly);
    EXPECT_TRUE(Line("wait 0.6")) << out.str();  // 32.2 s
    EXPECT_FALSE(FlyerShown());
    EXPECT_FALSE(game::FlyGoldMgr::Instance().isFly);
    // The next one comes a minute after this one ended.
    EXPECT_TRUE(Line("wait 59.5")) << out.str();
    EXPECT_FALSE(FlyerShown());
    EXPECT_TRUE(Line("wait 0.6")) << out.str();
    EXPECT_TRUE(FlyerShown());
}

TEST_F(RewardFlightScenarioTest, AGoldOfferPaysItsGoldOnceForAWatchedVideoAndNothingForAnUnfinishedOne) {
    // Through the adapter the test decides how a video ends (videoCode) and counts the videos
    // asked for (videos).
    auto& network = publisher::test::InstallTestAdapter(*publisher::PlatformManager::Instance());
    ASSERT_NO_FATAL_FAILURE(Play());
    ChooseType(0);
    ASSERT_NO_FATAL_FAILURE(UntilFlyerOut());
    ASSERT_NO_FATAL_FAILURE(CatchFlyer());
    EXPECT_FALSE(FlyerShown());
    game::UIFlyReward* offer = Offer();
    ASSERT_EQ(offer->currentType, FlyRewardType::Coin);
    const double reward = game::FlyGoldMgr::Instance().FreeGold();
    EXPECT_GT(reward, 0);
    EXPECT_TRUE(offer->Coin->activeSelf());
    EXPECT_FALSE(offer->Speed->activeSelf());
    EXPECT_EQ(PanelText(*offer, offer->Coin), game::BigNumber(reward).ToString());
    // Read before the unfinished videos, so gold paid for one of them would count against the
    // upper bound below.
    const double before = Gold();
    // Either failure keeps the offer open, so the third press still meets the same offer.
    for (int code : {publisher::kAdClosedEarly, publisher::kAdLoadFailed}) {
        network.videoCode = code;
        EXPECT_TRUE(Line("press btnAD")) << out.str();
        EXPECT_NE(Offer(), nullptr) << code;
    }
    network.videoCode = publisher::kAdDone;
    EXPECT_TRUE(Line("press btnAD")) << out.str();
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_EQ(network.videos, 3);
    // Production runs on for the few frames of the presses.
    const double perSecond = game::WorldManager::Instance().ProduceSpeedSec();
    // The reward must arrive in full, with room for less than two seconds of production: at 10
    // gold a second and a reward of 600, the gain has to be at least 600 and below 620.
    EXPECT_GE(Gold() - before, reward);
    EXPECT_LT(Gold() - before, reward + 2 * perSecond);
    EXPECT_FALSE(game::FlyGoldMgr::Instance().isFly);
}

TEST_F(RewardFlightScenarioTest, AnOfferPaysOnceHoweverManyVideosAnswerForIt) {
    auto& network = publisher::test::InstallTestAdapter(*publisher::PlatformManager::Instance());
    // Videos now wait in pendingVideos until AnswerVideo, which lets a second press ask for
    // another before the first is answered.
    network.answerLater = true;
    ASSERT_NO_FATAL_FAILURE(Play());
    ChooseType(0);
    ASSERT_NO_FATAL_FAILURE(UntilFlyerOut());
    ASSERT_NO_FATAL_FAILURE(CatchFlyer());
    // Copied now, because the offer is closed by the time the gain is checked.
    const double reward = Offer()->reward;
    EXPECT_TRUE(Line("press btnAD")) << out.str();
    EXPECT_TRUE(Line("press btnAD")) << out.str();
    ASSERT_EQ(network.pendingVideos.size(), 2u);
    EXPECT_NE(Offer(), nullptr) << "waiting for the video";
    const double before = Gold();
    network.AnswerVideo(publisher::kAdDone);
    network.AnswerVideo(publisher::kAdDone);
    // Frames run after both answers and before the gold is read, so a payment made slightly late
    // is counted too.
    EXPECT_TRUE(Line("wait 0.1")) << out.str();
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_GE(Gold() - before, reward);
    EXPECT_LT(Gold() - before, 2 * reward);
}

TEST_F(RewardFlightScenarioTest, ABoostOfferExtendsItsBuffOncePerVideoAndTheMainScreenCountsItDown) {
    ASSERT_NO_FATAL_FAILURE(Play());
    ChooseType(1);  // Speed
    ASSERT_NO_FATAL_FAILURE(UntilFlyerOut());
    ASSERT_NO_FATAL_FAILURE(CatchFlyer());
    game::UIFlyReward* offer = Offer();
    ASSERT_EQ(offer->currentType, FlyRewardType::Speed);
    EXPECT_EQ(PanelText(*offer, offer->Speed), "60s");
    game::BuffManager& buffs = game::BuffManager::Instance();
    EXPECT_FALSE(buffs.CheckBuffIsActive(game::BuffType::Speed));
    auto* main = game::UI::Instance()->GetShowForm<game::UIMain>();
    ASSERT_NE(main, nullptr);
    engine::Node* mark = main->node()->Find("timeProgress/Speed");
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_TRUE(Line("press btnAD")) << out.str();
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_TRUE(buffs.CheckBuffIsActive(game::BuffType::Speed));
    // Speed and Boost are separate buffs, so this rules out the wrong one, or both, being started.
    EXPECT_FALSE(buffs.CheckBuffIsActive(game::BuffType::Boost));
    EXPECT_TRUE(Line("wait 0.1")) << out.str();
    auto* label = main->node()->Find("timeProgress/Speed/lb_SpeedTime")->GetComponent<engine::Text>();
    EXPECT_TRUE(mark->activeSelf());
    // The buff lasts 60 s and the label drops fractions: 59.9 s left reads 0m59s, ten seconds
    // later 49.9 s reads 0m49s, and after 60.1 s in all the mark is gone.
    EXPECT_EQ(label->text(), "0m59s");
    EXPECT_TRUE(Line("wait 10")) << out.str();
    EXPECT_EQ(label->text(), "0m49s");
    EXPECT_TRUE(Line("wait 50")) << out.str();
    EXPECT_FALSE(mark->activeSelf()) << "the boost ran out";
}

TEST_F(RewardFlightScenarioTest, ADeclinedOfferLeavesOneReminderForFifteenSecondsThatReopensIt) {
    ASSERT_NO_FATAL_FAILURE(Play());
    ChooseType(0);
    ASSERT_NO_FATAL_FAILURE(UntilFlyerOut());
    ASSERT_NO_FATAL_FAILURE(CatchFlyer());
    const double reward = Offer()->reward;
    EXPECT_TRUE(Line("press btnClose")) << out.str();
    EXPECT_EQ(Offer(), nullptr);
    // Declining ends the flight at once; the reminder that remains does not keep isFly set.
    EXPECT_FALSE(game::FlyGoldMgr::Instance().isFly);
    ASSERT_EQ(Reminders().size(), 1u);
    game::WaitMainFlyComponent_Child* reminder = Reminders()[0];
    EXPECT_TRUE(Line("wait 1.5")) << out.str();
    EXPECT_EQ(reminder->lb_leftTime->text(), "13s") << "whole seconds left, rounded down";
    // The reminder reopens the same offer; declining again adds no second reminder.
    EXPECT_TRUE(Line("press flyChild")) << out.str();
    ASSERT_NE(Offer(), nullptr);
    EXPECT_EQ(Offer()->currentType, FlyRewardType::Coin);
    EXPECT_EQ(Offer()->reward, reward);
    EXPECT_TRUE(Line("wait 0.3")) << out.str();
    EXPECT_TRUE(Line("press btnClose")) << out.str();
    EXPECT_EQ(Reminders().size(), 1u);
    // The manager's own list is counted as well as the reminders on screen, so a duplicate that is
    // not displayed would be noticed.
    EXPECT_EQ(game::FlyGoldMgr::Instance().WaitMainFlyInfoList.size(), 1u);
    // Reopening neither pauses nor restarts the countdown: 1.5 + 0.3 + 13 = 14.8 s since the first
    // decline is still inside the fifteen, and 0.4 s more is past it.
    EXPECT_TRUE(Line("wait 13")) << out.str();  // 14.8 s
    EXPECT_EQ(Reminders().size(), 1u);
    EXPECT_TRUE(Line("wait 0.4")) << out.str();  // 15.2 s
    EXPECT_TRUE(Reminders().empty());
}

TEST_F(RewardFlightScenarioTest, AnOfferTakenFromItsReminderPaysAndEndsTheReminder) {
    ASSERT_NO_FATAL_FAILURE(Play());
    ChooseType(0);
    ASSERT_NO_FATAL_FAILURE(UntilFlyerOut());
    ASSERT_NO_FATAL_FAILURE(CatchFlyer());
    const double reward = Offer()->reward;
    EXPECT_TRUE(Line("press btnClose")) << out.str();
    EXPECT_TRUE(Line("wait 1")) << out.str();
    EXPECT_TRUE(Line("press flyChild")) << out.str();
    EXPECT_TRUE(Line("wait 0.3")) << out.str();
    const double before = Gold();
    EXPECT_TRUE(Line("press btnAD")) << out.str();
    EXPECT_GE(Gold() - before, reward);
    EXPECT_LT(Gold() - before, reward + 2 * game::WorldManager::Instance().ProduceSpeedSec());
    // Only about 1.6 s have passed since the decline, so the list is empty because the offer was
    // paid, not because the fifteen seconds ran out.
    EXPECT_TRUE(Line("wait 0.3")) << out.str();
    EXPECT_TRUE(Reminders().empty());
}

TEST_F(RewardFlightScenarioTest, TheFlyerIsNotShownOnTheFarmAndTheNextCountsFromTheReturn) {
    ASSERT_NO_FATAL_FAILURE(Play());
    game::WorldManager::Instance().ChangeCurrentBattleType(game::BattleType::Farm);
    EXPECT_TRUE(Line("wait 1")) << out.str();
    EXPECT_EQ(game::UI::Instance()->GetShowForm<game::UIFlyGoldGif>(), nullptr);
    // With the first second this makes 61 s on the farm: the flyer's minute runs out there and
    // sets isFly, though no window shows it.
    EXPECT_TRUE(Line("wait 60")) << out.str();
    EXPECT_TRUE(game::FlyGoldMgr::Instance().isFly) << "set up while away";
    game::WorldManager::Instance().ChangeCurrentBattleType(game::BattleType::Factory);
    EXPECT_TRUE(Line("wait 0.1")) << out.str();
    EXPECT_FALSE(FlyerShown());
    // It stays set until the window closes again, as the flyer that was never seen.
    game::WorldManager::Instance().ChangeCurrentBattleType(game::BattleType::Farm);
    EXPECT_TRUE(Line("wait 0.5")) << out.str();
    EXPECT_FALSE(game::FlyGoldMgr::Instance().isFly);
}

}  // namespace
}  // namespace app
