#include <string>
#include <vector>

#include "game/economy/FarmTest.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

class FarmAIInfoTest : public test::FarmTest {
protected:
    // Farming hired at 1000 per second: income 1500, a box of 162000.
    FarmAnimalInfo& HireFarming() {
        animal(FarmAnimalType::Farming).Upgrade(true);
        return animal(FarmAnimalType::Farming);
    }
    // The scene's part: the box taken, the worker sent to the animal again.
    void StartWork(FarmAIInfo& ai, FarmAnimalInfo* at) {
        ai.InWork(nullptr, false);
        ai.InWork(at, true);
    }
};

TEST_F(FarmAIInfoTest, WorkersAreSavedPerFarmAndIndex) {
    ASSERT_EQ(farm().aiInfoList.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(worker(i).index, i + 1);
        EXPECT_EQ(worker(i).Level.saveKey(), "Farm_1_AI_" + std::to_string(i + 1) + "_Lv");
    }
    EXPECT_EQ(farm().GetAIInfo(3), nullptr);
    EXPECT_EQ(farm().GetAIInfo(-1), nullptr);
}

TEST_F(FarmAIInfoTest, TheFirstWorkerIsFreeTheOthersCostTenPerIndexThenLevelPlusOne) {
    struct Case {
        int listIndex;
        int level;
        int cost;
    };
    const Case cases[] = {
        {0, 0, 0}, {1, 0, 20}, {2, 0, 30}, {0, 1, 2}, {1, 4, 5}, {2, 4, 5}, {0, 9, 10},
    };
    for (const auto& c : cases) {
        worker(c.listIndex).Level.SetValue(c.level);
        EXPECT_EQ(worker(c.listIndex).GetCost(), c.cost) << "worker " << c.listIndex + 1 << " level " << c.level;
    }
}

TEST_F(FarmAIInfoTest, EachLevelAfterTheFirstWorksTwentyPercentFaster) {
    struct Case {
        int level;
        float speed;
    };
    const Case cases[] = {{1, 1.0f}, {2, 1.2f}, {5, 1.8f}, {10, 2.8f}};
    for (const auto& c : cases) {
        worker(0).Level.SetValue(c.level);
        EXPECT_FLOAT_EQ(worker(0).GetSpeed(), c.speed) << c.level;
    }
}

