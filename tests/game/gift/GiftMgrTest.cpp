/*
 * Covers how the gift manager fills its pile, what each gift is worth and how gifts leave it. Most
 * tests move time in one-second frames, each an engine step followed by the manager's update, so a
 * period shows as a count of frames. Scripted draws fix the kind and value of a gift, and the
 * recorded spans tell which draws were made. RefreshTip events are counted beside the list,
 * because a change of the pile should ask for a refresh and a refused gift should not.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/economy/WorldFakes.h"
#include "game/gift/GiftTest.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

using G = GiftType;

class GiftMgrTest : public test::GiftTest {};

TEST_F(GiftMgrTest, NoGiftComesWhileTheInterfaceHoldsTheTimers) {
    Seconds(400);
    EXPECT_TRUE(gifts().giftList.empty());
    EXPECT_EQ(gifts().randomLoopTime->TimeType, TimeType::Init);
    EXPECT_EQ(gifts().goldProductLoopTime->TimeType, TimeType::Init);
    EXPECT_EQ(refreshes, 0);
    giftInterface.allow = true;
    Frame();  // the timers start at the end of this frame and count from the next
    EXPECT_EQ(gifts().randomLoopTime->TimeType, TimeType::Play);
    EXPECT_EQ(gifts().goldProductLoopTime->TimeType, TimeType::Play);
    // Each frame adds one second, and a period must be exceeded, not just reached: 120 gives
    // nothing and 121 gives the gift.
    Seconds(120);
    EXPECT_TRUE(gifts().giftList.empty());  // 120 s gathered: the period is not passed yet
    Frame();
    EXPECT_EQ(Types(), std::vector<G>{G::Gift});
}

TEST_F(GiftMgrTest, TheWorldManagerLetsGiftsStartOnlyPastTheSpinStep) {
    // Puts the real world manager in the place of the fake interface the fixture passed in.
    gifts().Init(&worlds());
    Seconds(200);
    EXPECT_TRUE(gifts().giftList.empty());  // no tutorial: its spin step is never passed
    test::FakeGuide guide;
    worlds().SetGuide(&guide);
    // Standing on the spin step is not enough; the gifts wait until the tutorial is on a later
    // one.
    guide.step = GuideType::OpenSpin;
    Seconds(200);
    EXPECT_TRUE(gifts().giftList.empty());
    guide.step = GuideType::OpenUpgrade;
    // One frame starts the timers and 121 more are counted, the first total above 120.
    Seconds(122);
    EXPECT_EQ(Types(), std::vector<G>{G::Gift});
    // The guide is a local of this test, so the world manager's pointer to it is cleared before it
    // goes out of scope.
    worlds().SetGuide(nullptr);
}

TEST_F(GiftMgrTest, GiftsArriveOnTheirPeriodsUpToFive) {
    giftInterface.allow = true;
    // The kind is drawn from a span of 200, where 150 falls to New. For the smaller value spans of
    // 27 and 80 the same source answers their last values, 26 and 79.
    FixedDraw(150);  // every random gift after the first is New
    const struct {
        int atSecond;
        std::vector<G> list;
    } checkpoints[] = {
        {121, {}},
        {122, {G::Gift}},  // counted from second 2, passes 120 at second 122
        {181, {G::Gift}},
        {182, {G::Gift, G::GoldProduct}},
        {242, {G::Gift, G::GoldProduct, G::New}},
        {361, {G::Gift, G::GoldProduct, G::New}},
        // Both periods end at once: the random gift is the fourth, and the production
        // gift still comes as the fifth.
        {362, {G::Gift, G::GoldProduct, G::New, G::New, G::GoldProduct}},
        {2000, {G::Gift, G::GoldProduct, G::New, G::New, G::GoldProduct}},
    };
    // The checkpoints are absolute seconds, so each row only runs the frames since the row before.
    // The time gathered is one less than the second: 241 passes 2 × 120 at second 242, 181 passes
    // 180 at 182, and 361 passes both 3 × 120 and 2 × 180 at 362.
    int second = 0;
    for (const auto& c : checkpoints) {
        SCOPED_TRACE(c.atSecond);
        Seconds(c.atSecond - second);
        second = c.atSecond;
        EXPECT_EQ(Types(), c.list);
        // One refresh for each gift added, and none for the periods that end while the pile is
        // full.
        EXPECT_EQ(refreshes, static_cast<int>(c.list.size()));
    }
}

TEST_F(GiftMgrTest, TheFirstRandomGiftIsAlwaysAGiftBoxThenTheWeightsDecide) {
    const struct {
        int draw;
        // The draws sit on both sides of the border between the weights: 0 to 99 is a gift box,
        // 100 to 199 is New.
        G second;
    } cases[] = {{0, G::Gift}, {99, G::Gift}, {100, G::New}, {199, G::New}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        // Every row needs a fresh start, which empties the pile and makes the next random gift the
        // first one again.
        gifts().Init(&giftInterface);
        spans.clear();
        FixedDraw(c.draw);
        gifts().CreateGift();
        gifts().CreateGift();
        EXPECT_EQ(Types(), (std::vector<G>{G::Gift, c.second}));
        EXPECT_FALSE(gifts().isFirstGift);
        // The kind is one draw over the two weights of 100, the box's value one more.
        EXPECT_EQ(spans, c.second == G::Gift ? (std::vector<int>{27, 200, 27}) : (std::vector<int>{27, 200}));
    }
}

TEST_F(GiftMgrTest, WithFourWaitingOnlyOneMoreProductionGiftCanCome) {
    FillList(4);
    // Started by hand so that the Init state checked below must come from CreateGift stopping the
    // timer.
    gifts().randomLoopTime->StartCounting();
    gifts().CreateGift();
    EXPECT_EQ(gifts().giftList.size(), 4u);
    EXPECT_EQ(gifts().randomLoopTime->TimeType, TimeType::Init);  // stopped instead
    EXPECT_EQ(refreshes, 0);
    gifts().CreateGoldGift();
    EXPECT_EQ(Types(), (std::vector<G>{G::New, G::New, G::New, G::New, G::GoldProduct}));
    EXPECT_EQ(refreshes, 1);
    // At five both kinds are refused, and the refresh count stays at 1.
    gifts().CreateGoldGift();
    gifts().CreateGift();
    EXPECT_EQ(gifts().giftList.size(), 5u);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(GiftMgrTest, WhileFourWaitTheTimersRestartEveryFrameAndGatherNothing) {
    giftInterface.allow = true;
    // The pile is filled directly, past CreateGift, so no refresh is sent and the first random
    // gift is still to come.
    FillList(4);
    for (int i = 0; i < 500; ++i) {
        Frame();
        ASSERT_EQ(gifts().randomLoopTime->TimeType, TimeType::Play) << i;
        ASSERT_EQ(gifts().goldProductLoopTime->TimeType, TimeType::Play) << i;
        ASSERT_EQ(gifts().randomLoopTime->CurrentTime(), 0) << i;
        ASSERT_EQ(gifts().goldProductLoopTime->CurrentTime(), 0) << i;
    }
    EXPECT_EQ(gifts().giftList.size(), 4u);
    // Once one is taken, the next gift needs a whole period from that moment.
    ASSERT_TRUE(gifts().RemoveGift(gifts().giftList.front().get()));
    // The timers are already in Play at 0, so no starting frame is needed: 120 frames gather
    // exactly 120, and one more passes it. The gift is a box whatever the draws say, since it is
    // the first one the manager makes itself.
    Seconds(120);
    EXPECT_EQ(gifts().giftList.size(), 3u);
    Frame();
    EXPECT_EQ(Types(), (std::vector<G>{G::New, G::New, G::New, G::Gift}));
}

TEST_F(GiftMgrTest, GiftsAreWorthSecondsOfProductionRaisedByTheGiftResearch) {
    const struct {
        G type;
        int draw;
        int researchLevel;  // 0.1 a level
        // The number of values the draw may take; 0 marks a kind that makes no draw.
        int span;
        // Production a second × (smallest seconds + draw) × (1 + 0.1 × level). The smallest is 10
        // for a production gift and 3 for a box, so a box with draw 26 at level 5 is worth 2.5 ×
        // 29 × 1.5 = 108.75.
        double reward;
    } cases[] = {
        {G::GoldProduct, 0, 0, 80, kProduction * 10},
        {G::GoldProduct, 79, 0, 80, kProduction * 89},
        {G::GoldProduct, 0, 5, 80, kProduction * 10 * 1.5},
        {G::Gift, 0, 0, 27, kProduction * 3},
        {G::Gift, 26, 0, 27, kProduction * 29},
        {G::Gift, 26, 5, 27, kProduction * 29 * 1.5},
        {G::New, 26, 5, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type) + " draw " + std::to_string(c.draw) + " level " +
                     std::to_string(c.researchLevel));
        // The world lives through the whole loop, so the level is set in every row, 0 included;
        // otherwise the 5 of one row would raise the next.
        world(1).ResearchWorldManager->GetResearchInfo(UpgradeType::GifAddRatio)->LevelInfo->SetLevel(c.researchLevel);
        spans.clear();
        FixedDraw(c.draw);
        const GiftInfo gift(c.type);
        EXPECT_NEAR(gift.Reward, c.reward, 1e-6);
        EXPECT_EQ(spans, c.span ? std::vector<int>{c.span} : std::vector<int>{});
    }
}

TEST_F(GiftMgrTest, TheResearchCountedIsTheCurrentWorlds) {
    world(2).ResearchWorldManager->GetResearchInfo(UpgradeType::GifAddRatio)->LevelInfo->SetLevel(5);
    FixedDraw(0);
    EXPECT_NEAR(GiftInfo(G::Gift).Reward, kProduction * 3, 1e-6);
    worlds().ChangeCurrentWorldInfo(&world(2));
    // Only the ratio follows the current world. The producing factory is in world 1, yet the base
    // stays 2.5 × 3 = 7.5 after the switch and is raised to 11.25.
    EXPECT_NEAR(GiftInfo(G::Gift).Reward, kProduction * 3 * 1.5, 1e-6);
}

TEST_F(GiftMgrTest, AGiftKeepsTheValueItWasMadeWith) {
    FixedDraw(0);
    gifts().CreateGoldGift();
    factory(1, 2).UnlockFactory(true);
    // Without a real rise in production the two rewards would be equal and the test would prove
    // nothing.
    ASSERT_GT(worlds().ProduceSpeedSec(), kProduction);
    gifts().CreateGoldGift();
    ASSERT_EQ(gifts().giftList.size(), 2u);
    EXPECT_NEAR(gifts().giftList[0]->Reward, kProduction * 10, 1e-6);
    EXPECT_NEAR(gifts().giftList[1]->Reward, worlds().ProduceSpeedSec() * 10, 1e-6);
}

TEST_F(GiftMgrTest, AnUnknownTypeIsWorthNothingAndSaysSo) {
    // None has a name to print; 7 is no named value and is reported as its number.
    const struct {
        G type;
        const char* message;
    } cases[] = {{G::None, "not find type:None"}, {static_cast<G>(7), "not find type:7"}};
    for (const auto& c : cases) {
        log->Clear();
        EXPECT_EQ(GiftInfo(c.type).Reward, 0);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.message)) << c.message;
    }
}

TEST_F(GiftMgrTest, RemovingAGiftTakesThatOneAndAsksForARefresh) {
    FixedDraw(0);
    gifts().CreateGift();
    gifts().CreateGoldGift();
    gifts().CreateGift();
    ASSERT_EQ(refreshes, 3);
    // A shared copy keeps the gift alive after the list drops it, so its pointer can be passed in
    // a second time and its type still be read.
    const std::shared_ptr<GiftInfo> middle = gifts().giftList[1];
    EXPECT_TRUE(gifts().RemoveGift(middle.get()));
    EXPECT_EQ(Types(), (std::vector<G>{G::Gift, G::Gift}));
    EXPECT_EQ(refreshes, 4);
    EXPECT_FALSE(gifts().RemoveGift(middle.get()));  // already gone: the list stays
    EXPECT_EQ(gifts().giftList.size(), 2u);
    EXPECT_EQ(middle->Type, G::GoldProduct);  // whoever holds the gift still has it
}

TEST_F(GiftMgrTest, EveryStartBeginsWithAnEmptyPileAndAGiftBoxFirst) {
    FixedDraw(150);
    gifts().CreateGift();
    gifts().CreateGift();
    ASSERT_EQ(Types(), (std::vector<G>{G::Gift, G::New}));
    gifts().Init(&giftInterface);
    EXPECT_TRUE(gifts().giftList.empty());
    EXPECT_TRUE(gifts().isFirstGift);
    // The draw of 150 would make a New, so the box shows that Init restored the first-gift rule.
    gifts().CreateGift();
    EXPECT_EQ(Types(), std::vector<G>{G::Gift});
}

// Built on the plain game fixture because GiftTest calls Init in its constructor, the very step
// these tests leave out or vary.
class GiftMgrWithoutInitTest : public test::GameTest {};

TEST_F(GiftMgrWithoutInitTest, AFrameBeforeInitIsReportedOnceAndMakesNothing) {
    for (int i = 0; i < 3; ++i) {
        engine->Step(200);
        GiftMgr::Instance().OnUpdate();
    }
    EXPECT_TRUE(GiftMgr::Instance().giftList.empty());
    EXPECT_EQ(log->Count("OnUpdate before Init"), 1u);
}

TEST_F(GiftMgrWithoutInitTest, WithoutAnInterfaceTheTimersNeverStart) {
    GiftMgr::Instance().Init(nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "without a gift interface"));
    // Lets a frame of 100 seconds pass whole; ten of them make 1000 seconds, more than eight
    // random periods.
    engine->time().maximumDeltaTime = 100;
    for (int i = 0; i < 10; ++i) {
        engine->Step(100);
        GiftMgr::Instance().OnUpdate();
    }
    EXPECT_TRUE(GiftMgr::Instance().giftList.empty());
    EXPECT_EQ(GiftMgr::Instance().randomLoopTime->TimeType, TimeType::Init);
}

}  // namespace
}  // namespace game
