/*
 * Pins how a farm animal earns, costs, unlocks and is saved. An upgrade on either of its two
 * lines, Lv and Count, pays diamonds unless it is free, moves the income one step against the
 * factories' rate and restarts the production cycle. The tests set levels, income, factory rate,
 * road and unlocked factories directly, so a table row can start from a chosen state without
 * playing up to it. The last tests run on a store file, because they check what a new run loads.
 */
#include <string>
#include <vector>

#include "game/economy/FarmTest.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

// Fixture for the animal tests, with short ways to the first animal, to one upgrade line and to
// the clock.
class FarmAnimalInfoTest : public test::FarmTest {
protected:
    FarmAnimalInfo& farming() { return animal(FarmAnimalType::Farming); }
    // Dereferences the line without a check, so it may be asked only for line types that the
    // animal has.
    FarmAnimalUpgradeInfo& line(FarmAnimalType type, FarmAnimalUpgradeType lineType) {
        return *animal(type).GetUpgradeInfo(lineType);
    }
    // Agrees with FarmAnimalInfo::NowSeconds(), which rounds, as long as the clock stands on a
    // whole second. Tests that compare the two advance the clock by whole seconds.
    std::int64_t NowSeconds() const { return clock->UtcSeconds(); }
};

// The rows build on each other, because the income is not reset between them. At a rate of 1000
// the hire gives 1000, the next step adds 50 %, and from 1.5 times the rate on a step adds 10 %:
// 1500, 1650, 1815.
TEST_F(FarmAnimalInfoTest, EveryUpgradeMovesTheIncomeAgainstTheFactoriesRate) {
    struct Case {
        const char* step;
        FarmAnimalUpgradeType line;
        double income;
        double box;  // cash of one box: income × 60 × 1.8
    };
    const Case cases[] = {
        {"hire", FarmAnimalUpgradeType::Lv, 1000, 108000},
        {"first Count level", FarmAnimalUpgradeType::Count, 1500, 162000},
        {"next Lv level", FarmAnimalUpgradeType::Lv, 1650, 178200},
        {"next Count level", FarmAnimalUpgradeType::Count, 1815, 196020},
    };
    for (const auto& c : cases) {
        // Goes through the line itself and not through the animal's Upgrade(), so the hire brings
        // no free Count level and each row moves the income by a single step.
        farming().GetUpgradeInfo(c.line)->Upgrade(true);
        EXPECT_EQ(farming().Income(), c.income) << c.step;
        EXPECT_EQ(farming().GetIncome(), c.box) << c.step;
    }
}

// The animal's own Upgrade() raises Count along with the first Lv level, so the income takes two
// steps at once, 0 to 1000 to 1500, and two events are raised. The hire costs 5 of 100 diamonds;
// the second upgrade costs 6 and leaves 89.
TEST_F(FarmAnimalInfoTest, HiringGivesTheFirstCountLevelForFree) {
    SetDiamonds(100);
    farming().Upgrade(false);
    EXPECT_EQ(farming().Lv(), 1);
    EXPECT_EQ(line(FarmAnimalType::Farming, FarmAnimalUpgradeType::Count).Lv(), 1);
    EXPECT_EQ(farming().Income(), 1500);
    EXPECT_EQ(farming().GetIncome(), 162000);
    EXPECT_EQ(purse().Diamond(), 95);  // only the hire is paid
    EXPECT_EQ(farmEvents, (Strings{"FarmAnimalUpgrade 1 1", "FarmAnimalUpgrade 1 1"}));
    // Later levels of the Lv line leave the Count line alone.
    farming().Upgrade(false);
    EXPECT_EQ(line(FarmAnimalType::Farming, FarmAnimalUpgradeType::Count).Lv(), 1);
    EXPECT_EQ(farming().Income(), 1650);
    EXPECT_EQ(purse().Diamond(), 89);
}