TEST_F(FarmAIInfoTest, ALevelUpNeedsTheDiamondsAndEndsAtTen) {
    struct Case {
        int listIndex;
        int level;
        int diamonds;
        bool canUpgrade;
        bool max;
    };
    const Case cases[] = {
        {0, 0, 0, true, false}, {1, 0, 19, false, false}, {1, 0, 20, true, false},
        {2, 4, 5, true, false}, {2, 9, 10, true, false},  {2, 10, 100, false, true},
    };
    for (const auto& c : cases) {
        worker(c.listIndex).Level.SetValue(c.level);
        SetDiamonds(c.diamonds);
        EXPECT_EQ(worker(c.listIndex).CanUpgrade(), c.canUpgrade) << c.listIndex << " " << c.level << " " << c.diamonds;
        EXPECT_EQ(worker(c.listIndex).IsMax(), c.max) << c.listIndex << " " << c.level;
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(FarmAIInfoTest, AnUpgradePaysRaisesTheLevelAndTellsTheFarm) {
    SetDiamonds(40);
    worker(1).Upgrade();
    EXPECT_EQ(worker(1).Lv(), 1);
    EXPECT_EQ(purse().Diamond(), 20);
    worker(1).Upgrade();
    EXPECT_EQ(worker(1).Lv(), 2);
    EXPECT_EQ(purse().Diamond(), 18);
    EXPECT_EQ(farmEvents, (Strings{"FarmAIUpgrade", "FarmAIUpgrade"}));
}

TEST_F(FarmAIInfoTest, ABoxTakesSixtySecondsOfWorkAtLevelOneAndAbout21AtLevelTen) {
    struct Case {
        int level;
        double notDoneAt;  // seconds of play at which the box is still filling
        double doneAt;
    };
    // Level 1 adds quarter seconds exactly; the faster levels are checked a frame either side.
    const Case cases[] = {{1, 59.75, 60}, {2, 49.75, 50.25}, {10, 21.25, 21.5}};
    FarmAnimalInfo& farming = HireFarming();
    for (const auto& c : cases) {
        FarmAIInfo& ai = worker(0);
        ai.Level.SetValue(c.level);
        StartWork(ai, &farming);
        Play(c.notDoneAt);
        EXPECT_TRUE(ai.inWork) << c.level;
        EXPECT_LT(ai.GetProgress(), 1.0f) << c.level;
        Play(c.doneAt - c.notDoneAt);
        EXPECT_FALSE(ai.inWork) << c.level;
        EXPECT_EQ(ai.GetProgress(), 1.0f) << c.level;
        const float full = ai.curTime;
        Play(5);  // a finished box waits for the scene to take it
        EXPECT_EQ(ai.curTime, full) << c.level;
    }
}

TEST_F(FarmAIInfoTest, ABoxCarriesTheAnimalsCashAndADiamondAtMostEveryTwoMinutes) {
    struct Case {
        double play;  // seconds of work for this box, from the start of the farm
        double diamondTimerBefore;
        bool diamond;
        double cash;  // saved total after the box
        double diamonds;
    };
    FarmAnimalInfo& farming = HireFarming();
    FarmAIInfo& ai = worker(0);
    ai.Level.SetValue(1);
    const Case cases[] = {
        {60, 0, false, 162000, 0},     // the timer starts at 0 with every run
        {60, 60, false, 324000, 0},    // this frame the workers run before the timer reaches 120
        {60, 120, true, 486000, 1},    // the timer waits at 120 for the next box
        {60, 0.25, false, 648000, 1},  // restarted at 0 by the box, then this frame's time
        {60, 60.25, true, 810000, 2},  // 120 reached in the frame before the box
    };
    for (const auto& c : cases) {
        StartWork(ai, &farming);
        EXPECT_FLOAT_EQ(farm().curDiamondTime, c.diamondTimerBefore);
        Play(c.play);
        EXPECT_FALSE(ai.inWork);
        EXPECT_EQ(ai.canGetDiamond, c.diamond) << c.cash;
        EXPECT_EQ(farm().rewardCash.data(), c.cash);
        EXPECT_EQ(farm().rewardDiamond.data(), c.diamonds);
        EXPECT_EQ(ai.CanRewardDiamond(), c.diamond);
        EXPECT_FALSE(ai.CanRewardDiamond());  // asking takes the mark away
    }
}

TEST_F(FarmAIInfoTest, WorkWithoutAnAnimalEndsWithoutAReward) {
    FarmAIInfo& ai = worker(0);
    ai.Level.SetValue(1);
    StartWork(ai, nullptr);
    Play(60);
    EXPECT_FALSE(ai.inWork);
    EXPECT_EQ(farm().rewardCash.data(), 0);
    EXPECT_EQ(farm().rewardDiamond.data(), 0);
}

TEST_F(FarmAIInfoTest, LeavingWorkClearsTheWorkDone) {
    struct Case {
        float curTime;
        float progress;
    };
    const Case cases[] = {{0, 0}, {15, 0.25f}, {60, 1}, {90, 1}, {-3, 0}};
    FarmAIInfo& ai = worker(2);
    for (const auto& c : cases) {
        ai.curTime = c.curTime;
        EXPECT_FLOAT_EQ(ai.GetProgress(), c.progress) << c.curTime;
    }
    FarmAnimalInfo& farming = HireFarming();
    ai.InWork(&farming, true);
    ai.curTime = 30;
    ai.InWork(&farming, true);
    EXPECT_EQ(ai.curTime, 30);  // staying at work keeps it
    ai.InWork(&farming, false);
    EXPECT_EQ(ai.curTime, 0);
    EXPECT_EQ(ai.curAnimalInfo, &farming);
    EXPECT_FALSE(ai.inWork);
}

}  // namespace
}  // namespace game
