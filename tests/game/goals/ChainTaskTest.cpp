/*
 * Follows the three task chains through their steps. A step counts up to its target, waits for its
 * reward, ends when GetReward collects it, and gives way to the next one only through
 * ChangeNewTask. The factory and world chains walk their table rows in order and read their
 * progress from what is already open, while the loop chain draws each later step at random. The
 * restart tests check what the next run makes of a saved step, including a collected one and a
 * damaged one.
 */
#include "game/goals/GoalsTest.h"

namespace game {
namespace {

class ChainTaskTest : public test::GoalsTest {};

TEST_F(ChainTaskTest, TheChainsStartOnTheirFirstRowsInTheirOrder) {
    StartGoals();
    EXPECT_EQ(factoryChain().Key(), "P84_ChainTask_UnlockFactory");
    EXPECT_EQ(worldChain().Key(), "P84_ChainTask_UnlockWorld");
    EXPECT_EQ(loopChain().Key(), "P84_ChainTask_Loop");
    EXPECT_EQ(factoryChain().TaskType(), TaskType::UnlockFactory);
    EXPECT_EQ(factoryChain().CompleteValue(), 1);
    EXPECT_EQ(factoryChain().CurrentValue(), 0);  // no factory open yet
    EXPECT_EQ(factoryChain().TaskProgressType(), TaskProgressType::Playing);
    EXPECT_EQ(worldChain().TaskType(), TaskType::UnlockWorld);
    EXPECT_EQ(worldChain().CurrentValue(), 1);  // world 1 is open from the start
    EXPECT_EQ(worldChain().CompleteValue(), 2);
    EXPECT_EQ(loopChain().TaskType(), TaskType::PlayerGame);  // always row 0 first
    EXPECT_EQ(loopChain().CompleteValue(), 120);
    for (ChainTaskInfo* chain : {&factoryChain(), &worldChain(), &loopChain()}) EXPECT_EQ(chain->OrderIndex(), 0);
}

TEST_F(ChainTaskTest, FactoryUnlocksAdvanceTheFactoryChainAndWorldUnlocksTheWorldChain) {
    StartGoals();
    ASSERT_TRUE(factory(1, 1).UnlockFactory(false));
    EXPECT_EQ(factoryChain().CurrentValue(), 1);
    EXPECT_EQ(factoryChain().TaskProgressType(), TaskProgressType::WaitRewardGet);
    EXPECT_EQ(worldChain().CurrentValue(), 1);
    ASSERT_TRUE(world(2).UnlockWorld(true));  // opens factory 1 of world 2 too
    ASSERT_TRUE(world(2).IsUnlock());
    EXPECT_EQ(worldChain().CurrentValue(), 2);
    EXPECT_EQ(worldChain().TaskProgressType(), TaskProgressType::WaitRewardGet);
    // The factory and world chains wait; the loop chain is still counting.
    EXPECT_EQ(tasks().WaitRewardCount(), 2);
}

TEST_F(ChainTaskTest, AStepWhoseTargetIsAlreadyMetIsCollectableTheMomentItIsSetUp) {
    StartGoals(1e9);
    ASSERT_TRUE(factory(1, 1).UnlockFactory(false));
    ASSERT_TRUE(factory(1, 2).UnlockFactory(true));
    ASSERT_TRUE(factory(1, 3).UnlockFactory(true));
    ASSERT_EQ(worlds().FactoryUnlockCount(), 3);
    // The first step stayed at its target of 1 while three factories opened, so the next step is
    // set up with all three already there.
    ASSERT_TRUE(factoryChain().GetReward());  // the first step (1 factory): 500 gold
    // Cleared so that the one event checked below belongs to setting up the new step.
    taskEvents.clear();
    ASSERT_TRUE(factoryChain().ChangeNewTask());
    EXPECT_EQ(factoryChain().OrderIndex(), 1);
    EXPECT_EQ(factoryChain().CompleteValue(), 3);
    EXPECT_EQ(factoryChain().CurrentValue(), 3);
    EXPECT_EQ(factoryChain().TaskProgressType(), TaskProgressType::WaitRewardGet);
    ASSERT_EQ(taskEvents.size(), 1u);
    EXPECT_EQ(taskEvents[0], &factoryChain());
}

TEST_F(ChainTaskTest, OnlyACollectedTaskMovesOn) {
    StartGoals();
    // Tried in each state in turn: refused while counting and while waiting, accepted once the
    // reward is collected.
    EXPECT_FALSE(factoryChain().ChangeNewTask());  // counting
    ASSERT_TRUE(factory(1, 1).UnlockFactory(false));
    EXPECT_FALSE(factoryChain().ChangeNewTask());  // waiting
    EXPECT_EQ(factoryChain().OrderIndex(), 0);
    ASSERT_TRUE(factoryChain().GetReward());
    EXPECT_TRUE(factoryChain().ChangeNewTask());
    EXPECT_EQ(factoryChain().OrderIndex(), 1);
}

TEST_F(ChainTaskTest, TheLastStepOfAnOrderedChainStaysCollectedForGood) {
    StartGoals(1e9);
    ASSERT_TRUE(factory(1, 1).UnlockFactory(false));
    ASSERT_TRUE(factoryChain().GetReward());
    ASSERT_TRUE(factoryChain().ChangeNewTask());
    ASSERT_TRUE(factory(1, 2).UnlockFactory(true));
    ASSERT_TRUE(factory(1, 3).UnlockFactory(true));
    ASSERT_EQ(factoryChain().TaskProgressType(), TaskProgressType::WaitRewardGet);
    ASSERT_TRUE(factoryChain().GetReward());
    EXPECT_EQ(purse().Diamond(), 2);  // 2.9 diamonds pay 2
    // The table has only two factory rows, so there is no third step to move to; the chain keeps
    // index 1 and stays in End.
    EXPECT_FALSE(factoryChain().ChangeNewTask());
    EXPECT_EQ(factoryChain().OrderIndex(), 1);
    EXPECT_EQ(factoryChain().TaskProgressType(), TaskProgressType::End);
    taskEvents.clear();
    // A fourth factory must not wake the ended step: the value stays at 3 and no event is sent.
    ASSERT_TRUE(factory(1, 4).UnlockFactory(true));
    EXPECT_EQ(factoryChain().TaskProgressType(), TaskProgressType::End);
    EXPECT_EQ(factoryChain().CurrentValue(), 3);
    EXPECT_TRUE(taskEvents.empty());
    EXPECT_EQ(tasks().WaitRewardCount(), 0);
}

TEST_F(ChainTaskTest, TheLoopDrawsItsNextRowFromTheWholeListAndScalesGoldTargetsByProduction) {
    StartGoals();
    ASSERT_TRUE(factory(1, 1).UnlockFactory(false));
    ASSERT_DOUBLE_EQ(worlds().ProduceSpeedSec(), 2.5);
    const struct {
        int draw;
        TaskType type;
        // For the gold tasks the table gives seconds of production: 60 × 2.5 = 150 to earn and 300
        // × 2.5 = 750 to spend. The play task keeps its 120 seconds unscaled.
        double target;
        float reward;
    } cases[] = {{1, TaskType::EarnGold, 60 * 2.5, 3},
                 {2, TaskType::CostGold, 300 * 2.5, 5},
                 {0, TaskType::PlayerGame, 120, 2},
                 {0, TaskType::PlayerGame, 120, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        // Brings the task to its target without playing it, so that it can be collected at once.
        loopChain().GM_CompleteTask();
        ASSERT_TRUE(loopChain().GetReward());
        engine->random().SetSource([&c](int n) {
            EXPECT_EQ(n, 3);  // the whole list
            return c.draw;
        });
        ASSERT_TRUE(loopChain().ChangeNewTask());
        EXPECT_EQ(loopChain().TaskType(), c.type);
        EXPECT_DOUBLE_EQ(loopChain().CompleteValue(), c.target);
        EXPECT_EQ(loopChain().CurrentValue(), 0);
        EXPECT_EQ(loopChain().RewardCount(), c.reward);
        EXPECT_EQ(loopChain().TaskProgressType(), TaskProgressType::Playing);
        // The index does not grow in the loop, whichever row was drawn.
        EXPECT_EQ(loopChain().OrderIndex(), 0);
    }
}

TEST_F(ChainTaskTest, SpendingCountsOnlyForASpendTaskAndEarningOnlyForAnEarnTask) {
    StartGoals(1e6);
    ASSERT_TRUE(factory(1, 1).UnlockFactory(false));  // 2.5 gold a second: earn 150, spend 750
    // Finishes the present loop task and draws the given row: 0 play, 1 earn, 2 spend. A failed
    // ASSERT in here leaves only the lambda, so the callers check the task type themselves before
    // going on.
    const auto loopOn = [&](int draw) {
        loopChain().GM_CompleteTask();
        ASSERT_TRUE(loopChain().GetReward());
        engine->random().SetSource([draw](int) { return draw; });
        ASSERT_TRUE(loopChain().ChangeNewTask());
    };
    loopOn(1);
    ASSERT_EQ(loopChain().TaskType(), TaskType::EarnGold);
    purse().AddGold(-100);
    EXPECT_EQ(loopChain().CurrentValue(), 0);
    purse().AddGold(100);
    EXPECT_EQ(loopChain().CurrentValue(), 100);
    // 100 + 500 is cut to the target of 150, and the task starts waiting.
    purse().AddGold(500);
    EXPECT_EQ(loopChain().CurrentValue(), 150);
    EXPECT_EQ(loopChain().TaskProgressType(), TaskProgressType::WaitRewardGet);

    loopOn(2);
    ASSERT_EQ(loopChain().TaskType(), TaskType::CostGold);
    purse().AddGold(400);
    EXPECT_EQ(loopChain().CurrentValue(), 0);
    // Spending arrives as a negative amount and is counted as a positive one, 400 of the 750.
    purse().AddGold(-400);
    EXPECT_EQ(loopChain().CurrentValue(), 400);
    // Neither touches the unlock chains.
    EXPECT_EQ(factoryChain().CurrentValue(), 1);
    EXPECT_EQ(worldChain().CurrentValue(), 1);
}

TEST_F(ChainTaskTest, ATaskCollectedJustBeforeTheGameClosedMovesOnAtTheNextStart) {
    UseStoreFile();
    StartGoals();
    ASSERT_TRUE(factory(1, 1).UnlockFactory(false));
    ASSERT_TRUE(factoryChain().GetReward());
    // The run ends between GetReward and ChangeNewTask, so the save holds an ended step that the
    // next start has to move on from.
    RestartGoals();
    EXPECT_EQ(factoryChain().OrderIndex(), 1);
    EXPECT_EQ(factoryChain().CompleteValue(), 3);
    // The new step counts the one factory opened in the last run.
    EXPECT_EQ(factoryChain().CurrentValue(), 1);
    EXPECT_EQ(factoryChain().TaskProgressType(), TaskProgressType::Playing);
    // The 500 of the first step, paid once and not again by the restart.
    EXPECT_EQ(purse().Gold(), 500);
}

TEST_F(ChainTaskTest, TheChainsKeepTheirStepsAcrossARestart) {
    UseStoreFile();
    StartGoals();
    ASSERT_TRUE(factory(1, 1).UnlockFactory(false));
    ASSERT_TRUE(factoryChain().GetReward());
    ASSERT_TRUE(factoryChain().ChangeNewTask());
    for (int i = 0; i < 30; ++i) Frame(1);
    const double played = loopChain().CurrentValue();
    // Makes sure there is real progress to carry over; a value still at 0 would pass the
    // comparison below without proving anything.
    ASSERT_GE(played, 25);
    RestartGoals();
    EXPECT_EQ(factoryChain().OrderIndex(), 1);
    EXPECT_EQ(factoryChain().TaskProgressType(), TaskProgressType::Playing);
    EXPECT_EQ(loopChain().TaskType(), TaskType::PlayerGame);
    EXPECT_EQ(loopChain().CurrentValue(), played);
    EXPECT_TRUE(taskEvents.empty());  // a saved step is not set up again
}

TEST_F(ChainTaskTest, APlayTaskOfTwoMinutesCompletesAfterTwoMinutesOfPlay) {
    StartGoals();
    Frame(0.1f);
    // 476 frames of 0.25 make 119 seconds, so even with the 0.1 before them the target of 120 is
    // not reached.
    for (int i = 0; i < 119 * 4; ++i) Frame(0.25f);
    EXPECT_EQ(loopChain().TaskProgressType(), TaskProgressType::Playing);
    // Two more seconds go past 120, and the value is cut to the target.
    for (int i = 0; i < 8; ++i) Frame(0.25f);
    EXPECT_EQ(loopChain().CurrentValue(), 120);
    EXPECT_EQ(loopChain().TaskProgressType(), TaskProgressType::WaitRewardGet);
    EXPECT_EQ(tasks().WaitRewardCount(), 1);
}

TEST_F(ChainTaskTest, ADamagedSavedStepIsSetUpAgainAtItsChainPosition) {
    UseStoreFile();
    StartGoals();
    ASSERT_TRUE(factory(1, 1).UnlockFactory(false));
    ASSERT_TRUE(factoryChain().GetReward());
    ASSERT_TRUE(factoryChain().ChangeNewTask());
    // Adds one to the count of the single open factory, so the 1 expected after the restart cannot
    // be the saved value.
    factoryChain().AddTaskValue(1);
    LocalSave::Instance().OnUpdate();
    // Two ways a saved state can be unusable: text that names no state or task for the factory
    // chain, and a bare number for the loop chain.
    store().SetString("P84_ChainTask_UnlockFactory_taskProgressTypeData", "Garbled");
    store().SetString("P84_ChainTask_UnlockFactory_taskType", "NoSuchTask");
    store().SetString("P84_ChainTask_Loop_taskProgressTypeData", "7");
    RestartGoals();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "the saved task state is not usable"));
    // The position is kept although the state is lost, so the chain resumes at its second step
    // instead of starting over.
    EXPECT_EQ(factoryChain().OrderIndex(), 1);
    EXPECT_EQ(factoryChain().TaskType(), TaskType::UnlockFactory);
    EXPECT_EQ(factoryChain().CompleteValue(), 3);
    EXPECT_EQ(factoryChain().CurrentValue(), 1);  // counted again from the open factories
    EXPECT_EQ(factoryChain().TaskProgressType(), TaskProgressType::Playing);
    EXPECT_EQ(loopChain().TaskType(), TaskType::PlayerGame);
    EXPECT_EQ(loopChain().TaskProgressType(), TaskProgressType::Playing);
    EXPECT_EQ(purse().Gold(), 500);  // nothing paid twice
}

TEST_F(ChainTaskTest, WithoutATaskTableTheChainsStayEmptyAndSaySo) {
    // The fixture's constructor has already loaded the table, so removing the file alone would not
    // take it away.
    resources.Remove("TaskConfig.json");
    Restart();  // a run that never had the table
    StartGoals();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "the task table is not loaded"));
    EXPECT_EQ(factoryChain().TaskType(), TaskType::None);
    EXPECT_EQ(loopChain().TaskType(), TaskType::None);
    // An unlock still reaches the chains when they have no task, and it must leave them empty.
    ASSERT_TRUE(factory(1, 1).UnlockFactory(false));
    EXPECT_EQ(tasks().WaitRewardCount(), 0);
    EXPECT_EQ(tasks().UnlockFactoryOrderIndex(), 0);
}

}  // namespace
}  // namespace game
