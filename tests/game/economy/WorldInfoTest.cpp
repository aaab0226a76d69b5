/*
 * Exercises the worlds with their factories and lounges: prices, numbering, unlocks with and
 * without a wait, resets, saving and the binding of scenery. StartWorlds builds three worlds and a
 * purse with the given gold and diamonds; a test then acts through a world or the manager and
 * checks the purse, events, log and store. A wait ends in the manager's OnUpdate once the clock
 * has moved past it. Tests that span a restart turn on a store file first, and after RestartWorlds
 * they fetch worlds and factories anew and set the task interface again.
 */
#include <cmath>
#include <string>
#include <vector>

#include "game/economy/WorldFakes.h"
#include "game/economy/WorldTest.h"

namespace game {
namespace {

using test::FakeTaskChains;

class WorldInfoTest : public test::WorldTest {
protected:
    /// Records UnlockWorld events as "UnlockWorld <world ID>".
    void RecordWorldUnlocks() {
        // Registered with the fixture as owner; the lines go into the fixture's event list, where
        // a test compares or counts them.
        EventManager::Instance().RegisterEvent(EventEnum::UnlockWorld, MakeHandler(this, [this](WorldInfo* w) {
                                                   events.push_back("UnlockWorld " + std::to_string(w->WorldID));
                                               }));
    }
    /// Opens world `worldID` and all its factories without paying, as the debug commands do.
    void OpenWorldWithAllFactories(int worldID) {
        // UnlockWorld refuses a world that is already open, and world 1 is open from the start, so
        // calling it there would fail the assertion.
        if (!world(worldID).IsUnlock()) {
            // A failed ASSERT leaves just this helper; the calling test carries on.
            ASSERT_TRUE(world(worldID).UnlockWorld(true));
        }
        world(worldID).GM_UnlockAllFactory();
    }
};

// Compares by ratio, because the prices run from 200 to beyond 1e44 and no fixed tolerance would
// suit both ends. The expected value must not be 0.
void ExpectRelativelyNear(double actual, double expected) {
    EXPECT_NEAR(actual / expected, 1.0, 1e-12) << actual << " vs " << expected;
}

TEST_F(WorldInfoTest, TheUnlockPriceOfARunningNumberFollowsItsFormula) {
    // Running numbers count factories on through the worlds and reset levels: 11 is the first
    // factory of world 2, and 31 is the first of world 1 at reset level 2.
    const struct {
        int floorID;
        double cost;
    } cases[] = {
        {1, 200}, {2, 8000}, {3, 140000}, {10, 5.6e12}, {11, 6.2e13}, {31, 1.82e34}, {41, 2.42e44},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floorID);
        ExpectRelativelyNear(WorldInfo::GetAllUnlockCost(c.floorID), c.cost);
    }
}

TEST_F(WorldInfoTest, TheResetPriceIsThatOfTheNextLevelsFirstFactory) {
    StartWorlds();
    // One reset level spans 3 worlds of 10 factories, so the price at a level is that of running
    // number 30 * level + 10 * (worldID - 1) + 1: world 2 at level 1 gives 41, world 1 at level 2
    // gives 61.
    const struct {
        int worldID;
        int level;
        double cost;
    } cases[] = {
        {1, 1, 1.82e34},
        {2, 1, WorldInfo::GetAllUnlockCost(41)},
        {3, 1, WorldInfo::GetAllUnlockCost(51)},
        {1, 2, WorldInfo::GetAllUnlockCost(61)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.worldID) + "/" + std::to_string(c.level));
        ExpectRelativelyNear(world(c.worldID).GetResetLevelUpCost(c.level), c.cost);
    }
    // The world is still at level 1, so its own level info must name the same price as the first
    // case.
    ExpectRelativelyNear(world(1).ResetLevelInfo->GetLevelUpCost(), 1.82e34);
}

