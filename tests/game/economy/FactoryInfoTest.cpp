/*
 * Pins the factory figures of the economy (prices, cycle time, value per cycle, worker counts and
 * gold per second) and the actions that move them, such as unlocks, level-ups and the stage reset.
 * The formula tests mostly read loose factories built on a running number, while tests of payment,
 * events, windows and scenery act on factories from the world's list. Hired buildings, research
 * levels and buffs are shared state that the formulas read when called, so a test can change them
 * between two reads of one object. Time passes when a test advances the manual clock.
 */
#include <memory>
#include <string>
#include <vector>

#include "game/economy/BuffManager.h"
#include "game/economy/ExtraClass.h"
#include "game/economy/WorldFakes.h"
#include "game/economy/WorldTest.h"

namespace game {
namespace {

using test::FakeFactoryWindows;
using test::FakeTaskChains;

// Fixture for the factory tests. StartWorlds() comes before Make() and factory() in each test,
// because both need a world that already exists. In the level-up calls a false argument pays from
// the purse, and the tests pass true where the price should play no part.
class FactoryInfoTest : public test::WorldTest {
protected:
    /// A factory of world `worldID` on running number `id`, outside the world's list.
    std::unique_ptr<FactoryInfo> Make(int id, int sortID = 1, int worldID = 1) {
        // The world is passed by address, so the factory must not outlive it. The price and value
        // tests vary only the running number and keep place 1 of world 1, so Make(11) gives the
        // base figures of world 2's first factory.
        return std::make_unique<FactoryInfo>(
            sortID, id, [] { return true; }, &world(worldID));
    }
    // Writes the building's level directly, without a purchase, and then has CEOMgr refresh its
    // additions so that the factory formulas see the new level. The ASSERT leaves only this helper
    // when the index is unknown; the calling test runs on with the failure recorded.
    void Hire(int index, int level) {
        CEOInfo* building = CEOMgr::Instance().GetInfo(index);
        ASSERT_NE(building, nullptr);
        building->m_lv.SetValue(level);
        CEOMgr::Instance().RefreshAddition();
    }
    // Tests that add buff time call this after StartWorlds() and before the first AddBuffTime().
    void StartBuffs() {
        BuffManager::Instance().Init(&ExtraClass::Instance(), {BuffType::NoAd, BuffType::Speed, BuffType::Boost});
    }
    /// Records Factory_UnlockPlant and Factory_LevelUp as "<event> <key> [<line key>]".
    void RecordFactoryEvents() {
        EventManager& bus = EventManager::Instance();
        // These entries join the money events in the same vector, so a test that wants the factory
        // events alone has to filter by prefix or count one exact string.
        bus.RegisterEvent(EventEnum::Factory_UnlockPlant, MakeHandler(this, [this](FactoryInfo* f) {
                              events.push_back("Factory_UnlockPlant " + f->KeyPrefix());
                          }));
        // Both lines of a factory raise the same event; the save key of the line passed along is
        // what tells value from speed.
        bus.RegisterEvent(EventEnum::Factory_LevelUp, MakeHandler(this, [this](FactoryInfo* f, LevelInfo* line) {
                              events.push_back("Factory_LevelUp " + line->levelData.saveKey());
                          }));
    }
};

// World 2's second factory has running number 12, because the ten factories of world 1 are counted
// first. The save keys are spelled out in full: a changed key would leave players' saved progress
// unread. A new factory starts at level 1 on both lines and at stage 0, with a single stage to
// gain.
TEST_F(FactoryInfoTest, TheStateObjectsLiveUnderTheRunningNumbersKeys) {
    StartWorlds();
    const FactoryInfo& f = factory(2, 2);
    EXPECT_EQ(f.ID, 12);
    EXPECT_EQ(f.KeyPrefix(), "P84_12_FactoryInfo");
    EXPECT_EQ(f.UnlockInfo->unlockData.saveKey(), "P84_12_FactoryInfo_UnlockInfo");
    EXPECT_EQ(f.UnlockInfo->UnlockProgressData.saveKey(), "P84_12_FactoryInfo_UnlockInfo_UnlockProgress");
    EXPECT_EQ(f.UnlockInfo->endUnlockTime.saveKey(), "P84_12_FactoryInfo_UnlockInfo_endUnlockTime");
    EXPECT_EQ(f.ProduceValueLevelInfo->levelData.saveKey(), "P84_12_FactoryInfo_ProduceValueLevelInfo");
    EXPECT_EQ(f.ProduceSpeedLevelInfo->levelData.saveKey(), "P84_12_FactoryInfo_ProduceSpeedLevelInfo");
    EXPECT_EQ(f.StageLevelInfo->levelData.saveKey(), "P84_12_FactoryInfo_StageLevelInfo");
    EXPECT_EQ(f.ValueLevel(), 1);
    EXPECT_EQ(f.SpeedLevel(), 1);
    EXPECT_EQ(f.StageLevel(), 0);
    EXPECT_EQ(f.ProduceValueLevelInfo->MaxLevel, 25);
    EXPECT_EQ(f.StageLevelInfo->MaxLevel, 1);
    EXPECT_EQ(f.StageLevelInfo->GetLevelUpCost(), 0);
}

TEST_F(FactoryInfoTest, TheUnlockPriceFollowsTheRunningNumber) {
    StartWorlds();
    const struct {
        int id;
        double cost;
    } cases[] = {{1, 0}, {2, 8000}, {3, 140000}, {10, 5.6e12}, {11, 6.2e13}, {31, WorldInfo::GetAllUnlockCost(31)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Compares the ratio to the expected price, since an absolute tolerance means little
        // between 8000 and 6.2e13. A price of 0 cannot be a divisor, so that row divides by 1 and
        // expects 0 instead of 1.
        EXPECT_NEAR(Make(c.id)->GetUnlockCost() / (c.cost == 0 ? 1 : c.cost), c.cost == 0 ? 0 : 1, 1e-12);
    }
    // The first factory of world 1 opens for nothing, the second for 8000.
    InitPurse(8000);
    ASSERT_TRUE(factory(1, 1).UnlockFactory(false));
    EXPECT_EQ(purse().Gold(), 8000);
    ASSERT_TRUE(factory(1, 2).UnlockFactory(false));
    EXPECT_EQ(purse().Gold(), 0);
}

// The price is a base per running number times the current level: 60 x 10 = 600 for factory 1 at
// level 10, and 18000 x 6 = 108000 for factory 3 at level 6. The value and speed lines cost the
// same.
TEST_F(FactoryInfoTest, TheLevelUpPriceGrowsWithLevelAndRunningNumber) {
    StartWorlds();
    const struct {
        int id;
        int level;
        double cost;
    } cases[] = {{1, 1, 60}, {1, 10, 600}, {1, 24, 1440}, {2, 1, 1200}, {3, 6, 108000}, {10, 2, 1.2e12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + "/" + std::to_string(c.level));
        auto f = Make(c.id);
        EXPECT_NEAR(f->GetProduceValueLevelUpCost(c.level), c.cost, c.cost * 1e-12);
        EXPECT_NEAR(f->GetProduceSpeedLevelUpCost(c.level), c.cost, c.cost * 1e-12);
    }
}

// Just one of the two discounts applies to a level. With both buildings hired, level 5 costs 300 x
// 0.95 = 285 and level 6 costs 360 x 0.9 = 324, so the band edge lies between 5 and 6.
TEST_F(FactoryInfoTest, TheFarmBuildingsDiscountTheLevelUpsByTheirLevelBand) {
    StartWorlds();
    Hire(100, 1);  // UpgradePrice1 -0.05: levels 1 to 5
    Hire(300, 2);  // UpgradePrice2 -0.05 x 2: levels 6 and above
    const struct {
        int level;
        double cost;
    } cases[] = {{1, 60 * 0.95}, {5, 300 * 0.95}, {6, 360 * 0.9}, {24, 1440 * 0.9}};
    auto f = Make(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_NEAR(f->GetProduceValueLevelUpCost(c.level), c.cost, c.cost * 1e-7);  // additions are floats
    }
}

// Level 25 is the last one in the table. Levels 0 and 26 check both ends: each falls back to the
// slow 10 seconds, which also keeps the divisor of the production rate above zero.
TEST_F(FactoryInfoTest, TheCycleTimeFollowsTheSpeedTable) {
    StartWorlds();
    const struct {
        int level;
        float seconds;
    } cases[] = {{1, 4.0f},  {2, 3.9f},  {5, 3.5f},   {10, 2.9f}, {15, 2.3f},
                 {24, 1.3f}, {25, 1.0f}, {26, 10.0f}, {0, 10.0f}};  // beyond the table: 10 seconds
    auto f = Make(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(f->GetWorkerSpeed(c.level), c.seconds);
    }
}

TEST_F(FactoryInfoTest, ResearchAndTheSpeedBuffShortenTheCycle) {
    StartWorlds();
    StartBuffs();
    world(1).ResearchWorldManager->GetResearchInfo(UpgradeType::AnimationSpeed)->LevelInfo->SetLevel(4);  // +0.2
    auto f = Make(1);
    EXPECT_FLOAT_EQ(f->GetWorkerSpeed(1), 4.0f / 1.2f);
    BuffManager::Instance().AddBuffTime(BuffType::Speed, 60);
    EXPECT_FLOAT_EQ(f->GetWorkerSpeed(1), 4.0f / 1.2f / 2.0f);
    EXPECT_FLOAT_EQ(f->GetWorkerSpeed(25), 1.0f / 1.2f / 2.0f);
    clock->AdvanceSeconds(61);
    EXPECT_FLOAT_EQ(f->GetWorkerSpeed(1), 4.0f / 1.2f);
}

// The base value is 10 to the power of the running number, and each level after the first adds
// 45.5 % of that base. Factory 3 at level 10 gives 1000 x (1 + 0.455 x 9) = 5095.
TEST_F(FactoryInfoTest, TheValuePerCycleGrowsByTheValueLevel) {
    StartWorlds();
    const struct {
        int id;
        int level;
        double value;
    } cases[] = {{1, 1, 10}, {1, 2, 14.55}, {1, 25, 119.2}, {2, 1, 100}, {3, 10, 5095}, {11, 1, 1e11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + "/" + std::to_string(c.level));
        EXPECT_NEAR(Make(c.id)->GetWorkOneValue(c.level), c.value, c.value * 1e-12);
    }
}

TEST_F(FactoryInfoTest, TheValueBracketAddsStageAchievementsAndResearch) {
    // The achievement factory is installed before StartWorlds(), and the ratio check right after
    // it shows that world 1 took its figure from here.
    worlds().SetAchievementFactory(
        [](int worldID) { return std::make_unique<test::FixedAchievementRatio>(worldID == 1 ? 1.5f : 0.0f); });
    StartWorlds();
    EXPECT_FLOAT_EQ(world(1).GetAchievementRatio(), 1.5f);
    auto f = Make(1);
    EXPECT_NEAR(f->GetWorkOneValue(1), 10 * 2.5, 1e-9);                                                 // 1 + 1.5
    world(1).ResearchWorldManager->GetResearchInfo(UpgradeType::ProductPrize)->LevelInfo->SetLevel(3);  // +0.15
    EXPECT_NEAR(f->GetWorkOneValue(1), 10 * 2.65, 1e-5);
    // The bonuses are summed in one bracket and not multiplied with each other: 1 + 1.5 + 0.15 + 1
    // = 3.65. The stage has a price of 0, so the paid form of the reset needs no gold.
    ASSERT_TRUE(f->ResetFactory(false));  // stage 1: +1
    EXPECT_NEAR(f->GetWorkOneValue(1), 10 * 3.65, 1e-5);
    EXPECT_NEAR(f->GetWorkOneValue(25), 119.2 * 3.65, 1e-4);
    // World 2 has no achievements collected and no research.
    EXPECT_NEAR(factory(2, 1).GetWorkOneValue(1), 1e11, 1);
}

// Profits of different buildings add up before they touch the value: 10 x (1 + 0.1 + 0.2) = 13,
// where multiplying them one after the other would give 13.2.
TEST_F(FactoryInfoTest, TheFarmBuildingsProfitsRaiseTheValue) {
    StartWorlds();
    Hire(100, 1);  // Profits 0.1
    EXPECT_NEAR(Make(1)->GetWorkOneValue(1), 11, 1e-6);
    Hire(400, 2);  // Profits 0.1 x 2 more
    EXPECT_NEAR(Make(1)->GetWorkOneValue(1), 13, 1e-6);
}

// The first worker stands at level 1 and, with two or more benches, the last joins at level 25.
// Those between match 25 x i / (benches - 1) rounded down: for four benches 8.33 becomes 8 and
// 16.67 becomes 16. No benches give an empty list.
TEST_F(FactoryInfoTest, WorkersJoinAtTheLevelsOfTheirBenches) {
    StartWorlds();
    const struct {
        int benches;
        std::vector<int> levels;
    } lists[] = {{4, {1, 8, 16, 25}}, {3, {1, 12, 25}}, {2, {1, 25}}, {1, {1}}, {5, {1, 6, 12, 18, 25}}, {0, {}}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.benches);
        EXPECT_EQ(FactoryInfo::MakeWorkerAddList(l.benches, 25), l.levels);
    }
    FactoryInfo& f = factory(1, 1);
    EXPECT_EQ(f.worksAddList, (std::vector<int>{1, 8, 16, 25}));  // until the scenery says otherwise
    const struct {
        int level;
        int workers;
    } fourBenches[] = {{1, 1}, {7, 1}, {8, 2}, {15, 2}, {16, 3}, {24, 3}, {25, 4}};
    for (const auto& c : fourBenches) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(f.GetWorkerCountByLevel(c.level), c.workers);
    }
    // Replacing the list changes the head count at once, and the gold per cycle with it: at level
    // 12 two workers each bring 10 x (1 + 0.455 x 11) = 60.05, together 120.1.
    f.SetWorkerAddList({1, 12, 25});
    EXPECT_EQ(f.GetWorkerCountByLevel(11), 1);
    EXPECT_EQ(f.GetWorkerCountByLevel(12), 2);
    EXPECT_NEAR(f.GetFactoryWorkOneGold(12), 10 * (1 + 0.455 * 11) * 2, 1e-9);
}

// At value level 8 two workers bring 41.85 each, so 83.7 gold per cycle; speed level 10 has a
// cycle of 2.9 seconds, which makes about 28.86 per second. The tolerance is relative and wide
// enough for a cycle time held as a float.
TEST_F(FactoryInfoTest, ProductionPerSecondIsValueTimesWorkersOverTheCycle) {
    StartWorlds();
    FactoryInfo& f = factory(1, 1);
    EXPECT_EQ(f.ProduceSpeedSec(), 0);  // locked
    ASSERT_TRUE(f.UnlockFactory(false));
    const struct {
        int value;
        int speed;
        double perSecond;
    } cases[] = {
        {1, 1, 2.5}, {8, 1, 10 * (1 + 0.455 * 7) * 2 / 4.0}, {8, 10, 10 * (1 + 0.455 * 7) * 2 / 2.9}, {25, 25, 476.8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + "/" + std::to_string(c.speed));
        f.ProduceValueLevelInfo->SetLevel(c.value);
        f.ProduceSpeedLevelInfo->SetLevel(c.speed);
        EXPECT_NEAR(f.ProduceSpeedSec(), c.perSecond, c.perSecond * 1e-6);
    }
}

TEST_F(FactoryInfoTest, BoostDoublesTheValueSpeedHalvesTheCycleAndProductionShowsBoth) {
    StartWorlds();
    StartBuffs();
    FactoryInfo& f = factory(1, 1);
    ASSERT_TRUE(f.UnlockFactory(false));
    EXPECT_DOUBLE_EQ(f.ProduceSpeedSec(), 2.5);
    BuffManager::Instance().AddBuffTime(BuffType::Boost, 60);
    EXPECT_DOUBLE_EQ(f.GetWorkOneValue(1), 20);
    EXPECT_DOUBLE_EQ(f.ProduceSpeedSec(), 5);
    BuffManager::Instance().AddBuffTime(BuffType::Speed, 30);
    EXPECT_FLOAT_EQ(f.GetWorkerSpeed(1), 2.0f);
    EXPECT_DOUBLE_EQ(f.ProduceSpeedSec(), 10);
    EXPECT_DOUBLE_EQ(worlds().ProduceSpeedSec(), 10);
    clock->AdvanceSeconds(31);  // Speed ran out, Boost runs on
    EXPECT_DOUBLE_EQ(f.ProduceSpeedSec(), 5);
    clock->AdvanceSeconds(30);
    EXPECT_DOUBLE_EQ(f.ProduceSpeedSec(), 2.5);
}

// The unlock is free and each first level-up costs 60, so 200 gold leaves 80. The next value level
// costs 120; the refusal must take nothing and raise no event, which the exact list of three
// events checks.
TEST_F(FactoryInfoTest, LevelUpsChargeTheirPriceAndTellWhichLineMoved) {
    StartWorlds(200);
    RecordFactoryEvents();
    FactoryInfo& f = factory(1, 1);
    ASSERT_TRUE(f.UnlockFactory(false));
    ASSERT_TRUE(f.LevelUpValue(false));
    ASSERT_TRUE(f.LevelUpSpeed(false));
    EXPECT_EQ(purse().Gold(), 80);
    EXPECT_EQ(f.ValueLevel(), 2);
    EXPECT_EQ(f.SpeedLevel(), 2);
    EXPECT_FALSE(f.LevelUpValue(false));  // 120 > 80
    EXPECT_EQ(purse().Gold(), 80);
    const std::vector<std::string> factoryEvents(events.begin(), events.end());
    std::vector<std::string> seen;
    for (const auto& e : factoryEvents)
        if (e.rfind("Factory_", 0) == 0) seen.push_back(e);
    EXPECT_EQ(seen, (std::vector<std::string>{"Factory_UnlockPlant P84_1_FactoryInfo",
                                              "Factory_LevelUp P84_1_FactoryInfo_ProduceValueLevelInfo",
                                              "Factory_LevelUp P84_1_FactoryInfo_ProduceSpeedLevelInfo"}));
}

// GM_LevelMax fills both lines without charging, so the purse still holds the full 1e9. At the
// maximum a free level-up is refused as well as a paid one, with a warning in the log.
TEST_F(FactoryInfoTest, NoLevelUpBeyondTwentyFive) {
    StartWorlds(1e9);
    FactoryInfo& f = factory(1, 1);
    ASSERT_TRUE(f.UnlockFactory(false));
    f.GM_LevelMax();
    EXPECT_EQ(f.ValueLevel(), 25);
    EXPECT_EQ(f.SpeedLevel(), 25);
    EXPECT_FALSE(f.LevelUpValue(true));
    EXPECT_FALSE(f.LevelUpSpeed(false));
    EXPECT_EQ(f.ValueLevel(), 25);
    EXPECT_EQ(purse().Gold(), 1e9);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "level is Max"));
}

