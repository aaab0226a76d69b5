/*
 * Exercises the world manager on the fixture's small tables: summed production, battle type
 * events, flyer durations and the tutorial gates. Each test calls StartWorlds first, because it
 * fills the purse and then initialises the worlds, the CEO manager and the research that the
 * queries depend on. The tests then change factories, worlds, research levels or the purse, and
 * read the result back through worlds(). Fakes for the tutorial and the task chains are plugged in
 * by pointer where a test has to steer them.
 */
#include <string>
#include <vector>

#include "game/economy/WorldFakes.h"
#include "game/economy/WorldTest.h"

namespace game {
namespace {

using test::FakeGuide;
using test::FakeTaskChains;

class WorldManagerTest : public test::WorldTest {};

TEST_F(WorldManagerTest, ProductionIsTheSumOfTheUnlockedWorlds) {
    StartWorlds();
    EXPECT_EQ(worlds().ProduceSpeedSec(), 0);  // nothing unlocked yet
    ASSERT_TRUE(factory(1, 1).UnlockFactory(false));
    EXPECT_DOUBLE_EQ(worlds().ProduceSpeedSec(), 2.5);
    ASSERT_TRUE(world(2).UnlockWorld(true));  // opens factory 11: 1e11 per 4 s
    // World 2 adds 1e11 / 4 = 2.5e10 a second to the 2.5 of world 1's first factory.
    EXPECT_DOUBLE_EQ(worlds().ProduceSpeedSec(), 2.5 + 2.5e10);
    // Callers that hold just the interface must get the same total as callers of the manager
    // itself.
    IProduceTimeInterface& production = worlds();
    EXPECT_DOUBLE_EQ(production.ProduceSpeedSec(), 2.5 + 2.5e10);
}

TEST_F(WorldManagerTest, TheBattleTypeChangeIsAnnouncedOnlyWhenItChanges) {
    StartWorlds();
    int shown = 0;
    EventManager::Instance().RegisterEvent(EventEnum::ShowBattleType, MakeHandler(this, [&shown] { ++shown; }));
    EXPECT_EQ(worlds().CurrentBattleType, BattleType::Factory);
    worlds().ChangeCurrentBattleType(BattleType::Factory);
    EXPECT_EQ(shown, 0);
    worlds().ChangeCurrentBattleType(BattleType::Farm);
    EXPECT_EQ(worlds().CurrentBattleType, BattleType::Farm);
    // Asking for Farm again is no change, so of the last three calls two raise the event: to Farm
    // and back to Factory.
    worlds().ChangeCurrentBattleType(BattleType::Farm);
    worlds().ChangeCurrentBattleType(BattleType::Factory);
    EXPECT_EQ(shown, 2);
}

TEST_F(WorldManagerTest, TheFlyingRewardsLastByTheirResearch) {
    StartWorlds();
    // Coin starts from 90 s and grows by 0.1 per FreeGold level, so level 3 gives 90 * 1.3 = 117.
    // Speed starts from 60 s and grows by a whole base per SpeedTime level, so level 2 gives 60 *
    // 3 = 180. Boost stays at 60 whatever the levels, and the remaining types last 0.
    const struct {
        FlyRewardType type;
        int freeGold, speedTime;
        float seconds;
    } cases[] = {
        {FlyRewardType::Coin, 0, 0, 90},   {FlyRewardType::Coin, 3, 0, 117}, {FlyRewardType::Speed, 0, 0, 60},
        {FlyRewardType::Speed, 0, 2, 180}, {FlyRewardType::Boost, 3, 2, 60}, {FlyRewardType::AutoCollect, 3, 2, 0},
        {FlyRewardType::None, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type) + " " + std::to_string(c.freeGold) + "/" + std::to_string(c.speedTime));
        // Both levels are written for every case, zero included, so no level carries over from the
        // case before.
        for (const auto& r : ResearchManager::Instance().researchList) {
            if (r->ResearchType == UpgradeType::FreeGold) r->LevelInfo->SetLevel(c.freeGold);    // 0.1 a level
            if (r->ResearchType == UpgradeType::SpeedTime) r->LevelInfo->SetLevel(c.speedTime);  // 1 a level
        }
        EXPECT_NEAR(worlds().GetFlyBuffTime(c.type), c.seconds, 1e-4);
    }
}

TEST_F(WorldManagerTest, GiftsAndFlyersWaitUntilTheTutorialIsPastTheSpin) {
    StartWorlds();
    EXPECT_FALSE(worlds().IsCanGiftStart());  // no tutorial: none of its steps is passed
    EXPECT_FALSE(worlds().IsFlyStart());
    FakeGuide guide;
    worlds().SetGuide(&guide);
    // The gate opens strictly after OpenSpin: standing on that step is still too early, and
    // OpenUpgrade is the first step that lets gifts and flyers start.
    const struct {
        GuideType step;
        bool start;
    } cases[] = {{GuideType::None, false},       {GuideType::UnlockFactory, false},  {GuideType::OpenSpin, false},
                 {GuideType::OpenUpgrade, true}, {GuideType::OpenAchievement, true}, {GuideType::End, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.step));
        guide.step = c.step;
        EXPECT_EQ(worlds().CurrentGuideType(), c.step);
        EXPECT_EQ(worlds().IsCanGiftStart(), c.start);
        EXPECT_EQ(worlds().IsFlyStart(), c.start);
    }
}