TEST_F(WorldInfoTest, RunningNumbersDependOnWorldAndResetLevel) {
    // A factory's number is sortID + 10 * (worldID - 1) + 30 * (resetLevel - 1), a lounge's is
    // worldID + 3 * (resetLevel - 1). Factory 5 of world 3 at level 3 gets 5 + 20 + 60 = 85, and
    // its lounges get 3 + 6 = 9.
    const struct {
        int sortID, worldID, resetLevel, factoryNumber, loungeNumber;
    } cases[] = {
        {1, 1, 1, 1, 1},  {10, 1, 1, 10, 1}, {1, 2, 1, 11, 2}, {10, 3, 1, 30, 3},
        {1, 1, 2, 31, 4}, {1, 2, 2, 41, 5},  {5, 3, 3, 85, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sortID) + "/" + std::to_string(c.worldID) + "/" + std::to_string(c.resetLevel));
        EXPECT_EQ(WorldInfo::FactoryPrizeID(c.sortID, c.worldID, c.resetLevel), c.factoryNumber);
        EXPECT_EQ(WorldInfo::LoungePrizeID(c.worldID, c.resetLevel), c.loungeNumber);
    }
}

TEST_F(WorldInfoTest, TheWorldsAreBuiltWithTheirFactoriesAndLoungesOnTheirKeys) {
    StartWorlds();
    ASSERT_EQ(worlds().WorldInfoList.size(), 3u);
    for (int w = 1; w <= 3; ++w) {
        SCOPED_TRACE(w);
        EXPECT_EQ(world(w).WorldID, w);
        EXPECT_EQ(world(w).KeyPrefix(), "P84_" + std::to_string(w) + "_WorldInfo");
        // Unlock and reset level add their own suffix to the world's prefix, so neither overwrites
        // the other in the save.
        EXPECT_EQ(world(w).UnlockInfo->unlockData.saveKey(), "P84_" + std::to_string(w) + "_WorldInfo_UnlockInfo");
        EXPECT_EQ(world(w).ResetLevelInfo->levelData.saveKey(),
                  "P84_" + std::to_string(w) + "_WorldInfo_ResetLevelInfo");
        EXPECT_EQ(world(w).ResetLevel(), 1);
        EXPECT_EQ(world(w).ResetLevelInfo->MaxLevel, 99);
        ASSERT_EQ(world(w).FactoryList.size(), 10u);
        for (int s = 1; s <= 10; ++s) {
            EXPECT_EQ(factory(w, s).SortID, s);
            // Before any reset the ID equals the running number: factory 4 of world 3 has 4 + 20 =
            // 24.
            EXPECT_EQ(factory(w, s).ID, s + 10 * (w - 1));
        }
        ASSERT_EQ(world(w).LoungeInfoList.size(), 3u);
        EXPECT_EQ(world(w).LoungeInfoList[0]->Type, LoungeInfo::LoungeType::Lounge1);
        EXPECT_EQ(world(w).LoungeInfoList[2]->Type, LoungeInfo::LoungeType::Lounge3);
        // The lounges of a world share one number; the type in their key keeps their saves apart.
        for (const auto& l : world(w).LoungeInfoList) EXPECT_EQ(l->prizeID, w);
        ASSERT_NE(world(w).ResearchWorldManager, nullptr);
        EXPECT_EQ(world(w).ResearchWorldManager->WorldID, w);
    }
}

TEST_F(WorldInfoTest, WorldOneIsOpenFromTheFirstStartWithoutPayment) {
    StartWorlds(500);
    EXPECT_TRUE(world(1).IsUnlock());
    EXPECT_EQ(world(1).UnlockInfo->UnlockProgress(), UnlockProgressType::Unlock);
    EXPECT_FALSE(world(2).IsUnlock());
    EXPECT_FALSE(world(3).IsUnlock());
    EXPECT_EQ(worlds().CurrentWorldInfo, &world(1));
    EXPECT_EQ(purse().Gold(), 500);
    // Its first factory waits for the player, at no price.
    EXPECT_FALSE(factory(1, 1).IsUnlock());
    // The formula gives 200 for running number 1, yet this factory is free; a player who starts
    // with no gold could not open it otherwise.
    EXPECT_EQ(factory(1, 1).GetUnlockCost(), 0);
    EXPECT_EQ(worlds().UnlockCount(), 1);
    EXPECT_EQ(worlds().FactoryUnlockCount(), 0);
}