TEST_F(FactoryInfoTest, TheFifteenthValueLevelOfTheFirstFactoryOffersSupportOnlyBeforeItsStageReset) {
    StartWorlds();
    FakeFactoryWindows windows;
    worlds().SetFactoryWindowInterface(&windows);
    FactoryInfo& first = factory(1, 1);
    ASSERT_TRUE(first.UnlockFactory(false));
    // The unlock has already shown its own window, so the list is emptied to leave only the
    // support offer to be counted.
    windows.shown.clear();
    first.ProduceValueLevelInfo->SetLevel(13);
    ASSERT_TRUE(first.LevelUpValue(true));  // 14
    EXPECT_TRUE(windows.shown.empty());
    ASSERT_TRUE(first.LevelUpValue(true));  // 15
    EXPECT_EQ(windows.shown, (std::vector<std::string>{"UISupport P84_1_FactoryInfo"}));
    ASSERT_TRUE(first.LevelUpValue(true));  // 16
    EXPECT_EQ(windows.shown.size(), 1u);

    // The reset puts the value line back to 1, so level 15 is reached a second time here. With the
    // stage at 1 the offer stays away, and the count remains 1.
    ASSERT_TRUE(first.ResetFactory(false));
    first.ProduceValueLevelInfo->SetLevel(14);
    ASSERT_TRUE(first.LevelUpValue(true));
    EXPECT_EQ(windows.shown.size(), 1u);

    // Another factory's 15th level offers nothing.
    FactoryInfo& second = factory(1, 2);
    second.UnlockInfo->Unlock(true);
    windows.shown.clear();
    second.ProduceValueLevelInfo->SetLevel(14);
    ASSERT_TRUE(second.LevelUpValue(true));
    EXPECT_TRUE(windows.shown.empty());
}

