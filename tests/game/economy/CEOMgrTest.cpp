/*
 * Checks the buildings that CEOMgr creates from the config: prices, hiring, skill sums and the
 * farm road that opens them. The saved level carries a building's state: 0 is not hired, hiring
 * makes it 1, upgrades raise it to a maximum. Diamonds from the purse pay for both. HireCEO and
 * Upgrade bring the offline figures up to date themselves, whereas tests that set a level directly
 * call RefreshAddition before they read the sums. Store entries and config tables are put in place
 * before StartWorlds, which reads them.
 */
#include <string>
#include <vector>

#include "game/economy/FarmMgr.h"
#include "game/economy/OffLineManager.h"
#include "game/economy/WorldTest.h"

namespace game {
namespace {

// The farm the buildings stand on; only its road matters here.
constexpr const char* kFarmTable = R"({"type": "FarmProduceConfig", "records": [
    {"Index": 1, "FarmID": 1, "GrindRate": 2.5, "AnimalType": "Farming", "MaxLv": 20, "IconStr": "icon_Farming", "Desc": "FarmProduce_Desc_1"}]})";

class CEOMgrTest : public test::WorldTest {
protected:
    CEOMgr& ceo() { return CEOMgr::Instance(); }
    // Needs StartWorlds first and an index from the config, 100, 200, 300 or 400: GetInfo gives
    // null for an unknown one, and the result is dereferenced here.
    CEOInfo& building(int index) { return *ceo().GetInfo(index); }
    // The purse takes changes and not totals, so the difference is added: going from 20 to 11 adds
    // -9.
    void SetDiamonds(int diamonds) { purse().AddDiamond(diamonds - purse().Diamond()); }
};

TEST_F(CEOMgrTest, OneBuildingPerRecordSavedUnderItsIndexWithItsSkills) {
    StartWorlds();
    ASSERT_EQ(ceo().infoList.size(), 4u);
    EXPECT_EQ(ceo().infoList[0]->refCEO->Index, 100);
    EXPECT_EQ(ceo().infoList[3]->refCEO->Index, 400);
    // The key holds the config Index and not the position in the list, so saved levels stay with
    // their building if records are reordered.
    EXPECT_EQ(building(200).m_lv.saveKey(), "CEOLv_200");
    EXPECT_EQ(building(200).Lv(), 0);
    ASSERT_EQ(building(100).skillList.size(), 2u);
    EXPECT_EQ(building(100).skillList[0]->CEOSkillType, CEOSkillType::Profits);
    EXPECT_EQ(building(100).skillList[1]->CEOSkillType, CEOSkillType::UpgradePrice1);
    EXPECT_EQ(ceo().GetInfo(500), nullptr);
    EXPECT_EQ(ceo().m_hireCount->saveKey(), "HireCEOCount");
}

TEST_F(CEOMgrTest, TheUpgradePriceRisesByTwoDiamondsALevel) {
    StartWorlds();
    // Building 100 costs 8 + 2 x level, the level being the one before the upgrade: the last step,
    // from 4 to 5, costs 8 + 2 x 4 = 16.
    const struct {
        int level;
        double cost;
    } cases[] = {{0, 8}, {1, 10}, {2, 12}, {4, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        building(100).m_lv.SetValue(c.level);
        EXPECT_EQ(building(100).GetCost(), c.cost);
    }
    building(100).m_lv.SetValue(4);
    EXPECT_FALSE(building(100).IsMax());
    building(100).m_lv.SetValue(5);
    EXPECT_TRUE(building(100).IsMax());
}

TEST_F(CEOMgrTest, AnUpgradePaysDiamondsAndStopsAtTheMaximum) {
    // The second argument is the diamonds to start with. The upgrade from level 1 costs 10 of the
    // 30 and leaves 20.
    StartWorlds(0, 30);
    building(100).m_lv.SetValue(1);
    ASSERT_TRUE(building(100).Upgrade(false));
    EXPECT_EQ(purse().Diamond(), 20);
    EXPECT_EQ(building(100).Lv(), 2);
    SetDiamonds(11);
    EXPECT_FALSE(building(100).CanUpgrade());  // 12 needed
    EXPECT_FALSE(building(100).Upgrade(false));
    EXPECT_EQ(building(100).Lv(), 2);
    EXPECT_EQ(purse().Diamond(), 11);
    // True upgrades without paying: the level rises to 3 and the 11 diamonds stay. The maximum
    // level stops this form as well, as checked below.
    ASSERT_TRUE(building(100).Upgrade(true));
    EXPECT_EQ(purse().Diamond(), 11);
    building(100).m_lv.SetValue(5);
    SetDiamonds(1000);
    EXPECT_FALSE(building(100).Upgrade(false));
    EXPECT_FALSE(building(100).Upgrade(true));
    EXPECT_EQ(building(100).Lv(), 5);
    EXPECT_EQ(purse().Diamond(), 1000);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "level is Max"));
}