TEST_F(WorldInfoTest, ThePriceOfAWorldIsItsFirstFactorysUnlock) {
    StartWorlds();
    EXPECT_EQ(world(1).GetUnlockCost(), 0);
    // World 2 is priced like running number 11 and world 3 like 21, the first factory of each.
    ExpectRelativelyNear(world(2).GetUnlockCost(), 6.2e13);
    ExpectRelativelyNear(world(3).GetUnlockCost(), WorldInfo::GetAllUnlockCost(21));
}

TEST_F(WorldInfoTest, TheSavedCurrentWorldIndexPicksTheCurrentWorldAtStart) {
    // The saved index counts from 0, so 1 means world 2. 7 and -1 name no world: they are logged
    // as errors and world 1 is taken instead.
    const struct {
        int saved;
        int currentWorld;
        bool error;
    } cases[] = {{0, 1, false}, {1, 2, false}, {2, 3, false}, {7, 1, true}, {-1, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        Restart();
        // A save that has a current world has world 1 open (its first opening makes it current).
        store().SetInt("P84_1_WorldInfo_UnlockInfo", 1);
        // Has to be in the store before StartWorlds, which reads the index while it builds the
        // worlds.
        store().SetInt("P84_WorldManager_currentWorldIDData", c.saved);
        StartWorlds();
        ASSERT_NE(worlds().CurrentWorldInfo, nullptr);
        EXPECT_EQ(worlds().CurrentWorldInfo->WorldID, c.currentWorld);
        EXPECT_EQ(log->Contains(engine::LogLevel::Error, "is not a world"), c.error);
    }
}

TEST_F(WorldInfoTest, ChangingTheCurrentWorldSavesItsIndexForTheNextStart) {
    UseStoreFile();
    StartWorlds();
    // Pending values are written first, so a missing key means the index was never changed, not
    // that it is still waiting to be saved.
    LocalSave::Instance().OnUpdate();
    // A world that was never made current leaves the index as it is: nothing written.
    EXPECT_FALSE(store().HasKey("P84_WorldManager_currentWorldIDData"));
    worlds().ChangeCurrentWorldInfo(&world(3));
    EXPECT_EQ(worlds().currentWorldIDData->data(), 2);
    RestartWorlds();
    EXPECT_EQ(worlds().CurrentWorldInfo, &world(3));
    // A null world is refused with an error and the current one stays.
    worlds().ChangeCurrentWorldInfo(nullptr);
    EXPECT_EQ(worlds().CurrentWorldInfo, &world(3));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "ChangeCurrentWorldInfo without a world"));
}

TEST_F(WorldInfoTest, PayingForAWorldStartsItsWaitAndASecondPaymentIsRefused) {
    StartWorlds(1e14);
    RecordWorldUnlocks();
    // True means the payment was taken, not that the world is open; that follows after the 900 s
    // wait.
    ASSERT_TRUE(world(2).UnlockWorld(false));
    EXPECT_DOUBLE_EQ(purse().Gold(), 1e14 - 6.2e13);
    EXPECT_FALSE(world(2).IsUnlock());
    EXPECT_EQ(world(2).UnlockInfo->UnlockProgress(), UnlockProgressType::WaitTimeLock);
    EXPECT_NEAR(world(2).UnlockInfo->LeftUnlockTime(), 900, 0.01);
    EXPECT_FALSE(world(2).UnlockWorld(false));
    EXPECT_DOUBLE_EQ(purse().Gold(), 1e14 - 6.2e13);
    // The event belongs to the payment: it has been sent although the world is still waiting, and
    // the refused second call added none.
    EXPECT_EQ(std::count(events.begin(), events.end(), "UnlockWorld 2"), 1);
    // Not enough gold: nothing is charged and no event follows.
    EXPECT_FALSE(world(3).UnlockWorld(false));
    // After paying for world 2, 3.8e13 gold are left, which does not cover the price of running
    // number 21.
    EXPECT_EQ(world(3).UnlockInfo->UnlockProgress(), UnlockProgressType::Lock);
}

