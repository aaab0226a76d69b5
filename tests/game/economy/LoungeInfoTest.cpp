/*
 * Checks the lounges of a world: their save keys, prices, rest times and pay, and what unlocking,
 * levelling and a world reset do to them. StartWorlds sets up the worlds, with a given amount of
 * gold where a test spends it, and lounge picks one by world and type. A lounge has an unlock and
 * three level lines, for seats, gold and time, each with its own saved level and price. Unlocking
 * and levelling charge the purse and send an event, and a bound view is refreshed when the lounge
 * is unlocked or reset.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/economy/WorldFakes.h"
#include "game/economy/WorldTest.h"

namespace game {
namespace {

using Type = LoungeInfo::LoungeType;
using Line = LoungeInfo::LoungeLevelType;

// About 3.1623. Gold and time prices grow by this factor per level, so level 1 carries 10^0.5 and
// level 2 carries 10.
const double kHalfDecade = std::pow(10.0, 0.5);

class LoungeInfoTest : public test::WorldTest {
protected:
    // Writes each lounge event as one line of text into events, so a test can compare content and
    // order at once. The lounge is named by its key prefix, and a level-up also names the line
    // that moved.
    void RecordLoungeEvents() {
        EventManager& bus = EventManager::Instance();
        bus.RegisterEvent(EventEnum::Lounge_Unlock, MakeHandler(this, [this](LoungeInfo* l) {
                              events.push_back("Lounge_Unlock " + l->KeyPrefix());
                          }));
        bus.RegisterEvent(EventEnum::Lounge_LevelUp, MakeHandler(this, [this](LoungeInfo* l, Line line) {
                              events.push_back("Lounge_LevelUp " + l->KeyPrefix() + " " + EnumName(line));
                          }));
    }
};

// Compares by ratio, because prices here run from 180 to beyond 10^36 and no fixed tolerance suits
// both ends. Zero is compared exactly, since it cannot be divided by.
void ExpectPrice(double actual, double expected) {
    if (expected == 0) EXPECT_EQ(actual, 0);
    else EXPECT_NEAR(actual / expected, 1.0, 1e-12) << actual << " vs " << expected;
}

TEST_F(LoungeInfoTest, TheLinesLiveUnderTheRunningNumberAndTypeName) {
    StartWorlds();
    // The number in the key is the lounge's prizeID. Worlds 1 and 3 start with 1 and 3; world 1
    // takes 4 at reset level 2.
    const LoungeInfo& l = lounge(1, Type::Lounge2);
    EXPECT_EQ(l.KeyPrefix(), "P84_1_Lounge2_LoungeInfo");
    EXPECT_EQ(l.UnlockInfo->unlockData.saveKey(), "P84_1_Lounge2_LoungeInfo_Unlock");
    EXPECT_EQ(l.PosLevelInfo->levelData.saveKey(), "P84_1_Lounge2_LoungeInfo_PosLevelInfo");
    EXPECT_EQ(l.GoldLevelInfo->levelData.saveKey(), "P84_1_Lounge2_LoungeInfo_GoldLevelInfo");
    EXPECT_EQ(l.TimeLevelInfo->levelData.saveKey(), "P84_1_Lounge2_LoungeInfo_TimeLevelInfo");
    EXPECT_EQ(l.PosLevelInfo->MaxLevel, 6);
    EXPECT_EQ(l.GoldLevelInfo->MaxLevel, 20);
    EXPECT_EQ(l.TimeLevelInfo->MaxLevel, 20);
    EXPECT_EQ(l.PosLevelInfo->Level(), 0);
    EXPECT_EQ(l.WorldInfo, &world(1));
    EXPECT_EQ(lounge(3, Type::Lounge3).KeyPrefix(), "P84_3_Lounge3_LoungeInfo");
}

TEST_F(LoungeInfoTest, ThePricesOfTheFirstWorldsLoungesFollowTheTable) {
    StartWorlds();
    // The index in each array is the current level, so entry 0 is the price of the first level-up.
    // Seat prices rise a hundredfold per level after the free first one. Level 0 of the time line
    // can have a price of its own: Lounge1 starts at 180, while later levels build on 100, giving
    // 100 + 1000 x 10 = 10100 at level 2.
    const struct {
        Type type;
        double unlock;
        double seats[3];
        double gold[3];
        double time[3];
    } cases[] = {
        {Type::Lounge1,
         16000,
         {0, 50000, 5e6},
         {200, 200 + 1000 * kHalfDecade, 200 + 1000 * 10},
         {180, 100 + 1000 * kHalfDecade, 100 + 1000 * 10}},
        {Type::Lounge2,
         1.4e6,
         {0, 250000, 2.5e7},
         {35000, 35000 + 5000 * kHalfDecade, 35000 + 5000 * 10},
         {30000, 30000 + 5000 * kHalfDecade, 30000 + 5000 * 10}},
        {Type::Lounge3,
         3.2e8,
         {0, 2.5e7, 2.5e9},
         {2e8, 2e8 + 50000 * kHalfDecade, 2e8 + 50000 * 10},
         {1.2e8, 1.2e8 + 50000 * kHalfDecade, 1.2e8 + 50000 * 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        const LoungeInfo& l = lounge(1, c.type);
        ExpectPrice(l.GetUnlockCost(), c.unlock);
        for (int level = 0; level < 3; ++level) {
            SCOPED_TRACE(level);
            ExpectPrice(l.GetPosLevelCost(level), c.seats[level]);
            ExpectPrice(l.GetGoldLevelCost(level), c.gold[level]);
            ExpectPrice(l.GetTimeLevelCost(level), c.time[level]);
        }
    }
    // 200 + 1000 x 3.1623, a check by plain number that does not lean on kHalfDecade.
    EXPECT_NEAR(lounge(1, Type::Lounge1).GetGoldLevelCost(1), 3362.3, 0.05);
}

TEST_F(LoungeInfoTest, EachResetLevelPricesTheLoungesTenToTheThirtyThreeHigher) {
    StartWorlds();
    const double f = 1e33;
    // Built directly with the number of world 1 at reset level 2, so the prices can be read
    // without resetting the world itself.
    LoungeInfo reset(&world(1), WorldInfo::LoungePrizeID(1, 2), Type::Lounge1);
    EXPECT_EQ(reset.prizeID, 4);
    ExpectPrice(reset.GetUnlockCost(), 16000 * f);
    ExpectPrice(reset.GetPosLevelCost(1), 50000 * f);
    ExpectPrice(reset.GetPosLevelCost(0), 0);
    // The first gold and time levels carry no factor.
    ExpectPrice(reset.GetGoldLevelCost(0), 200);
    ExpectPrice(reset.GetTimeLevelCost(0), 180);
    // Only the growing part takes the factor. Were the 200 multiplied too, the price would be
    // 3362.28 x 10^33 instead of 3162.28 x 10^33.
    ExpectPrice(reset.GetGoldLevelCost(1), 200 + 1000 * kHalfDecade * f);
    // World 2's lounges at reset level 1 carry 10^11.
    ExpectPrice(lounge(2, Type::Lounge1).GetUnlockCost(), 16000 * 1e11);
}

TEST_F(LoungeInfoTest, ARestTakesTenSecondsShortenedByItsLevelAndResearch) {
    StartWorlds();
    const LoungeInfo& l = lounge(1, Type::Lounge1);
    // The rest is 10 / (1 + 0.1 x level): level 10 halves it and level 20 leaves a third.
    const struct {
        int level;
        float seconds;
    } cases[] = {{0, 10.0f}, {1, 10.0f / 1.1f}, {10, 5.0f}, {20, 10.0f / 3.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(l.GetTimeValue(c.level), c.seconds);
    }
    EXPECT_NEAR(l.GetTimeValue(20), 3.33, 0.01);
    // Research takes a share off the rest: 10 x (1 - 0.5) = 5 at level 10. At level 20 the share
    // is the whole rest, and the floor of 0.1 seconds holds whatever the lounge's own level.
    auto* research = world(1).ResearchWorldManager->GetResearchInfo(UpgradeType::AnimationSpeed);
    research->LevelInfo->SetLevel(10);  // 0.5
    EXPECT_FLOAT_EQ(l.GetTimeValue(0), 5.0f);
    research->LevelInfo->SetLevel(20);  // 1.0: the rest would vanish
    EXPECT_FLOAT_EQ(l.GetTimeValue(0), 0.1f);
    EXPECT_FLOAT_EQ(l.GetTimeValue(20), 0.1f);
}

TEST_F(LoungeInfoTest, WithResearchOf099RestsNeverDropBelowATenthOfASecond) {
    // The replaced config is written before Restart, so that the worlds started afterwards work
    // with a profit of 0.99 at level 1.
    resources.Write("UpgradeConfig.json", R"({"type": "UpgradeConfig", "records": [
        {"ResearchType": "AnimationSpeed", "MaxLevel": 1, "RateList": [1, 1, 1], "Profit": 0.99, "InitCost": 1, "PrizeCost": "Gold"}]})");
    Restart();
    StartWorlds();
    world(1).ResearchWorldManager->GetResearchInfo(UpgradeType::AnimationSpeed)->LevelInfo->SetLevel(1);
    EXPECT_FLOAT_EQ(world(1).GetResearchAddition(UpgradeType::AnimationSpeed), 0.99f);
    const LoungeInfo& l = lounge(1, Type::Lounge1);
    // Compared with a tolerance because 1 - 0.99 is not exactly 0.01 in float. The two rests below
    // fall under the floor and give 0.1 itself.
    EXPECT_NEAR(l.GetTimeValue(0), 0.1f, 1e-6);  // 10 x 0.01
    EXPECT_FLOAT_EQ(l.GetTimeValue(5), 0.1f);    // 6.67 x 0.01, floored
    EXPECT_FLOAT_EQ(l.GetTimeValue(20), 0.1f);
}

TEST_F(LoungeInfoTest, ARestPaysATenthOfItsGoldLevelsPriceRaisedByTheBonuses) {
    worlds().SetAchievementFactory([](int) { return std::make_unique<test::FixedAchievementRatio>(1.0f); });
    StartWorlds();
    LoungeInfo& l = lounge(1, Type::Lounge1);
    // A tenth of the level 0 price of 200 is 20, doubled by the fixed achievement ratio of 1.
    EXPECT_DOUBLE_EQ(l.GetGold(0), 20 * 2.0);  // achievements: 1 + 1
    EXPECT_NEAR(l.GetGold(1), (200 + 1000 * kHalfDecade) / 10 * 2.0, 1e-9);
    l.GoldLevelInfo->SetLevel(2);
    // -1 asks for the gold line's current level, which was just set to 2.
    EXPECT_NEAR(l.GetGold(-1), l.GetGold(2), 1e-9);
    // Research is added to the achievement ratio, 1 + 1 + 0.1 = 2.1, while the building's profit
    // further down multiplies the sum: 20 x 2.1 x 1.1 = 46.2.
    world(1).ResearchWorldManager->GetResearchInfo(UpgradeType::ProductPrize)->LevelInfo->SetLevel(2);  // +0.1
    EXPECT_NEAR(l.GetGold(0), 20 * 2.1, 1e-5);
    CEOInfo* building = CEOMgr::Instance().GetInfo(100);
    building->m_lv.SetValue(1);
    // The level was written straight into m_lv, so the additions are refreshed before the pay is
    // read again.
    CEOMgr::Instance().RefreshAddition();  // Profits 0.1
    EXPECT_NEAR(l.GetGold(0), 20 * 2.1 * 1.1, 1e-5);
}

TEST_F(LoungeInfoTest, WithoutBonusesTheFirstLoungePaysTwentyAtGoldLevelZero) {
    StartWorlds();
    // Each value is a tenth of that lounge's first gold price: 200, 35000 and 2e8.
    EXPECT_DOUBLE_EQ(lounge(1, Type::Lounge1).GetGold(0), 20);
    EXPECT_DOUBLE_EQ(lounge(1, Type::Lounge2).GetGold(0), 3500);
    EXPECT_DOUBLE_EQ(lounge(1, Type::Lounge3).GetGold(0), 2e7);
}

TEST_F(LoungeInfoTest, UnlockingChargesOnceTellsAndRefreshesTheScenery) {
    StartWorlds(20000);
    RecordLoungeEvents();
    engine::Node* node = engine::Node::Create("Lounges");
    auto* view = node->AddComponent<test::FakeLoungeView>();
    // LoadComponent picks the view by its type, so the type has to be set before the lounge is
    // bound.
    view->type = Type::Lounge1;
    LoungeInfo& l = lounge(1, Type::Lounge1);
    l.LoadComponent(node);
    EXPECT_EQ(l.component, view);
    ASSERT_TRUE(l.UnlockFactory(false));
    // 20000 - 16000. The refused second unlock below leaves this sum untouched.
    EXPECT_EQ(purse().Gold(), 4000);
    EXPECT_TRUE(l.IsUnlock());
    EXPECT_FALSE(l.UnlockFactory(false));
    EXPECT_EQ(purse().Gold(), 4000);
    EXPECT_FALSE(lounge(1, Type::Lounge2).UnlockFactory(false));  // 1.4e6 > 4000
    std::vector<std::string> seen;
    for (const auto& e : events)
        if (e.rfind("Lounge_", 0) == 0) seen.push_back(e);
    // One event only: neither the repeated unlock nor the one that was too dear sends any.
    EXPECT_EQ(seen, (std::vector<std::string>{"Lounge_Unlock P84_1_Lounge1_LoungeInfo"}));
    // The refused repeat adds no further refresh.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"LoadData", "RefreshInfo"}));
}

TEST_F(LoungeInfoTest, EachLineLevelsOnItsOwnPriceAndTellsWhichLineMoved) {
    StartWorlds(1e6);
    RecordLoungeEvents();
    LoungeInfo& l = lounge(1, Type::Lounge1);
    ASSERT_TRUE(l.LevelUpValue(Line::PosCount, false));  // the first seat is free
    EXPECT_EQ(purse().Gold(), 1e6);
    ASSERT_TRUE(l.LevelUpValue(Line::Gold, false));
    EXPECT_EQ(purse().Gold(), 1e6 - 200);
    ASSERT_TRUE(l.LevelUpValue(Line::Time, false));
    EXPECT_EQ(purse().Gold(), 1e6 - 200 - 180);
    ASSERT_TRUE(l.LevelUpValue(Line::PosCount, false));
    // The second seat costs the level 1 price of 50000. The amounts are whole numbers that a
    // double holds exactly, so plain equality works.
    EXPECT_EQ(purse().Gold(), 1e6 - 200 - 180 - 50000);
    EXPECT_EQ(l.PosLevelInfo->Level(), 2);
    EXPECT_EQ(l.GoldLevelInfo->Level(), 1);
    EXPECT_EQ(l.TimeLevelInfo->Level(), 1);
    std::vector<std::string> seen;
    for (const auto& e : events)
        if (e.rfind("Lounge_", 0) == 0) seen.push_back(e);
    EXPECT_EQ(seen,
              (std::vector<std::string>{
                  "Lounge_LevelUp P84_1_Lounge1_LoungeInfo PosCount", "Lounge_LevelUp P84_1_Lounge1_LoungeInfo Gold",
                  "Lounge_LevelUp P84_1_Lounge1_LoungeInfo Time", "Lounge_LevelUp P84_1_Lounge1_LoungeInfo PosCount"}));
}

TEST_F(LoungeInfoTest, AnUnknownLineIsNamedAndTheSeatLineLevels) {
    StartWorlds();
    LoungeInfo& l = lounge(1, Type::Lounge1);
    // 7 matches none of the lines. The call still succeeds, but it levels seats after logging the
    // error, so the returned value does not reveal a wrong line.
    ASSERT_TRUE(l.LevelUpValue(static_cast<Line>(7), false));  // the seat line's first level is free
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "not find type:7"));
    EXPECT_EQ(l.PosLevelInfo->Level(), 1);
    EXPECT_EQ(l.GoldLevelInfo->Level(), 0);
}

TEST_F(LoungeInfoTest, ASeatLineStopsAtSix) {
    StartWorlds();
    LoungeInfo& l = lounge(1, Type::Lounge1);
    // Sets the seat line's MaxLevel directly, without paying for the levels between.
    l.PosLevelInfo->SetLevel(6);
    EXPECT_FALSE(l.LevelUpValue(Line::PosCount, true));
    EXPECT_EQ(l.PosLevelInfo->Level(), 6);
}

TEST_F(LoungeInfoTest, AWorldResetLocksTheLoungeAgainOnItsNewNumber) {
    StartWorlds();
    engine::Node* node = engine::Node::Create("Lounges");
    auto* view = node->AddComponent<test::FakeLoungeView>();
    view->type = Type::Lounge3;
    LoungeInfo& l = lounge(1, Type::Lounge3);
    // Bound before the reset, so that the view is there to receive the refresh checked below.
    l.LoadComponent(node);
    ASSERT_TRUE(l.UnlockFactory(true));
    l.GoldLevelInfo->SetLevel(5);
    // The number is part of the save key, so the lounge moves from P84_1 to P84_4 and starts there
    // locked and at level 0.
    l.ResetFactoryByResetWorld(4);
    EXPECT_EQ(l.prizeID, 4);
    EXPECT_FALSE(l.IsUnlock());
    EXPECT_EQ(l.GoldLevelInfo->Level(), 0);
    EXPECT_EQ(l.KeyPrefix(), "P84_4_Lounge3_LoungeInfo");
    EXPECT_EQ(view->calls.back(), "RefreshInfo");
    // A scenery of another type is not bound.
    lounge(1, Type::Lounge1).LoadComponent(node);
    // The node carries only a Lounge3 view. Lounge1 finds no match, logs the error and keeps a
    // null component.
    EXPECT_EQ(lounge(1, Type::Lounge1).component, nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "not find loungeComponent type:Lounge1"));
}

}  // namespace
}  // namespace game