TEST_F(CEOMgrTest, TheHirePriceIsTwentyDiamondsTimesTheBuildingOrTheHireCount) {
    StartWorlds();
    // An ID above 0 costs 20 x ID whatever the hire count: ID 2 with 5 hires costs 40. ID 0 goes
    // by the hire count instead, so it is free at 0 hires and costs 60 at 3.
    const struct {
        int buildingID;
        int hireCount;
        int cost;
    } cases[] = {{0, 0, 0}, {0, 3, 60}, {1, 0, 20}, {2, 5, 40}, {3, 0, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.buildingID) + "/" + std::to_string(c.hireCount));
        ceo().m_hireCount->SetValue(c.hireCount);
        EXPECT_EQ(ceo().GetHireCost(c.buildingID), c.cost);
    }
}

TEST_F(CEOMgrTest, HiringPaysThePriceAndTakesTheBuildingToLevelOne) {
    StartWorlds(0, 50);
    int upgrades = 0;
    // Hiring raises the same event as an upgrade, so listeners need no second one.
    EventManager::Instance().RegisterEvent(EventEnum::CEOUpgrade, MakeHandler(this, [&upgrades] { ++upgrades; }));
    ASSERT_TRUE(ceo().CanHire(2));
    ASSERT_TRUE(ceo().HireCEO(&building(300)));  // building ID 2: 40 diamonds
    EXPECT_EQ(purse().Diamond(), 10);
    EXPECT_EQ(building(300).Lv(), 1);
    EXPECT_EQ(upgrades, 1);
    // Hired already: no second charge, no free level.
    EXPECT_FALSE(ceo().HireCEO(&building(300)));
    EXPECT_EQ(building(300).Lv(), 1);
    // Not affordable: nothing is charged.
    EXPECT_FALSE(ceo().CanHire(3));
    EXPECT_FALSE(ceo().HireCEO(&building(400)));
    EXPECT_EQ(building(400).Lv(), 0);
    EXPECT_EQ(purse().Diamond(), 10);
    EXPECT_FALSE(ceo().HireCEO(nullptr));
}

TEST_F(CEOMgrTest, TheAdditionsSumEverySkillTimesItsBuildingsLevel) {
    StartWorlds();
    building(100).m_lv.SetValue(3);  // Profits 0.1 x 3, UpgradePrice1 -0.05 x 3
    building(400).m_lv.SetValue(2);  // Profits 0.1 x 2, FloorTime -0.1 x 2
    // The levels were set directly, so the sums have to be rebuilt here. Profits collects from two
    // buildings: 0.3 + 0.2 = 0.5. The comparisons allow a small error because float products such
    // as 0.1 x 3 are not exact.
    ceo().RefreshAddition();
    EXPECT_NEAR(ceo().GetTypeAddition(CEOSkillType::Profits), 0.5f, 1e-6);
    EXPECT_NEAR(ceo().GetTypeAddition(CEOSkillType::UpgradePrice1), -0.15f, 1e-6);
    EXPECT_NEAR(ceo().GetTypeAddition(CEOSkillType::FloorTime), -0.2f, 1e-6);
    EXPECT_EQ(ceo().GetTypeAddition(CEOSkillType::AwayTime), 0.0f);
    EXPECT_EQ(ceo().GetTypeAddition(CEOSkillType::None), 0.0f);
    // A skill's strength is its Add times the level: 0.1 at 3 and 0.05 at 2 make 0.4.
    CEOSkillConfigInfo half;
    // This skill is in no building's list. GetSkillAddition works from the skill it is given and
    // the level of the building it is called on.
    half.CEOSkillType = CEOSkillType::Profits;
    half.Add = 0.05f;
    EXPECT_NEAR(building(100).GetSkillAddition(*building(100).skillList[0]) + building(400).GetSkillAddition(half),
                0.4f, 1e-6);
    // Back to level 0, the entries drop to 0.
    building(100).m_lv.SetValue(0);
    building(400).m_lv.SetValue(0);
    // The refresh must replace the old sums. If it added to them, or skipped buildings at level 0
    // without resetting, Profits would stay at 0.5.
    ceo().RefreshAddition();
    EXPECT_EQ(ceo().GetTypeAddition(CEOSkillType::Profits), 0.0f);
}