TEST_F(WorldInfoTest, ATimedWorldUnlockCompletesAcrossARestartOnceTheClockHasPassedIt) {
    UseStoreFile();
    StartWorlds(1e14);
    FakeTaskChains tasks;
    worlds().SetTaskInterface(&tasks);
    ASSERT_TRUE(world(2).UnlockWorld(false));
    // One second short of the 900 s wait, so the update must leave the world locked.
    clock->AdvanceSeconds(899);
    worlds().OnUpdate();
    EXPECT_FALSE(world(2).IsUnlock());
    EXPECT_EQ(tasks.worldProgress, 0);

    RestartWorlds();
    // The rebuilt manager needs its task interface again. A fresh fake also starts counting at 0,
    // so the counts below belong to the completion after the restart.
    FakeTaskChains afterRestart;
    worlds().SetTaskInterface(&afterRestart);
    EXPECT_FALSE(world(2).IsUnlock());
    EXPECT_EQ(world(2).UnlockInfo->UnlockProgress(), UnlockProgressType::WaitTimeLock);
    EXPECT_DOUBLE_EQ(purse().Gold(), 1e14 - 6.2e13);  // paid once, before the restart
    // 899 + 2 = 901 s since the payment, past the end time that was saved before the restart.
    clock->AdvanceSeconds(2);
    worlds().OnUpdate();
    EXPECT_TRUE(world(2).IsUnlock());
    EXPECT_EQ(world(2).UnlockInfo->UnlockProgress(), UnlockProgressType::Unlock);
    EXPECT_EQ(worlds().CurrentWorldInfo, &world(2));
    // Opening a world also makes it the current one; world 2 has index 1.
    EXPECT_EQ(worlds().currentWorldIDData->data(), 1);
    // Its first factory opens with it, for nothing; both chains hear of it.
    EXPECT_TRUE(factory(2, 1).IsUnlock());
    EXPECT_FALSE(factory(2, 2).IsUnlock());
    EXPECT_DOUBLE_EQ(purse().Gold(), 1e14 - 6.2e13);
    EXPECT_EQ(afterRestart.worldProgress, 1);
    EXPECT_EQ(afterRestart.factoryProgress, 1);
    EXPECT_EQ(worlds().UnlockCount(), 2);
    // Factory 1 of world 2 is the only open one, since the free factory of world 1 was not opened
    // in this test.
    EXPECT_EQ(worlds().FactoryUnlockCount(), 1);
}

TEST_F(WorldInfoTest, AnUnlockWithoutTheCheckSkipsTheWaitAndEmitsTheEvent) {
    StartWorlds();
    RecordWorldUnlocks();
    // The purse is empty and the world normally takes a wait, but passing true skips both, so the
    // opening and its effects happen within this call.
    ASSERT_TRUE(world(3).UnlockWorld(true));
    EXPECT_TRUE(world(3).IsUnlock());
    EXPECT_TRUE(factory(3, 1).IsUnlock());
    EXPECT_EQ(worlds().CurrentWorldInfo, &world(3));
    EXPECT_EQ(events, (std::vector<std::string>{"UnlockWorld 3"}));
    EXPECT_FALSE(world(3).UnlockWorld(true));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "this is ready unlock"));
}