// The rate is rounded to a whole number first. An income of zero or less, or one below the rate,
// is set to the rate; below 1.5 times the rate it grows by half, and from there on by a tenth. The
// rows at 1499 and 1500 sit on either side of that limit: one gives 2248, the other 1650.
TEST_F(FarmAnimalInfoTest, TheIncomeStepDependsOnHowFarAheadOfTheFactoriesTheAnimalIs) {
    struct Case {
        double income;
        double speed;  // factories' gold per second
        double next;
    };
    const Case cases[] = {
        {0, 1000, 1000},  // a new animal starts at the factories' rate
        {-5, 1000, 1000},
        {1000, 1001, 1001},    // behind the factories: back up to their rate
        {1000, 1500.4, 1500},  // the rate is taken as a whole number
        {1000, 1000.5, 1500},  // 1000.5 rounds to 1000 (halves to even): level, so +50 %
        {1000, 1000, 1500},
        {1499, 1000, 2248},  // 2248.5 stored rounded, halves to even
        {1500, 1000, 1650},  // 1.5 times ahead: +10 %
        {1651, 1000, 1816},
        {2500, 1000, 2750},
        {15, 10, 16},     // 16.5 rounds to even
        {25, 10, 28},     // 27.5 rounds to even
        {1000, 0, 1100},  // nothing produces: the animal is always ahead
        {0, 0, 0},
    };
    for (const auto& c : cases) {
        production.speed = c.speed;
        farming().SetIncome(c.income);
        farming().CheckIncome();
        EXPECT_EQ(farming().Income(), c.next) << c.income << " at " << c.speed;
    }
}

// Halves go to the even neighbour, so 1.5 and 2.5 both become 2. In the last row negative zero
// compares equal to zero, so the sign is not part of the check.
TEST_F(FarmAnimalInfoTest, TheIncomeFigureIsAlwaysAWholeNumber) {
    struct Case {
        double set;
        double stored;
    };
    const Case cases[] = {{1.4, 1}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {1e6 + 0.5, 1e6}, {-0.5, -0.0}};
    for (const auto& c : cases) {
        farming().SetIncome(c.set);
        EXPECT_EQ(farming().Income(), c.stored) << c.set;
    }
}

// Chicken has GrindRate 7.5, so its Count line at level 9 costs 2 x 7.5 + 9 = 24 diamonds. Lv and
// Count use the same formula, each with its own level.
TEST_F(FarmAnimalInfoTest, UpgradesCostTwiceTheGrindRatePlusTheLevel) {
    struct Case {
        FarmAnimalType type;
        FarmAnimalUpgradeType line;
        int level;
        float cost;
    };
    const Case cases[] = {
        {FarmAnimalType::Farming, FarmAnimalUpgradeType::Lv, 0, 5},  // GrindRate 2.5
        {FarmAnimalType::Farming, FarmAnimalUpgradeType::Lv, 3, 8},
        {FarmAnimalType::Farming, FarmAnimalUpgradeType::Count, 3, 8},
        {FarmAnimalType::Fishing, FarmAnimalUpgradeType::Lv, 0, 10},  // GrindRate 5
        {FarmAnimalType::Chicken, FarmAnimalUpgradeType::Lv, 0, 15},  // GrindRate 7.5
        {FarmAnimalType::Chicken, FarmAnimalUpgradeType::Count, 9, 24},
    };
    for (const auto& c : cases) {
        FarmAnimalUpgradeInfo& upgrade = line(c.type, c.line);
        upgrade.Level.SetValue(c.level);
        EXPECT_EQ(upgrade.GetCost(), c.cost) << EnumName(c.type) << " " << EnumName(c.line) << " " << c.level;
    }
    // The animal's own price is that of its Lv line: 2 x 2.5 + 3 = 8.
    farming().lvUpgrade->Level.SetValue(3);
    EXPECT_EQ(farming().GetCost(), 8);
}

// The price at level 0 is 5. Upgrade() charges it without looking at the balance, so 4 diamonds
// end at -1; callers have to ask CanUpgrade() first. Asking shows the player no shortage message.
TEST_F(FarmAnimalInfoTest, AnUpgradeNeedsTheDiamondsAndPaysThemWhole) {
    struct Case {
        int diamonds;
        bool canUpgrade;
        int left;  // after a paid upgrade
    };
    const Case cases[] = {{4, false, -1}, {5, true, 0}, {12, true, 7}};
    for (const auto& c : cases) {
        FarmAnimalUpgradeInfo& lv = line(FarmAnimalType::Farming, FarmAnimalUpgradeType::Lv);
        // Put back to 0 in each round, since the upgrade of the round before raised the level and
        // with it the price.
        lv.Level.SetValue(0);
        SetDiamonds(c.diamonds);
        EXPECT_EQ(lv.CanUpgrade(), c.canUpgrade) << c.diamonds;
        EXPECT_EQ(farming().CanUpgrade(), c.canUpgrade) << c.diamonds;
        lv.Upgrade(false);  // the balance is the caller's to check
        EXPECT_EQ(purse().Diamond(), c.left) << c.diamonds;
    }
    EXPECT_TRUE(messages.empty());
}