// The reset raises the stage from 0 to 1, its maximum, and gives up the levels of both lines. A
// second reset is refused even with the free argument, and it must leave the value level at 5.
TEST_F(FactoryInfoTest, TheStageResetHappensOnceAndBringsBothLinesBack) {
    StartWorlds();
    FactoryInfo& f = factory(1, 1);
    ASSERT_TRUE(f.UnlockFactory(false));
    f.ProduceValueLevelInfo->SetLevel(20);
    f.ProduceSpeedLevelInfo->SetLevel(12);
    ASSERT_TRUE(f.ResetFactory(false));
    EXPECT_EQ(f.StageLevel(), 1);
    EXPECT_EQ(f.ValueLevel(), 1);
    EXPECT_EQ(f.SpeedLevel(), 1);
    f.ProduceValueLevelInfo->SetLevel(5);
    EXPECT_FALSE(f.ResetFactory(true));
    EXPECT_EQ(f.StageLevel(), 1);
    EXPECT_EQ(f.ValueLevel(), 5);
}

// The wait is a base time cut by the buildings' share: 300 x 0.9 = 270 seconds in world 1, 1800 x
// 0.8 = 1440 in world 2. The cuts are separate, so hiring for world 1 leaves world 2 at 1800.
TEST_F(FactoryInfoTest, OnlyTheSixthFactoryWaitsAndTheBuildingsShortenIt) {
    StartWorlds();
    EXPECT_FLOAT_EQ(factory(1, 6).GetUnlockTime(), 300);
    EXPECT_FLOAT_EQ(factory(2, 6).GetUnlockTime(), 1800);
    EXPECT_FLOAT_EQ(factory(3, 6).GetUnlockTime(), 1800);
    for (int s : {1, 5, 7, 10}) EXPECT_FLOAT_EQ(factory(1, s).GetUnlockTime(), 0) << s;
    Hire(300, 1);  // FactorTime -0.1: world 1
    EXPECT_FLOAT_EQ(factory(1, 6).GetUnlockTime(), 270);
    EXPECT_FLOAT_EQ(factory(2, 6).GetUnlockTime(), 1800);
    Hire(400, 2);  // FloorTime -0.2: the other worlds
    EXPECT_FLOAT_EQ(factory(2, 6).GetUnlockTime(), 1440);
}

