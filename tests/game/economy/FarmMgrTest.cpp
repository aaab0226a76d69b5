/*
 * Checks how farms are built from the animal table and the saved levels, and how rewards, income,
 * hints and the frame step behave afterwards. The fixture has already built and started farm 1
 * when a test body begins. The helpers farm(), animal() and worker() look their object up again on
 * each call, so they reach the new model after a restart or another Init. They also dereference
 * the result, so they need a farm 1 to exist.
 */
#include <string>
#include <vector>

#include "game/economy/FarmTest.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

class FarmMgrTest : public test::FarmTest {};

TEST_F(FarmMgrTest, TheAnimalTableBuildsFarmOneWithEverything) {
    ASSERT_EQ(FarmMgr::Instance().farmDic.size(), 1u);
    EXPECT_EQ(FarmMgr::Instance().GetFramInfo(2), nullptr);
    FarmInfo& f = farm();
    EXPECT_EQ(f.farmID, 1);
    EXPECT_EQ(f.animalDic.size(), 3u);
    EXPECT_EQ(f.GetAnimalInfo(FarmAnimalType::None), nullptr);
    EXPECT_EQ(animal(FarmAnimalType::Fishing).refAnimal.Index, 2);
    EXPECT_EQ(f.decorationDic.size(), 5u);
    EXPECT_EQ(f.maxAICount, 3);
    EXPECT_EQ(f.aiInfoList.size(), 3u);
    EXPECT_EQ(f.rewardCash.saveKey(), "Farm_1_Reward_Cash");
    EXPECT_EQ(f.rewardDiamond.saveKey(), "Farm_1_Reward_Diamond");
    EXPECT_EQ(f.rewardDiamondTime, 120);
    EXPECT_EQ(f.curDiamondTime, 0);
}

class FarmTablesTest : public test::FarmTest {
protected:
    // The table is handed to the base constructor because that one already builds the farm;
    // writing it in this body would come too late. Index 3 repeats the farm and kind of Index 1,
    // and Index 2 opens a second farm.
    FarmTablesTest()
        : FarmTest(R"({"type": "FarmProduceConfig", "records": [
            {"Index": 1, "FarmID": 1, "GrindRate": 2.5, "AnimalType": "Farming", "MaxLv": 20, "IconStr": "a", "Desc": "d"},
            {"Index": 2, "FarmID": 2, "GrindRate": 4, "AnimalType": "Chicken", "MaxLv": 5, "IconStr": "b", "Desc": "d"},
            {"Index": 3, "FarmID": 1, "GrindRate": 9, "AnimalType": "Farming", "MaxLv": 7, "IconStr": "c", "Desc": "d"},
            {"Index": 4, "FarmID": 1, "GrindRate": 1, "AnimalType": "Fishing", "MaxLv": 3, "IconStr": "e", "Desc": "d"}]})") {
    }
};