// Count has a fixed end at 10, while Lv ends at the maximum of the animal's row, 20 for Fishing.
// Level 21 still counts as the maximum, so a level beyond the end does not open the line again.
TEST_F(FarmAnimalInfoTest, TheCountLineEndsAtTenAndTheLvLineAtTheRowsMaximum) {
    struct Case {
        FarmAnimalUpgradeType line;
        int level;
        bool max;
    };
    const Case cases[] = {
        {FarmAnimalUpgradeType::Count, 9, false}, {FarmAnimalUpgradeType::Count, 10, true},
        {FarmAnimalUpgradeType::Lv, 10, false},   {FarmAnimalUpgradeType::Lv, 19, false},
        {FarmAnimalUpgradeType::Lv, 20, true},    {FarmAnimalUpgradeType::Lv, 21, true},
    };
    for (const auto& c : cases) {
        FarmAnimalUpgradeInfo& upgrade = line(FarmAnimalType::Fishing, c.line);
        upgrade.Level.SetValue(c.level);
        EXPECT_EQ(upgrade.IsMax(), c.max) << EnumName(c.line) << " " << c.level;
        // The animal as a whole is at its maximum when its Lv line is, so IsMax() of the animal is
        // compared only in those rows.
        if (c.line == FarmAnimalUpgradeType::Lv) {
            EXPECT_EQ(animal(FarmAnimalType::Fishing).IsMax(), c.max);
        }
    }
}

// Name and description depend on the line alone, the icon on the line and the animal. The profit
// text of the Lv line is ten percent per level, so level 3 reads 30%; the Count line shows its
// plain level.
TEST_F(FarmAnimalInfoTest, TheWindowTextsNameTheLineAndTheAnimal) {
    struct Case {
        FarmAnimalType type;
        FarmAnimalUpgradeType line;
        int level;
        const char* name;
        const char* desc;
        const char* icon;
        const char* profit;
    };
    const Case cases[] = {
        {FarmAnimalType::Farming, FarmAnimalUpgradeType::Lv, 3, "FarmAnimal_1", "FarmAnimal_3", "Upgrade_FarmLv01",
         "30%"},
        {FarmAnimalType::Fishing, FarmAnimalUpgradeType::Lv, 0, "FarmAnimal_1", "FarmAnimal_3", "Upgrade_FarmLv02",
         "0%"},
        {FarmAnimalType::Chicken, FarmAnimalUpgradeType::Lv, 20, "FarmAnimal_1", "FarmAnimal_3", "Upgrade_FarmLv03",
         "200%"},
        {FarmAnimalType::Farming, FarmAnimalUpgradeType::Count, 3, "FarmAnimal_2", "FarmAnimal_4",
         "Upgrade_FarmCount01", "3"},
        {FarmAnimalType::Fishing, FarmAnimalUpgradeType::Count, 10, "FarmAnimal_2", "FarmAnimal_4",
         "Upgrade_FarmCount02", "10"},
        {FarmAnimalType::Chicken, FarmAnimalUpgradeType::Count, 1, "FarmAnimal_2", "FarmAnimal_4",
         "Upgrade_FarmCount03", "1"},
    };
    for (const auto& c : cases) {
        FarmAnimalUpgradeInfo& upgrade = line(c.type, c.line);
        upgrade.Level.SetValue(c.level);
        EXPECT_EQ(upgrade.GetName(), c.name);
        EXPECT_EQ(upgrade.GetDesc(), c.desc);
        EXPECT_EQ(upgrade.GetIcon(), c.icon);
        EXPECT_EQ(upgrade.GetProfit(), c.profit) << c.icon;
    }
}

// Progress is the time since LastTime over 60 seconds when hired and over 300 before, held between
// 0 and 1: 150 seconds give 0.5 for an animal not yet hired. A start 30 seconds in the future
// gives 0.
TEST_F(FarmAnimalInfoTest, TheCycleProgressRunsOneMinuteWhenHiredAndFiveBefore) {
    struct Case {
        int level;
        std::int64_t startedSecondsAgo;  // LastTime = now − this; none when the start is 0
        float progress;
    };
    const Case cases[] = {
        {1, 30, 0.5f}, {1, 60, 1.0f},  {1, 600, 1.0f}, {1, -30, 0.0f},
        {1, 0, 0.0f},  {0, 150, 0.5f}, {0, 60, 0.2f},  {0, 300, 1.0f},
    };
    for (const auto& c : cases) {
        farming().lvUpgrade->Level.SetValue(c.level);
        farming().SetLastTime(NowSeconds() - c.startedSecondsAgo);
        EXPECT_FLOAT_EQ(farming().CheckProgress(), c.progress) << c.level << " " << c.startedSecondsAgo;
    }
    // A LastTime of 0 means that no cycle has begun. Taken as a real time it would lie far in the
    // past and show a full bar.
    farming().SetLastTime(0);
    EXPECT_EQ(farming().CheckProgress(), 0.0f);
}