TEST_F(WorldInfoTest, ALockedWorldProducesNothingWhateverItsFactories) {
    StartWorlds();
    // The debug command does not ask whether the world is open, which gives a locked world with
    // ten open factories.
    world(2).GM_UnlockAllFactory();
    EXPECT_EQ(world(2).UnlockCount(), 10);
    EXPECT_GT(factory(2, 1).ProduceSpeedSec(), 0);
    // The speed of a locked world is 0 even while its factories report one of their own; once it
    // opens, the same factories count in full.
    EXPECT_EQ(world(2).ProduceSpeedSec(), 0);
    EXPECT_EQ(worlds().FactoryUnlockCount(), 0);  // only unlocked worlds count
    ASSERT_TRUE(world(2).UnlockWorld(true));
    double sum = 0;
    for (const auto& f : world(2).FactoryList) sum += f->ProduceSpeedSec();
    EXPECT_DOUBLE_EQ(world(2).ProduceSpeedSec(), sum);
    EXPECT_EQ(worlds().FactoryUnlockCount(), 10);
}

TEST_F(WorldInfoTest, AFactoryIsOfferedOnlyOnceThePreviousOneIsOpen) {
    StartWorlds();
    EXPECT_TRUE(factory(1, 1).CanShowUnlock());
    EXPECT_FALSE(factory(1, 2).CanShowUnlock());
    EXPECT_FALSE(factory(2, 1).CanShowUnlock());  // world 2 is locked
    ASSERT_TRUE(factory(1, 1).UnlockFactory(false));
    EXPECT_TRUE(factory(1, 2).CanShowUnlock());
    EXPECT_FALSE(factory(1, 3).CanShowUnlock());
    ASSERT_TRUE(world(2).UnlockWorld(true));
    // Factory 1 opened together with its world and is still reported as showable. CanShowUnlock
    // looks at the world and the previous factory, so ask IsUnlock as well to find the factories
    // still to be bought.
    EXPECT_TRUE(factory(2, 1).CanShowUnlock());
    EXPECT_TRUE(factory(2, 2).CanShowUnlock());
}