TEST_F(FarmTablesTest, EachFarmIDMakesAFarmAndASecondRowOfOneKindIsIgnored) {
    log->Clear();
    // The fixture clears the log once its farm is built, so the farms are built again here to
    // capture the lines they write.
    FarmMgr::Instance().Init(&production, worlds.UnlockCount());
    ASSERT_EQ(FarmMgr::Instance().farmDic.size(), 2u);
    EXPECT_EQ(FarmMgr::Instance().GetFramInfo(1)->animalDic.size(), 2u);
    EXPECT_EQ(FarmMgr::Instance().GetFramInfo(2)->animalDic.size(), 1u);
    EXPECT_EQ(animal(FarmAnimalType::Farming).refAnimal.Index, 1);  // the first row is kept
    EXPECT_EQ(animal(FarmAnimalType::Farming).refAnimal.GrindRate, 2.5f);
    EXPECT_EQ(log->Count("Repeat type"), 1u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Repeat type"));
    Strings typeLines;
    for (const auto& line : log->lines())
        if (line.message.find("]:type:") != std::string::npos) typeLines.push_back(line.message);
    // The lines follow table order and include the ignored duplicate, so Farming appears twice
    // although farm 1 keeps only Farming and Fishing.
    EXPECT_EQ(typeLines, (Strings{"[FarmInfo]:type:Farming", "[FarmInfo]:type:Chicken", "[FarmInfo]:type:Farming",
                                  "[FarmInfo]:type:Fishing"}));
    EXPECT_EQ(FarmMgr::Instance().GetFramInfo(2)->GetAnimalInfo(FarmAnimalType::Chicken)->m_income.saveKey(),
              "2_FarmAnimal_2_Cash");
}

TEST_F(FarmMgrTest, AtStartHiredAnimalsGoToTheFirstHiredWorkersWithoutOne) {
    struct Case {
        const char* name;
        std::vector<int> workerLevels;  // workers 1 to 3
        std::vector<int> animalLevels;  // Farming, Fishing, Chicken
        std::vector<FarmAnimalType> assigned;
    };
    const Case cases[] = {
        {"nobody hired", {0, 0, 0}, {1, 1, 1}, {FarmAnimalType::None, FarmAnimalType::None, FarmAnimalType::None}},
        {"workers 2 and 3, two animals",
         {0, 1, 4},
         {1, 0, 2},
         {FarmAnimalType::None, FarmAnimalType::Farming, FarmAnimalType::Chicken}},
        {"one worker, three animals",
         {3, 0, 0},
         {1, 1, 1},
         {FarmAnimalType::Farming, FarmAnimalType::None, FarmAnimalType::None}},
        {"no animal hired", {1, 1, 1}, {0, 0, 0}, {FarmAnimalType::None, FarmAnimalType::None, FarmAnimalType::None}},
    };
    UseStoreFile();
    const FarmAnimalType kinds[] = {FarmAnimalType::Farming, FarmAnimalType::Fishing, FarmAnimalType::Chicken};
    for (const auto& c : cases) {
        // This restart only gives the row a farm to write its levels into. All worker, animal and
        // count levels are overwritten for each row, so nothing from the row before affects the
        // result.
        RestartFarm();
        for (int i = 0; i < 3; ++i) {
            worker(i).Level.SetValue(c.workerLevels[i]);
            animal(kinds[i]).lvUpgrade->Level.SetValue(c.animalLevels[i]);
            animal(kinds[i]).GetUpgradeInfo(FarmAnimalUpgradeType::Count)->Level.SetValue(c.animalLevels[i] > 0);
        }
        // This is the start under test: workers get their animals while the farm is built from the
        // stored levels, so the levels must be in the store file before it.
        RestartFarm();
        for (int i = 0; i < 3; ++i) {
            const FarmAnimalInfo* at = worker(i).curAnimalInfo;
            // Unhired workers and unhired animals are both passed over: with workers at 0, 1, 4
            // and animals at 1, 0, 2, worker 2 gets Farming and worker 3 gets Chicken. An assigned
            // worker still stands idle, as the next checks show.
            EXPECT_EQ(at ? at->refAnimal.AnimalType : FarmAnimalType::None, c.assigned[i])
                << c.name << " worker " << i + 1;
            EXPECT_FALSE(worker(i).inWork) << c.name;
            EXPECT_EQ(worker(i).curTime, 0) << c.name;
        }
    }
}

TEST_F(FarmMgrTest, RewardsAddUpUntilCollectedAndSurviveARestart) {
    struct Case {
        double cash;
        double diamond;
        double totalCash;
        double totalDiamond;
    };
    const Case cases[] = {
        {162000, 0, 162000, 0},
        {162000, 1, 324000, 1},
        {-324000, -1, 0, 0},
        {196020, 1, 196020, 1},
    };
    UseStoreFile();
    RestartFarm();
    for (const auto& c : cases) {
        // The rows build on each other, since nothing resets the totals between them: 162000 twice
        // makes 324000, and the negative row brings cash and diamonds back to 0 as a collection
        // would.
        farm().AddReward(c.cash, c.diamond);
        EXPECT_EQ(farm().rewardCash.data(), c.totalCash);
        EXPECT_EQ(farm().rewardDiamond.data(), c.totalDiamond);
    }
    farm().curDiamondTime = 90;
    RestartFarm();
    EXPECT_EQ(farm().rewardCash.data(), 196020);
    EXPECT_EQ(farm().rewardDiamond.data(), 1);
    EXPECT_EQ(store().GetString("Farm_1_Reward_Cash"), "196020");
    EXPECT_EQ(farm().curDiamondTime, 0);  // the diamond timer starts again with every run
}

TEST_F(FarmMgrTest, TheTotalIncomeIsOneBoxFromEveryAnimal) {
    struct Case {
        double farming, fishing, chicken;
        double total;
    };
    // Each total is 108 times the summed income: (1500 + 1000) * 108 = 270000 and (1 + 2 + 3) *
    // 108 = 648.
    const Case cases[] = {{0, 0, 0, 0}, {1500, 0, 0, 162000}, {1500, 1000, 0, 270000}, {1, 2, 3, 648}};
    for (const auto& c : cases) {
        animal(FarmAnimalType::Farming).SetIncome(c.farming);
        animal(FarmAnimalType::Fishing).SetIncome(c.fishing);
        animal(FarmAnimalType::Chicken).SetIncome(c.chicken);
        EXPECT_DOUBLE_EQ(farm().GetTotalIncome(), c.total);
    }
}

TEST_F(FarmMgrTest, LevelChecksTellWhetherSomethingIsBelowALevel) {
    struct Case {
        int level;
        int asked;
        bool below;
    };
    const Case cases[] = {{0, 1, true}, {1, 1, false}, {2, 5, true}, {5, 5, false}, {9, 3, false}};
    for (const auto& c : cases) {
        animal(FarmAnimalType::Chicken).lvUpgrade->Level.SetValue(c.level);
        SetRoad(c.level);
        // True means the level is still short of the one asked for; an equal level, such as 5
        // against 5, already gives false.
        EXPECT_EQ(farm().CheckAnimalLv(FarmAnimalType::Chicken, c.asked), c.below) << c.level << " " << c.asked;
        EXPECT_EQ(farm().CheckDecorationLv(FarmDecorationType::Road, c.asked), c.below) << c.level << " " << c.asked;
    }
    // A type the farm does not have gives false, the same answer as a level already reached, so
    // only the logged error tells the two apart.
    EXPECT_FALSE(farm().CheckAnimalLv(FarmAnimalType::None, 1));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "farm 1 has no animal of type None"));
    EXPECT_FALSE(farm().CheckDecorationLv(static_cast<FarmDecorationType>(7), 1));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "farm 1 has no decoration of type 7"));
}