TEST_F(FactoryInfoTest, TheSixthFactoryOpensWhenItsWaitHasPassed) {
    StartWorlds(1e9);
    RecordFactoryEvents();
    FakeTaskChains tasks;
    FakeFactoryWindows windows;
    worlds().SetTaskInterface(&tasks);
    worlds().SetFactoryWindowInterface(&windows);
    FactoryInfo& sixth = factory(1, 6);
    // Payment and Factory_UnlockPlant come at the start of the wait, while IsUnlock() is still
    // false. The task count and the celebration window belong to the completion and must not
    // appear before it.
    ASSERT_TRUE(sixth.UnlockFactory(false));
    EXPECT_DOUBLE_EQ(purse().Gold(), 1e9 - 3.2e8);
    EXPECT_FALSE(sixth.IsUnlock());
    EXPECT_EQ(std::count(events.begin(), events.end(), "Factory_UnlockPlant P84_6_FactoryInfo"), 1);
    clock->AdvanceSeconds(299);
    worlds().OnUpdate();
    EXPECT_FALSE(sixth.IsUnlock());
    EXPECT_EQ(tasks.factoryProgress, 0);
    // The clock now stands at 301 seconds, one past the wait of 300, as the check before stood one
    // short of it.
    clock->AdvanceSeconds(2);
    worlds().OnUpdate();
    EXPECT_TRUE(sixth.IsUnlock());
    EXPECT_EQ(tasks.factoryProgress, 1);
    EXPECT_EQ(windows.shown, (std::vector<std::string>{"UIUnlockShow P84_6_FactoryInfo"}));
}