TEST_F(WorldInfoTest, TheResetOfWorldTwoMovesItsFactoriesAndLoungesOntoFreshKeysAndKeepsTheMoney) {
    UseStoreFile();
    // The reset of world 2 costs 2.42e44, the price of running number 41, so 3e44 covers it. The
    // 77 diamonds show that a reset leaves them alone.
    StartWorlds(3e44, 77);
    OpenWorldWithAllFactories(2);
    // Raises the levels first; otherwise the checks for level 1 after the reset would hold without
    // any reset.
    world(2).GM_UnlockFactoryLevelMax();
    ASSERT_TRUE(lounge(2, LoungeInfo::LoungeType::Lounge1).UnlockFactory(true));
    ASSERT_TRUE(factory(1, 1).UnlockFactory(false));
    // Saves the state before the reset, so that the old keys hold real values when they are read
    // further down.
    LocalSave::Instance().OnUpdate();
    const double goldBefore = purse().Gold();

    ASSERT_TRUE(world(2).ResetWorld(false));
    EXPECT_EQ(world(2).ResetLevel(), 2);
    ExpectRelativelyNear(goldBefore - purse().Gold(), 2.42e44);
    EXPECT_EQ(purse().Diamond(), 77);
    for (int s = 1; s <= 10; ++s) {
        SCOPED_TRACE(s);
        // At reset level 2 the factories of world 2 get 10 + 30 + s, that is 41 to 50.
        EXPECT_EQ(factory(2, s).ID, 40 + s);
        // The reset opens the first factory again at once; the other nine are locked.
        EXPECT_EQ(factory(2, s).IsUnlock(), s == 1);
        EXPECT_EQ(factory(2, s).ValueLevel(), 1);
        EXPECT_EQ(factory(2, s).SpeedLevel(), 1);
        EXPECT_EQ(factory(2, s).StageLevel(), 0);
    }
    EXPECT_EQ(factory(2, 1).KeyPrefix(), "P84_41_FactoryInfo");
    for (const auto& l : world(2).LoungeInfoList) {
        // 2 + 3 * (2 - 1) = 5, shared by the three lounges.
        EXPECT_EQ(l->prizeID, 5);
        EXPECT_FALSE(l->IsUnlock());
    }
    EXPECT_EQ(lounge(2, LoungeInfo::LoungeType::Lounge1).KeyPrefix(), "P84_5_Lounge1_LoungeInfo");
    // The other worlds are untouched.
    EXPECT_TRUE(factory(1, 1).IsUnlock());
    EXPECT_EQ(factory(1, 1).ID, 1);
    EXPECT_EQ(world(3).ResetLevel(), 1);

    LocalSave::Instance().OnUpdate();
    EXPECT_EQ(store().GetString("P84_41_FactoryInfo_UnlockInfo_UnlockProgress", ""), "Unlock");
    EXPECT_EQ(store().GetInt("P84_2_WorldInfo_ResetLevelInfo", 0), 2);
    // The old keys keep what they held; nothing reads them any more.
    EXPECT_EQ(store().GetInt("P84_11_FactoryInfo_ProduceValueLevelInfo", 0), 25);
    EXPECT_EQ(store().GetInt("P84_2_Lounge1_LoungeInfo_Unlock", 0), 1);

    // The reset level is read back from the save, and the numbers follow from it; with level 1 the
    // world would bind to the old keys and show its former factories.
    RestartWorlds();
    EXPECT_EQ(world(2).ResetLevel(), 2);
    EXPECT_EQ(factory(2, 1).ID, 41);
    EXPECT_TRUE(factory(2, 1).IsUnlock());
    EXPECT_FALSE(factory(2, 2).IsUnlock());
    EXPECT_EQ(factory(2, 10).ID, 50);
    EXPECT_EQ(lounge(2, LoungeInfo::LoungeType::Lounge3).prizeID, 5);
    EXPECT_FALSE(lounge(2, LoungeInfo::LoungeType::Lounge1).IsUnlock());
    EXPECT_EQ(purse().Diamond(), 77);
    ExpectRelativelyNear(goldBefore - purse().Gold(), 2.42e44);
}

TEST_F(WorldInfoTest, AResetWithoutEnoughGoldChangesNothing) {
    // Below the 1.82e34 that the first reset of world 1 costs.
    StartWorlds(1e34);
    OpenWorldWithAllFactories(1);
    EXPECT_FALSE(world(1).ResetWorld(false));
    EXPECT_EQ(world(1).ResetLevel(), 1);
    EXPECT_EQ(factory(1, 1).ID, 1);
    EXPECT_TRUE(factory(1, 5).IsUnlock());
    EXPECT_EQ(purse().Gold(), 1e34);
}

TEST_F(WorldInfoTest, AResetAlwaysChecksAndChargesThePriceWhateverTheCallerPasses) {
    // Short by one part in 1e9, far more than the rounding error of a double, so the shortage is
    // small but real.
    StartWorlds(1.82e34 * (1 - 1e-9));
    OpenWorldWithAllFactories(1);
    const double shortOfPrice = purse().Gold();
    // For unlocks, true skips the price. A reset ignores it, and both values are refused in the
    // same way.
    for (bool passCheckMoney : {false, true}) {
        EXPECT_FALSE(world(1).ResetWorld(passCheckMoney)) << passCheckMoney;
        EXPECT_EQ(world(1).ResetLevel(), 1);
        EXPECT_EQ(factory(1, 1).ID, 1);
        EXPECT_EQ(purse().Gold(), shortOfPrice);
    }
    // About 1.82e25 was missing, so 1e33 more covers the price.
    purse().AddGold(1e33);
    const double before = purse().Gold();
    ASSERT_TRUE(world(1).ResetWorld(true));
    EXPECT_EQ(world(1).ResetLevel(), 2);
    ExpectRelativelyNear(before - purse().Gold(), 1.82e34);
}

