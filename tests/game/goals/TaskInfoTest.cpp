/*
 * Follows a task from set-up through counting to waiting for its reward and to its end, checking
 * state, value, purse and announcements along the way. A test builds a task, gives it a target and
 * a start value, feeds it by adding amounts or by stepping the engine, and may then collect the
 * reward. The taskEvents list holds a pointer to a task for an announced change. Set-up announces
 * a target that is already met, so a test that counts later events on such a task has to empty the
 * list after set-up.
 */
#include <cmath>

#include "game/goals/GoalsTest.h"

namespace game {
namespace {

class TaskInfoTest : public test::GoalsTest {
protected:
    TaskInfoTest() { StartGoals(); }
};

// The start value is compared with the target during set-up, before anything is added. A start of
// 4 against a target of 3 counts as met and stays 4, since set-up does not cut it back. A target
// of 0 is met from 0.
TEST_F(TaskInfoTest, ATaskWhoseTargetIsMetWaitsAtOnceAndSaysSoAnyOtherCountsQuietly) {
    const struct {
        float target, start;
        TaskProgressType state;
        int events;
    } cases[] = {{3, 3, TaskProgressType::WaitRewardGet, 1},
                 {3, 4, TaskProgressType::WaitRewardGet, 1},
                 {3, 2, TaskProgressType::Playing, 0},
                 {0, 0, TaskProgressType::WaitRewardGet, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.target) + " from " + std::to_string(c.start));
        TaskInfo task("T");
        // The list outlives the tasks of the loop. Without this, the event of the first case would
        // still be there in the second and the count would be 2 instead of 1.
        taskEvents.clear();
        task.SetNewTaskInfo(TaskType::UnlockFactory, c.target, c.start, TaskRewardType::Gold, 7);
        EXPECT_EQ(task.TaskProgressType(), c.state);
        EXPECT_EQ(task.CurrentValue(), c.start);
        EXPECT_EQ(task.CompleteValue(), c.target);
        EXPECT_EQ(task.RewardCount(), 7);
        // Stops the test on a wrong count, because element 0 is read next and an empty list has
        // none.
        ASSERT_EQ(static_cast<int>(taskEvents.size()), c.events);
        if (c.events) {
            EXPECT_EQ(taskEvents[0], &task);
        }
    }
}

TEST_F(TaskInfoTest, ProgressStopsExactlyAtTheTarget) {
    TaskInfo task("T");
    task.SetNewTaskInfo(TaskType::EarnGold, 300, 0, TaskRewardType::Diamond, 2);
    EXPECT_TRUE(task.AddTaskValue(299));
    EXPECT_EQ(task.TaskProgressType(), TaskProgressType::Playing);
    // 299 + 500 would be 799; the value is held at 300, and the call still returns true because
    // part of the amount was taken.
    EXPECT_TRUE(task.AddTaskValue(500));
    EXPECT_EQ(task.CurrentValue(), 300);
    EXPECT_EQ(task.TaskProgressType(), TaskProgressType::WaitRewardGet);
    // One event for each accepted add. Set-up gave none, as 0 is below 300.
    EXPECT_EQ(taskEvents.size(), 2u);
    // A waiting task takes no more.
    EXPECT_FALSE(task.AddTaskValue(1));
    EXPECT_EQ(task.CurrentValue(), 300);
    EXPECT_EQ(taskEvents.size(), 2u);
}

TEST_F(TaskInfoTest, ReachingTheTargetExactlyCompletesIt) {
    TaskInfo task("T");
    task.SetNewTaskInfo(TaskType::CostGold, 300, 0, TaskRewardType::Diamond, 2);
    EXPECT_TRUE(task.AddTaskValue(300));
    EXPECT_EQ(task.TaskProgressType(), TaskProgressType::WaitRewardGet);
}

TEST_F(TaskInfoTest, ATaskNeverSetUpCountsNothingAndPaysNothing) {
    TaskInfo task("T");
    EXPECT_EQ(task.TaskType(), TaskType::None);
    EXPECT_FALSE(task.AddTaskValue(5));
    EXPECT_FALSE(task.GetReward());
    EXPECT_EQ(task.CurrentValue(), 0);
    EXPECT_TRUE(taskEvents.empty());
}

TEST_F(TaskInfoTest, TheRewardIsPaidOnceInItsCurrencyDiamondsTruncated) {
    const struct {
        TaskRewardType type;
        // Diamonds are whole numbers, so 2.9 pays 2, cut off and not rounded to 3. A reward of
        // type None pays nothing, yet collecting it succeeds and ends the task.
        float amount;
        double gold;
        int diamonds;
    } cases[] = {{TaskRewardType::Diamond, 2.9f, 0, 2},
                 {TaskRewardType::Diamond, 5, 0, 5},
                 {TaskRewardType::Gold, 500, 500, 0},
                 {TaskRewardType::None, 9, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type) + " " + std::to_string(c.amount));
        // The purse is shared by the cases and the balances are compared as totals, so both
        // currencies go back to zero first.
        purse().ClearGold(PrizeType::Gold);
        purse().ClearGold(PrizeType::Diamond);
        TaskInfo task("T");
        // Target 1 from start 1 is met at set-up, which makes the task collectable without adding
        // anything.
        task.SetNewTaskInfo(TaskType::UnlockFactory, 1, 1, c.type, c.amount);
        // Drops the event that set-up recorded for the met target, so the one counted below comes
        // from GetReward.
        taskEvents.clear();
        EXPECT_TRUE(task.GetReward());
        EXPECT_EQ(task.TaskProgressType(), TaskProgressType::End);
        EXPECT_EQ(purse().Gold(), c.gold);
        EXPECT_EQ(purse().Diamond(), c.diamonds);
        EXPECT_EQ(taskEvents.size(), 1u);
        // Collected once only.
        EXPECT_FALSE(task.GetReward());
        EXPECT_EQ(purse().Gold(), c.gold);
        EXPECT_EQ(purse().Diamond(), c.diamonds);
    }
}