TEST_F(FactoryInfoTest, ACompletedUnlockCountsForTheChainRefreshesTheSceneryAndCelebrates) {
    StartWorlds();
    FakeTaskChains tasks;
    FakeFactoryWindows windows;
    worlds().SetTaskInterface(&tasks);
    worlds().SetFactoryWindowInterface(&windows);
    engine::Node* node = engine::Node::Create("Factory_1");
    auto* view = node->AddComponent<test::FakeFactoryView>();
    view->factoryID = 1;
    factory(1, 1).LoadComponent(node);
    ASSERT_TRUE(factory(1, 1).UnlockFactory(false));
    EXPECT_EQ(tasks.factoryProgress, 1);
    EXPECT_EQ(windows.shown, (std::vector<std::string>{"UIUnlockShow P84_1_FactoryInfo"}));
    EXPECT_EQ(view->calls, (std::vector<std::string>{"LoadData", "RefreshInfo"}));
    ASSERT_TRUE(factory(1, 1).LevelUpValue(true));
    ASSERT_TRUE(factory(1, 1).LevelUpSpeed(true));
    factory(1, 1).GM_LevelMax();
    // The scenery hears of a jump to the maximum once per line, not once per level: GM_LevelMax
    // goes from 2 to 25 and adds a single call for each line.
    EXPECT_EQ(view->calls,
              (std::vector<std::string>{"LoadData", "RefreshInfo", "ShowValueLevelInfo(false)", "ShowSpeedLevelInfo",
                                        "ShowValueLevelInfo(false)", "ShowSpeedLevelInfo"}));
    // Without the window manager the celebration is only logged.
    worlds().SetFactoryWindowInterface(nullptr);
    log->Clear();
    factory(1, 2).UnlockInfo->Unlock(true);
    EXPECT_TRUE(log->Contains("UIUnlockShow P84_2_FactoryInfo"));
}

TEST_F(FactoryInfoTest, ASavedLevelOutsideTheLinesIsReportedAndProductionStaysFinite) {
    // The saved values are written before StartWorlds() so that the factory loads them. Speed
    // level 0 is reported but not raised to 1: the cycle reads 10 seconds, where level 1 would
    // give 4.
    store().SetInt("P84_1_FactoryInfo_ProduceSpeedLevelInfo", 0);
    store().SetInt("P84_1_FactoryInfo_UnlockInfo", 1);
    StartWorlds();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "saved level 0 of P84_1_FactoryInfo_ProduceSpeedLevelInfo"));
    EXPECT_FLOAT_EQ(factory(1, 1).GetWorkerSpeed(factory(1, 1).SpeedLevel()), 10.0f);
    EXPECT_DOUBLE_EQ(factory(1, 1).ProduceSpeedSec(), 1.0);  // 10 gold every 10 seconds
}

}  // namespace
}  // namespace game