// A half second goes to the even second, so 1000.5 gives 1000 but 1001.5 gives 1002. The rows one
// millisecond to either side show that only the exact half is treated this way.
TEST_F(FarmAnimalInfoTest, NowIsTheUtcSecondRoundedHalfToEven) {
    struct Case {
        std::int64_t utcMs;
        std::int64_t seconds;
    };
    const Case cases[] = {{1000499, 1000}, {1000500, 1000}, {1000501, 1001}, {1001500, 1002}, {1001499, 1001}};
    for (const auto& c : cases) {
        clock->SetUtcMilliseconds(c.utcMs);
        EXPECT_EQ(FarmAnimalInfo::NowSeconds(), c.seconds) << c.utcMs;
    }
}

// An upgrade of the Count line drops the progress made so far: 45 of 60 seconds are 0.75, and the
// upgrade sets it back to 0.
TEST_F(FarmAnimalInfoTest, HiringAndLaterUpgradesRestartTheCycle) {
    farming().Upgrade(true);
    const std::int64_t hiredAt = NowSeconds();
    EXPECT_EQ(farming().LastTime(), hiredAt);
    clock->AdvanceSeconds(45);
    EXPECT_FLOAT_EQ(farming().CheckProgress(), 0.75f);
    line(FarmAnimalType::Farming, FarmAnimalUpgradeType::Count).Upgrade(true);
    EXPECT_EQ(farming().LastTime(), hiredAt + 45);
    EXPECT_EQ(farming().CheckProgress(), 0.0f);
    // CheckUpgrade restarts only a producing line.
    clock->AdvanceSeconds(10);
    // Level 0 leaves the start time at 45 seconds after the hire, while level 2 moves it to the
    // present, 45 + 10 = 55.
    farming().CheckUpgrade(0);
    EXPECT_EQ(farming().LastTime(), hiredAt + 45);
    farming().CheckUpgrade(2);
    EXPECT_EQ(farming().LastTime(), hiredAt + 55);
}

// Farming needs road 3, Fishing road 5 and a hired Farming, Chicken road 8 and a hired Fishing.
// Both conditions count: at road 9 with nothing hired, Fishing and Chicken stay locked. Each round
// sets the road and both levels, so no row depends on the one before.
TEST_F(FarmAnimalInfoTest, PensOpenWithTheRoadAndThePreviousAnimal) {
    struct Case {
        int road;
        int farmingLv;
        int fishingLv;
        bool farmingLocked;
        bool fishingLocked;
        bool chickenLocked;
    };
    const Case cases[] = {
        {0, 0, 0, true, true, true},   {2, 0, 0, true, true, true},    {3, 0, 0, false, true, true},
        {5, 0, 0, false, true, true},  {4, 1, 0, false, true, true},   {5, 1, 0, false, false, true},
        {7, 1, 1, false, false, true}, {8, 1, 1, false, false, false}, {8, 1, 0, false, false, true},
        {9, 0, 0, false, true, true},  {0, 2, 3, false, false, true},  // hired animals are never locked
    };
    for (const auto& c : cases) {
        SetRoad(c.road);
        animal(FarmAnimalType::Farming).lvUpgrade->Level.SetValue(c.farmingLv);
        animal(FarmAnimalType::Fishing).lvUpgrade->Level.SetValue(c.fishingLv);
        EXPECT_EQ(animal(FarmAnimalType::Farming).IsLock(), c.farmingLocked) << c.road << c.farmingLv << c.fishingLv;
        EXPECT_EQ(animal(FarmAnimalType::Fishing).IsLock(), c.fishingLocked) << c.road << c.farmingLv << c.fishingLv;
        EXPECT_EQ(animal(FarmAnimalType::Chicken).IsLock(), c.chickenLocked) << c.road << c.farmingLv << c.fishingLv;
    }
}

// One unlocked factory is enough, and only the animal's own world counts: ten factories in world 1
// do nothing for Fishing, and Chicken can be hired through world 3 while world 2 has none.
TEST_F(FarmAnimalInfoTest, AnimalKindKCanBeHiredOnceWorldKHasAnUnlockedFactory) {
    struct Case {
        int world1, world2, world3;
        bool farming, fishing, chicken;
    };
    const Case cases[] = {
        {0, 0, 0, false, false, false}, {1, 0, 0, true, false, false}, {10, 0, 1, true, false, true},
        {1, 1, 0, true, true, false},   {0, 3, 0, false, true, false},
    };
    for (const auto& c : cases) {
        worlds.unlocked = {{1, c.world1}, {2, c.world2}, {3, c.world3}};
        EXPECT_EQ(animal(FarmAnimalType::Farming).CanUnlock(), c.farming);
        EXPECT_EQ(animal(FarmAnimalType::Fishing).CanUnlock(), c.fishing);
        EXPECT_EQ(animal(FarmAnimalType::Chicken).CanUnlock(), c.chicken);
    }
}