TEST_F(WorldInfoTest, TheFirstResetOfWorldOneCostsItsPriceAndStartsAtRunningNumber31) {
    StartWorlds(2e34);
    OpenWorldWithAllFactories(1);
    ASSERT_TRUE(world(1).ResetWorld(false));
    ExpectRelativelyNear(2e34 - purse().Gold(), 1.82e34);
    // World 1 goes on after the last numbers of world 3 at level 1: factories from 31 and lounges
    // at 4, after 30 and 3.
    EXPECT_EQ(factory(1, 1).ID, 31);
    EXPECT_EQ(factory(1, 10).ID, 40);
    EXPECT_EQ(lounge(1, LoungeInfo::LoungeType::Lounge2).prizeID, 4);
    EXPECT_TRUE(factory(1, 1).IsUnlock());
    // Follows from the first factory being open again; a world with no open factory would have
    // nothing to add up.
    EXPECT_GT(world(1).ProduceSpeedSec(), 0);
}

TEST_F(WorldInfoTest, AResetAtTheHighestLevelIsRefused) {
    StartWorlds();
    // Sets the highest level directly, the MaxLevel of 99, without paying for the levels between.
    world(1).ResetLevelInfo->SetLevel(99);
    purse().AddGold(1e300);
    EXPECT_FALSE(world(1).ResetWorld(true));
    EXPECT_EQ(world(1).ResetLevel(), 99);
    // The warning shows that the level limit refused the reset, not a lack of gold.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "level is Max"));
}

TEST_F(WorldInfoTest, TheDebugCommandsOpenAndMaximiseTheCurrentWorldsFactories) {
    StartWorlds();
    ASSERT_TRUE(factory(1, 1).UnlockFactory(false));
    // Opens the factory's own unlock directly, for free and without its wait, so there is a second
    // open factory to raise.
    factory(1, 2).UnlockInfo->Unlock(true);
    // Raises factories that are open: 1 and 2 go to level 25, while 3 stays at 1.
    worlds().GM_UnlockFactoryLevelMax();
    EXPECT_EQ(factory(1, 1).ValueLevel(), 25);
    EXPECT_EQ(factory(1, 2).SpeedLevel(), 25);
    EXPECT_EQ(factory(1, 3).ValueLevel(), 1);  // still locked
    worlds().GM_UnlockAllFactory();
    EXPECT_EQ(world(1).UnlockCount(), 10);
    EXPECT_EQ(factory(1, 6).UnlockInfo->UnlockProgress(), UnlockProgressType::Unlock);  // no wait
    EXPECT_EQ(purse().Gold(), 0);
    EXPECT_EQ(world(2).UnlockCount(), 0);  // only the current world
}