TEST_F(CEOMgrTest, TheOfflineFiguresFollowTheAwaySkills) {
    StartWorlds(0, 100);
    OffLineManager& offline = OffLineManager::Instance();
    // AwayTime is multiplied by 60 before it joins the base of 300: level 1 makes 300 + 720 =
    // 1020, level 2 makes 300 + 1440 = 1740. AwayProfit adds 0.1 per level to the multiplier of 1.
    EXPECT_EQ(offline.MAXOFFLINETIME, 300);
    EXPECT_FLOAT_EQ(offline.OffTimeRewardMul, 1.0f);
    ASSERT_TRUE(ceo().HireCEO(&building(200)));  // AwayTime 12, AwayProfit 0.1
    EXPECT_EQ(offline.MAXOFFLINETIME, 300 + 12 * 60);
    EXPECT_FLOAT_EQ(offline.OffTimeRewardMul, 1.1f);
    ASSERT_TRUE(building(200).Upgrade(false));  // the event recomputes
    EXPECT_EQ(offline.MAXOFFLINETIME, 300 + 24 * 60);
    EXPECT_FLOAT_EQ(offline.OffTimeRewardMul, 1.2f);
}

TEST_F(CEOMgrTest, ASavedHireCountAheadOfTheHiredBuildingsHiresTheDifferenceForFree) {
    // The weights of the four buildings sum to 100, and a draw walks them in list order. Hiring
    // 100 leaves 60 and hiring 400 leaves 90, so they weigh 40 and 10, and the middle two 50
    // together. A hired building drops out, which is why the sum shrinks for the second draw.
    const struct {
        int savedCount;
        int draw;
        std::vector<int> hired;
    } cases[] = {
        {1, 0, {100}},         // a counter of 1 hires the first building
        {2, 1, {100, 200}},    // 1 of 100: the first; then 30 of 60 among the rest: the next
        {2, 100, {100, 400}},  // 100 of 100: the last; then 30 of 90: the first
        {4, 1, {100, 200, 300, 400}},
        {9, 1, {100, 200, 300, 400}},  // more than there are: every building, once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.savedCount) + "/" + std::to_string(c.draw));
        Restart();
        // The saved count and the random source both have to be set before StartWorlds, because
        // the free hires happen inside it.
        store().SetInt("HireCEOCount", c.savedCount);
        const int draw = c.draw;
        // The source answers from 0 while draws start at 1, hence draw - 1 for the first and 29
        // for a draw of 30.
        int call = 0;
        // Draws of [1, sum] answer `draw` first, then 30.
        engine->random().SetSource([&call, draw](int) { return ++call == 1 ? draw - 1 : 29; });
        StartWorlds(0, 0);
        std::vector<int> hired;
        for (const auto& b : ceo().infoList)
            if (b->Lv() > 0) hired.push_back(b->refCEO->Index);
        EXPECT_EQ(hired, c.hired);
        // No building is hired twice, even when the saved count is 9 for four buildings.
        for (const auto& b : ceo().infoList) EXPECT_LE(b->Lv(), 1);
        EXPECT_EQ(purse().Diamond(), 0);  // free
    }
}