TEST_F(TaskInfoTest, ATaskStillCountingCannotBeCollected) {
    TaskInfo task("T");
    task.SetNewTaskInfo(TaskType::EarnGold, 300, 0, TaskRewardType::Gold, 50);
    EXPECT_FALSE(task.GetReward());
    EXPECT_EQ(task.TaskProgressType(), TaskProgressType::Playing);
    EXPECT_EQ(purse().Gold(), 0);
}

TEST_F(TaskInfoTest, APlayTaskCountsWholeSecondsOfPlayOnly) {
    TaskInfo task("T");
    task.SetNewTaskInfo(TaskType::PlayerGame, 120, 0, TaskRewardType::Diamond, 2);
    const auto frame = [&](float seconds) {
        engine->Step(seconds);
        task.OnUpdate();
    };
    frame(0.5f);  // the first frame starts the timer
    // Ten frames of 0.25 s make 2.5 s, and the value shows 2: the half second left over is not
    // counted yet.
    for (int i = 0; i < 10; ++i) frame(0.25f);
    EXPECT_EQ(task.CurrentValue(), 2);
    // A paused game (time scale 0) does not count.
    engine->time().timeScale = 0;
    // Twenty seconds pass for the engine but none in scaled time. A timer that ignored the time
    // scale would show about 22 here.
    for (int i = 0; i < 20; ++i) frame(1);
    EXPECT_EQ(task.CurrentValue(), 2);
    engine->time().timeScale = 1;
    // The 118 seconds still to go take about 236 frames of 0.5 s. The limit of 500 makes a task
    // that never completes fail the checks below instead of looping forever.
    for (int i = 0; i < 500 && task.TaskProgressType() == TaskProgressType::Playing; ++i) frame(0.5f);
    EXPECT_EQ(task.CurrentValue(), 120);
    EXPECT_EQ(task.TaskProgressType(), TaskProgressType::WaitRewardGet);
}

TEST_F(TaskInfoTest, OnlyAPlayTaskCountsTime) {
    TaskInfo task("T");
    task.SetNewTaskInfo(TaskType::EarnGold, 120, 0, TaskRewardType::Diamond, 2);
    for (int i = 0; i < 20; ++i) {
        engine->Step(1);
        task.OnUpdate();
    }
    EXPECT_EQ(task.CurrentValue(), 0);
}

TEST_F(TaskInfoTest, TheDebugCompletionFinishesOnlyACountingTask) {
    TaskInfo task("T");
    // Before set-up the call changes nothing and the task stays in Init.
    task.GM_CompleteTask();
    EXPECT_EQ(task.TaskProgressType(), TaskProgressType::Init);
    task.SetNewTaskInfo(TaskType::EarnGold, 300, 10, TaskRewardType::Gold, 50);
    task.GM_CompleteTask();
    EXPECT_EQ(task.CurrentValue(), 300);
    EXPECT_EQ(task.TaskProgressType(), TaskProgressType::WaitRewardGet);
    // The jump from 10 to 300 is announced as one change, and the refused call above added none.
    EXPECT_EQ(taskEvents.size(), 1u);
}

TEST_F(TaskInfoTest, TheWholeTaskIsSavedUnderItsKey) {
    UseStoreFile();
    {
        // The inner block destroys this task before the restart, so the second one can take its
        // values only from what was saved.
        TaskInfo task("Saved");
        task.SetNewTaskInfo(TaskType::CostGold, 300, 0, TaskRewardType::Diamond, 2.5f);
        task.AddTaskValue(120.5);
        // Changed values reach the store in this step, so without it the restart would lose the
        // 120.5.
        LocalSave::Instance().OnUpdate();
    }
    RestartGoals();
    TaskInfo task("Saved");
    EXPECT_EQ(task.TaskType(), TaskType::CostGold);
    EXPECT_EQ(task.CurrentValue(), 120.5);
    EXPECT_EQ(task.CompleteValue(), 300);
    EXPECT_EQ(task.TaskRewardType(), TaskRewardType::Diamond);
    EXPECT_EQ(task.RewardCount(), 2.5f);
    EXPECT_EQ(task.TaskProgressType(), TaskProgressType::Playing);
    // Enumerations are stored by name, under the task's key followed by a suffix for the field.
    EXPECT_EQ(store().GetString("Saved_taskType", ""), "CostGold");
    EXPECT_EQ(store().GetString("Saved_taskProgressTypeData", ""), "Playing");
}

}  // namespace
}  // namespace game