TEST_F(WorldManagerTest, TheTutorialStepsCompleteByTheFirstFactorysProgress) {
    StartWorlds();
    FakeTaskChains tasks;
    worlds().SetTaskInterface(&tasks);
    using G = GuideType;
    const G steps[] = {G::None,      G::UnlockFactory, G::BtnUnlockFactory, G::TouchLevelUpFactory, G::LevelUpFactory,
                       G::TouchTask, G::CompleteTask,  G::OpenSpin,         G::OpenUpgrade,         G::End};
    // Collects the finished steps in the order of the list above, so the comparisons below also
    // fail on a step that completes too early.
    auto completed = [&] {
        std::vector<G> done;
        for (G step : steps)
            if (worlds().CheckGuideComplete(step)) done.push_back(step);
        return done;
    };
    // Even None does not count as complete on a fresh save.
    EXPECT_EQ(completed(), std::vector<G>{});
    ASSERT_TRUE(factory(1, 1).UnlockFactory(false));
    EXPECT_EQ(completed(), (std::vector<G>{G::UnlockFactory, G::BtnUnlockFactory}));
    // Unlocking finished the two unlock steps; one level-up of the same factory finishes the two
    // level-up steps together.
    ASSERT_TRUE(factory(1, 1).LevelUpValue(true));
    EXPECT_EQ(completed(),
              (std::vector<G>{G::UnlockFactory, G::BtnUnlockFactory, G::TouchLevelUpFactory, G::LevelUpFactory}));
    // Moving the task chain's order index to 1 finishes both task steps, while the spin and
    // upgrade steps stay open.
    tasks.orderIndex = 1;
    EXPECT_EQ(completed(), (std::vector<G>{G::UnlockFactory, G::BtnUnlockFactory, G::TouchLevelUpFactory,
                                           G::LevelUpFactory, G::TouchTask, G::CompleteTask}));
    ASSERT_TRUE(world(2).UnlockWorld(true));
    EXPECT_EQ(completed().size(), std::size(steps));  // with world 2 open, every step counts as done
}

TEST_F(WorldManagerTest, WithWorldTwoOpenEveryStepIsCompleteEvenOnAFreshWorldOne) {
    StartWorlds();
    ASSERT_TRUE(world(2).UnlockWorld(true));
    // World 1 has made no progress, so the answers below can come only from world 2 being open.
    EXPECT_FALSE(factory(1, 1).IsUnlock());
    for (int step = 0; step <= 11; ++step)
        EXPECT_TRUE(worlds().CheckGuideComplete(static_cast<GuideType>(step))) << step;
}

TEST_F(WorldManagerTest, TheNextTutorialStepMayBeginWhenWorldOneIsFarEnough) {
    StartWorlds();
    using G = GuideType;
    auto may = [&](G next) { return worlds().IsCanEnterNextGuideType(next); };
    // These four steps may begin with an empty purse and a locked first factory.
    EXPECT_TRUE(may(G::TouchTask));
    EXPECT_TRUE(may(G::CompleteTask));
    EXPECT_TRUE(may(G::UnlockFactory));
    EXPECT_TRUE(may(G::End));
    EXPECT_FALSE(may(G::TouchLevelUpFactory));  // 60 gold for the next speed level, none held
    // One gold short of the price is refused and exactly 60 is accepted, so the comparison
    // includes the price itself.
    InitPurse(59);
    EXPECT_FALSE(may(G::LevelUpFactory));
    InitPurse(60);
    EXPECT_TRUE(may(G::TouchLevelUpFactory));
    EXPECT_TRUE(may(G::LevelUpFactory));
    EXPECT_FALSE(may(G::OpenSpin));
    // State is written directly from here on, which sets exact levels without paying for them. The
    // spin needs the first factory at value level 3, as level 2 is refused.
    factory(1, 1).UnlockInfo->Unlock(true);
    factory(1, 1).ProduceValueLevelInfo->SetLevel(2);
    EXPECT_FALSE(may(G::OpenSpin));
    factory(1, 1).ProduceValueLevelInfo->SetLevel(3);
    EXPECT_TRUE(may(G::OpenSpin));
    EXPECT_FALSE(may(G::OpenUpgrade));
    // Unlocking the second factory is enough for the upgrade step; the store step also wants that
    // factory at value level 2.
    factory(1, 2).UnlockInfo->Unlock(true);
    EXPECT_TRUE(may(G::OpenUpgrade));
    EXPECT_FALSE(may(G::OpenStore));
    factory(1, 2).ProduceValueLevelInfo->SetLevel(2);
    EXPECT_TRUE(may(G::OpenStore));
    EXPECT_FALSE(may(G::OpenAchievement));
    // The achievement step waits for the third factory to be unlocked, with no level set on it.
    factory(1, 3).UnlockInfo->Unlock(true);
    EXPECT_TRUE(may(G::OpenAchievement));
}

TEST_F(WorldManagerTest, TheFrameRunsTheTutorialThenEveryWorldLockedOrNot) {
    // This purse covers world 2 but not world 3, which gives one waiting world and one that stays
    // locked in the same frame.
    StartWorlds(1e14);
    FakeGuide guide;
    std::vector<std::string> order;
    guide.order = &order;
    worlds().SetGuide(&guide);
    ASSERT_TRUE(world(2).UnlockWorld(false));   // world 2 waits 900 s
    EXPECT_FALSE(world(3).UnlockWorld(false));  // world 3 is too dear: stays locked
    // One second past the 900 s wait. Nothing completes until OnUpdate runs, so the single frame
    // below has to do it.
    clock->AdvanceSeconds(901);
    worlds().OnUpdate();
    EXPECT_EQ(order, (std::vector<std::string>{"guide"}));
    EXPECT_TRUE(world(2).IsUnlock());  // a locked world's frame completes its wait
    EXPECT_FALSE(world(3).IsUnlock());
}

}  // namespace
}  // namespace game