// IsLock() and CanUnlock() answer separate questions: the first looks at the road and the previous
// animal, the second at the world's factories. A caller that wants to know whether hiring is
// possible needs both.
TEST_F(FarmAnimalInfoTest, FishingWaitsForWorldTwoEvenWithTheRoadAndFarmingReady) {
    SetRoad(5);
    animal(FarmAnimalType::Farming).Upgrade(true);
    worlds.unlocked = {{1, 10}};
    FarmAnimalInfo& fishing = animal(FarmAnimalType::Fishing);
    EXPECT_FALSE(fishing.IsLock());
    EXPECT_FALSE(fishing.CanUnlock());
    // The count is asked for on each call, so the answer changes without rebuilding the farm.
    worlds.unlocked[2] = 1;
    EXPECT_TRUE(fishing.CanUnlock());
}

TEST_F(FarmAnimalInfoTest, TheAnimalIsSavedUnderItsFarmAndIndex) {
    // The farm is restarted once the store is a file, so that its saved values are loaded from
    // that file.
    UseStoreFile();
    RestartFarm();
    FarmAnimalInfo& fishing = animal(FarmAnimalType::Fishing);
    EXPECT_EQ(fishing.m_income.saveKey(), "1_FarmAnimal_2_Cash");
    EXPECT_EQ(fishing.m_lastTime.saveKey(), "1_FarmAnimal_2_LastTime");
    EXPECT_EQ(line(FarmAnimalType::Fishing, FarmAnimalUpgradeType::Lv).Level.saveKey(), "1_FarmAnimal_2_Lv");
    EXPECT_EQ(line(FarmAnimalType::Fishing, FarmAnimalUpgradeType::Count).Level.saveKey(), "1_FarmAnimal_2_Count");
    fishing.Upgrade(true);
    // Changed values reach the store with this update, so it has to run before the store is read.
    // The income and the start time are kept as text, the levels as integers.
    LocalSave::Instance().OnUpdate();
    EXPECT_EQ(store().GetString("1_FarmAnimal_2_Cash"), "1500");
    EXPECT_EQ(store().GetString("1_FarmAnimal_2_LastTime"), std::to_string(NowSeconds()));
    EXPECT_EQ(store().GetInt("1_FarmAnimal_2_Lv"), 1);
    EXPECT_EQ(store().GetInt("1_FarmAnimal_2_Count"), 1);
    // Nothing is changed between the write and this restart, so the figures checked next come from
    // the file. Farming was never hired and must still be at level 0.
    RestartFarm();
    EXPECT_EQ(animal(FarmAnimalType::Fishing).Lv(), 1);
    EXPECT_EQ(animal(FarmAnimalType::Fishing).Income(), 1500);
    EXPECT_EQ(animal(FarmAnimalType::Farming).Lv(), 0);
}

// Loading a hired animal whose Count level is 0 raises Count to 1 and applies what that upgrade
// brings: one income step, 2000 x 1.1 = 2200, and a new cycle start. The Lv level stays at 4.
TEST_F(FarmAnimalInfoTest, AnOldSaveWithAHiredAnimalButNoCountLevelIsRepairedOnLoad) {
    UseStoreFile();
    // The old save is put into the file before the restart, because the repair takes place while
    // the farm loads.
    store().SetInt("1_FarmAnimal_3_Lv", 4);
    store().SetString("1_FarmAnimal_3_Cash", "2000");
    RestartFarm();
    FarmAnimalInfo& chicken = animal(FarmAnimalType::Chicken);
    EXPECT_EQ(chicken.Lv(), 4);
    EXPECT_EQ(line(FarmAnimalType::Chicken, FarmAnimalUpgradeType::Count).Lv(), 1);
    EXPECT_EQ(chicken.Income(), 2200);  // 2 times ahead of 1000 per second: +10 %
    EXPECT_EQ(chicken.LastTime(), NowSeconds());
    // An animal that was never hired is left as it was.
    EXPECT_EQ(line(FarmAnimalType::Farming, FarmAnimalUpgradeType::Count).Lv(), 0);
}

}  // namespace
}  // namespace game