TEST_F(FarmMgrTest, TheHintCountsWorkersThatCanBeHiredOrUpgraded) {
    struct Case {
        std::vector<int> levels;
        int diamonds;
        int count;
    };
    // The rows sit close to where the count changes: with levels 1, 0, 0 one diamond gives 0 and
    // two give 1. Workers at level 10 are not counted even with 99 diamonds.
    const Case cases[] = {
        {{0, 0, 0}, 0, 1},  // the first worker is free
        {{0, 0, 0}, 20, 2}, {{0, 0, 0}, 30, 3},    {{1, 0, 0}, 1, 0},
        {{1, 0, 0}, 2, 1},  {{10, 10, 10}, 99, 0}, {{4, 9, 10}, 5, 1},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 3; ++i) worker(i).Level.SetValue(c.levels[i]);
        SetDiamonds(c.diamonds);
        EXPECT_EQ(farm().CanUpgradeCount(), c.count) << c.diamonds;
    }
}

TEST_F(FarmMgrTest, TheFrameStepRunsTheWorkersAndTheDiamondTimer) {
    animal(FarmAnimalType::Farming).Upgrade(true);
    worker(0).Level.SetValue(1);
    worker(0).InWork(&animal(FarmAnimalType::Farming), true);
    // Play uses frames of 0.25 seconds, so this is 120 frames. Progress of 0.5 after 30 seconds
    // means a box takes this worker 60 seconds.
    Play(30);
    EXPECT_FLOAT_EQ(worker(0).GetProgress(), 0.5f);
    EXPECT_FLOAT_EQ(farm().curDiamondTime, 30);
    Play(200);
    // 230 seconds have been played by now, but the timer stops at the farm's rewardDiamondTime of
    // 120 instead of running on.
    EXPECT_FLOAT_EQ(farm().curDiamondTime, 120);  // waits there for a box
    EXPECT_EQ(farm().rewardCash.data(), 162000);
}

TEST_F(FarmMgrTest, WithoutTheWorldsAnimalsEarnNothingAndStayClosedToHiring) {
    FarmMgr::Instance().Init();
    // Both sources are cleared explicitly after Init, so none from the fixture can remain. The
    // animals are fetched only after this, from the rebuilt farm.
    FarmMgr::Instance().ProduceTimeInterface = nullptr;
    FarmMgr::Instance().WorldUnlockCount = nullptr;
    log->Clear();
    animal(FarmAnimalType::Farming).Upgrade(true);
    EXPECT_EQ(animal(FarmAnimalType::Farming).Income(), 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no production source"));
    EXPECT_FALSE(animal(FarmAnimalType::Farming).CanUnlock());
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "no world source; world 1 counts as having no unlocked factory"));
}

TEST_F(FarmMgrTest, WithoutTheAnimalTableThereIsNoFarm) {
    resources.Remove("FarmProduceConfig.json");
    // Restart is used instead of RestartFarm, because StartFarm ends by clearing the log and would
    // wipe the error expected below. The farm() helper cannot be used from here on, since it
    // dereferences a farm that is null.
    Restart();
    log->Clear();
    FarmMgr::Instance().Init();
    EXPECT_TRUE(FarmMgr::Instance().farmDic.empty());
    EXPECT_EQ(FarmMgr::Instance().GetFramInfo(1), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no farm animal table; the game has no farm"));
    FarmMgr::Instance().m_Update();  // nothing to drive, nothing breaks
}

}  // namespace
}  // namespace game