TEST_F(WorldInfoTest, TheScenerySideIsBoundBelowTheRootAndDrivenInOrder) {
    StartWorlds();
    // The manager and the views hold pointers to this guide and the list, so both must exist as
    // long as the worlds are updated.
    test::FakeGuide guide;
    std::vector<std::string> order;
    guide.order = &order;
    worlds().SetGuide(&guide);
    // The worlds look for a root node of this name; without one no scenery is bound.
    engine::Node* root = engine::Node::Create("LoadComponent");
    auto* rootView = root->AddComponent<test::FakeWorldRootView>();
    engine::Node* worldNode = engine::Node::Create("World_1", root);
    auto* worldView = worldNode->AddComponent<test::FakeWorldView>();
    worldView->prefabWorldID = 1;
    worldView->order = &order;
    std::vector<test::FakeFactoryView*> factoryViews;
    for (int s = 1; s <= 10; ++s) {
        if (s == 3) continue;  // factory 3 has no scenery
        engine::Node* node = engine::Node::Create("Factory_" + std::to_string(s), worldNode);
        if (s == 7) node->SetActive(false);  // inactive scenery binds too
        auto* view = node->AddComponent<test::FakeFactoryView>();
        // Set before LoadComponent, because the ID the view reports decides which factory it is
        // bound to.
        view->factoryID = s;
        view->order = &order;
        factoryViews.push_back(view);
    }
    auto* loungeView = engine::Node::Create("Lounge_2", worldNode)->AddComponent<test::FakeLoungeView>();
    loungeView->type = LoungeInfo::LoungeType::Lounge2;
    loungeView->order = &order;

    worlds().LoadComponent();
    EXPECT_EQ(worlds().component, rootView);
    EXPECT_EQ(rootView->data, &worlds());
    EXPECT_EQ(world(1).component, worldView);
    EXPECT_EQ(worldView->data, &world(1));
    // The binding goes both ways: the view receives its factory through LoadData, and the factory
    // keeps the view as its component.
    for (auto* view : factoryViews) {
        EXPECT_EQ(view->data, &factory(1, view->factoryID));
        EXPECT_EQ(factory(1, view->factoryID).component, view);
    }
    // Missing scenery is logged and leaves the pointer null; the factories after it are bound all
    // the same.
    EXPECT_EQ(factory(1, 3).component, nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "not find factoryComponent id:3"));
    EXPECT_EQ(loungeView->data, &lounge(1, LoungeInfo::LoungeType::Lounge2));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "not find loungeComponent type:Lounge1"));
    // Worlds 2 and 3 have no scenery and their templates do not exist.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no world scenery for world 2 (template 'Prefabs/World_2')"));
    EXPECT_EQ(world(2).component, nullptr);

    // Drops the LoadData lines of the binding, so the list begins with StartBattle.
    order.clear();
    worlds().StartBattle();
    // The root was given no shared list, so its call is found in its own record and does not count
    // in the order below.
    EXPECT_EQ(rootView->calls.back(), "InitData");
    EXPECT_EQ(order.front(), "world InitData");
    EXPECT_EQ(order[1], "factory1 InitData");
    EXPECT_EQ(order.back(), "lounge InitData");

    order.clear();
    // One frame runs the guide first, then the world view, its factories and the lounge last.
    worlds().OnUpdate();
    // Asserted first, since the indexed reads below would run past the end of a shorter list.
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[0], "guide");
    EXPECT_EQ(order[1], "world OnUpdate");
    EXPECT_EQ(order[2], "factory1 OnUpdate");
    EXPECT_EQ(order.back(), "lounge OnUpdate");
}

TEST_F(WorldInfoTest, WithoutAWorldRootTheWorldsStayWithoutScenery) {
    StartWorlds();
    // No node was created, so the search for the root fails; that is logged and the component
    // stays null.
    worlds().LoadComponent();
    EXPECT_EQ(worlds().component, nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "not find LoadComponent"));
    worlds().StartBattle();  // nothing to initialise, nothing fails
    // An update has to cope with worlds and factories whose component is null.
    worlds().OnUpdate();
    EXPECT_TRUE(world(1).IsUnlock());
}

TEST_F(WorldInfoTest, AMissingWorldRecordIsNamedAndTheWorldOpensWithoutWaiting) {
    // Replaces the config with one that has no record for world 3. It is written before the
    // restart so that the worlds start with it.
    resources.Write("WorldPrefabConfig.json", R"({"type": "WorldPrefabConfig", "records": [
        {"ID": 1, "Prefab": "Prefabs/World_1", "UnlockTime": 0},
        {"ID": 2, "Prefab": "Prefabs/World_2", "UnlockTime": 900}]})");
    Restart();
    StartWorlds(1e30);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "没有找到此值:3"));
    ASSERT_NE(worlds().GetWorldInfo(3), nullptr);
    EXPECT_EQ(world(3).configInfo, nullptr);
    // Without a record there is no UnlockTime, and the wait counts as none: the paid unlock opens
    // the world within this call.
    ASSERT_TRUE(world(3).UnlockWorld(false));
    EXPECT_TRUE(world(3).IsUnlock());
}

}  // namespace
}  // namespace game