TEST_F(CEOMgrTest, BuildingsHiredAtStartCountInTheAdditionsAtOnce) {
    // No RefreshAddition follows in this test: start-up itself must sum the skills after the free
    // hires, or Profits would still be 0.
    store().SetInt("HireCEOCount", 1);
    StartWorlds();
    EXPECT_EQ(building(100).Lv(), 1);
    EXPECT_NEAR(ceo().GetTypeAddition(CEOSkillType::Profits), 0.1f, 1e-6);
}

TEST_F(CEOMgrTest, TheIconNameCarriesTheBuildingNumberInTwoDigits) {
    StartWorlds();
    // The icon number is the Index divided by 100 and padded with a zero, so 400 gives 04. The
    // name key keeps the whole Index.
    EXPECT_EQ(building(100).GetCEOIcon(), "iconBuiliding01");
    EXPECT_EQ(building(400).GetCEOIcon(), "iconBuiliding04");
    EXPECT_EQ(building(300).GetName(), "CEO_Name_300");
}

TEST_F(CEOMgrTest, AnUnhiredBuildingWaitsForTheFarmRoad) {
    // The table has to be written and loaded before FarmMgr::Init, which sets up the farm whose
    // road is used below.
    resources.Write("FarmProduceConfig.json", kFarmTable);
    ConfigManager::Instance().LoadConfig();
    StartWorlds(0, 1000);
    FarmMgr::Instance().Init();
    FarmDecorationInfo* road = FarmMgr::Instance().GetFramInfo(1)->GetDecorationInfo(FarmDecorationType::Road);
    ASSERT_NE(road, nullptr);
    // The buildings open in list order as the road grows: 100 is open by level 3, 200 by 6, 300 by
    // 8, and 400 exactly at 9, since 8 still locks it.
    const struct {
        int road;
        bool locked100, locked200, locked300, locked400;
    } cases[] = {{0, true, true, true, true},
                 {3, false, true, true, true},
                 {6, false, false, true, true},
                 {8, false, false, false, true},
                 {9, false, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        road->Level.SetValue(c.road);
        EXPECT_EQ(ceo().RoadLevel(), c.road);
        EXPECT_EQ(building(100).IsLock(), c.locked100);
        EXPECT_EQ(building(200).IsLock(), c.locked200);
        EXPECT_EQ(building(300).IsLock(), c.locked300);
        EXPECT_EQ(building(400).IsLock(), c.locked400);
    }
    road->Level.SetValue(0);
    building(400).m_lv.SetValue(1);
    EXPECT_FALSE(building(400).IsLock());  // hired: never locked
}

TEST_F(CEOMgrTest, SomethingCanBeDoneWhileABuildingIsAffordableAndOpenOrAnUpgradeIsAffordable) {
    resources.Write("FarmProduceConfig.json", kFarmTable);
    ConfigManager::Instance().LoadConfig();
    StartWorlds(0, 0);
    FarmMgr::Instance().Init();
    // HasCEOLock goes by unhired buildings: true now, false below once all four are at level 1.
    EXPECT_TRUE(ceo().HasCEOLock());
    EXPECT_FALSE(ceo().CanUnlockOrUpgrade());  // the road locks every building
    FarmMgr::Instance().GetFramInfo(1)->GetDecorationInfo(FarmDecorationType::Road)->Level.SetValue(3);
    EXPECT_TRUE(ceo().CanUnlockOrUpgrade());  // building 100 (ID 0) costs 20 x hire count 0
    // One hire raises the price of building 100 from 0 to 20, which an empty purse cannot pay.
    ceo().m_hireCount->SetValue(1);
    EXPECT_FALSE(ceo().CanUnlockOrUpgrade());
    for (const auto& b : ceo().infoList) b->m_lv.SetValue(1);
    EXPECT_FALSE(ceo().HasCEOLock());
    SetDiamonds(10);
    EXPECT_TRUE(ceo().CanUnlockOrUpgrade());  // building 100 upgrades for 10
}

}  // namespace
}  // namespace game
