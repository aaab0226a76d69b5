/*
 * Follows a job from posting to reuse. Create puts it on the board of its world and kind,
 * ReceiveTask takes off the job with the highest SortIndex and notes the taker, Completed tells
 * the poster, and CancelTask clears the job and returns it to a pool. Boards and pool are reached
 * through static functions and shared by all callers, so the tests watch board sizes and
 * ActiveCount for jobs left behind or listed twice. A job pointer is good only until the job is
 * cancelled, since a later Create may hand out the same object.
 */
#include <any>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/economy/TaskData.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

/// A poster that answers a rest time, a gold amount and a seat position, and posts a
/// finished job again the way a lounge does.
class FakePoster : public ISendTaskInterface {
public:
    // Chooses the answer by the type asked for; the name matters only for the position. A type not
    // listed gets an empty any, which the job has to turn into a default value.
    std::any GetTaskUseData(TaskData*, const std::string& userData, const std::type_info& type) override {
        if (type == typeid(float)) return 7.5f;
        if (type == typeid(double)) return 336.0;
        if (type == typeid(engine::Vector3)) return userData == "Pos" ? engine::Vector3{1, 2, 3} : engine::Vector3{};
        if (type == typeid(int)) return std::string("not an int");  // a poster that answers wrongly
        return {};
    }
    void Completed(TaskData* taskData) override {
        completed.push_back(taskData->SortIndex);
        // The new job must be made before the old one is cancelled: CancelTask clears the type,
        // sort index and user data copied here. It also keeps the finished object out of the pool
        // until then, so the new job can't be the same object.
        if (repost) TaskData::Create(taskData->WorldID, taskData->Type, this, taskData->SortIndex, taskData->UserData);
        taskData->CancelTask();
    }
    void DoTaskSomething(TaskData*, bool isShow) override { done.push_back(isShow); }
    using ISendTaskInterface::GetTaskUseData;

    std::vector<int> completed;
    std::vector<bool> done;
    bool repost = true;
};

// Has no behaviour of its own; the tests need only its address, to find it again as ReceiveTarget.
class FakeTaker : public IReceiveTaskerInterface {};

class TaskDataTest : public test::GameTest {};

TEST_F(TaskDataTest, TheBestPostedJobIsTakenFirstAndLeavesTheBoard) {
    FakePoster lounge;
    FakeTaker bench;
    // With the order 0, 5, 2 neither first-in nor last-in would give the expected 5, 2, 0. The
    // user data is ten times the sort index, which shows that each job keeps its own.
    for (int sort : {0, 5, 2}) TaskData::Create(1, WorldTaskType::Rest, &lounge, sort, sort * 10);
    EXPECT_EQ(TaskData::GetTaskDataList(1, WorldTaskType::Rest).size(), 3u);
    std::vector<int> taken;
    while (TaskData* job = TaskData::ReceiveTask(1, WorldTaskType::Rest, &bench)) {
        taken.push_back(job->SortIndex);
        EXPECT_EQ(job->ReceiveTarget, &bench);
        EXPECT_EQ(job->SendTarget, &lounge);
        EXPECT_EQ(job->WorldID, 1);
        EXPECT_EQ(std::any_cast<int>(job->UserData), job->SortIndex * 10);
        EXPECT_FALSE(job->IsCompleted);
    }
    EXPECT_EQ(taken, (std::vector<int>{5, 2, 0}));
    EXPECT_TRUE(TaskData::GetTaskDataList(1, WorldTaskType::Rest).empty());
    EXPECT_EQ(TaskData::ReceiveTask(1, WorldTaskType::Rest, &bench), nullptr);
}

TEST_F(TaskDataTest, EveryWorldAndKindHasItsOwnBoard) {
    FakePoster lounge;
    FakeTaker bench;
    TaskData::Create(2, WorldTaskType::Rest, &lounge, 0, {});
    // The job is first asked for with the wrong world and then with the wrong kind. Had either
    // call taken it, the last one would find nothing.
    EXPECT_EQ(TaskData::ReceiveTask(1, WorldTaskType::Rest, &bench), nullptr);
    EXPECT_EQ(TaskData::ReceiveTask(2, WorldTaskType::None, &bench), nullptr);
    EXPECT_NE(TaskData::ReceiveTask(2, WorldTaskType::Rest, &bench), nullptr);
    EXPECT_EQ(TaskData::AllUnReceiveTaskDataDict().count(1), 1u);  // made on first use
}

TEST_F(TaskDataTest, ACancelledJobGoesBackToThePoolClearedAndIsHandedOutAgain) {
    FakePoster lounge;
    FakeTaker bench;
    TaskData* first = TaskData::Create(1, WorldTaskType::Rest, &lounge, 3, 42);
    EXPECT_EQ(TaskData::ActiveCount(), 1u);
    ASSERT_EQ(TaskData::ReceiveTask(1, WorldTaskType::Rest, &bench), first);
    // A job counts as active while posted and while taken; only cancelling ends that, and it also
    // drops the pointers to both parties.
    first->CancelTask();
    EXPECT_EQ(TaskData::ActiveCount(), 0u);
    EXPECT_EQ(first->SendTarget, nullptr);
    EXPECT_EQ(first->ReceiveTarget, nullptr);
    EXPECT_EQ(first->SortIndex, 0);
    EXPECT_EQ(first->Type, WorldTaskType::None);
    EXPECT_FALSE(first->UserData.has_value());
    TaskData* again = TaskData::Create(1, WorldTaskType::Rest, &lounge, 1, {});
    // The pool returns the same object, so a pointer kept past CancelTask may come to stand for
    // somebody else's job.
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->SortIndex, 1);
}

TEST_F(TaskDataTest, CancellingAPostedJobTakesItOffTheBoard) {
    FakePoster lounge;
    FakeTaker bench;
    TaskData* posted = TaskData::Create(1, WorldTaskType::Rest, &lounge, 0, {});
    // Cancelled before anyone took it, the job must leave its board as well, or a taker could
    // receive a cleared job without a poster.
    posted->CancelTask();
    EXPECT_TRUE(TaskData::GetTaskDataList(1, WorldTaskType::Rest).empty());
    // Reused, it is on the board once, not twice.
    TaskData::Create(1, WorldTaskType::Rest, &lounge, 0, {});
    EXPECT_EQ(TaskData::GetTaskDataList(1, WorldTaskType::Rest).size(), 1u);
    // The pointer now means the job just posted, because the pool reused the object. The first
    // call cancels that job, the second finds it already pooled and only warns. Pooling it twice
    // would let two later jobs share one object.
    posted->CancelTask();
    posted->CancelTask();
    EXPECT_EQ(TaskData::ActiveCount(), 0u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "already back in the pool"));
}

TEST_F(TaskDataTest, TheTakerAsksThePosterAboutTheJob) {
    FakePoster lounge;
    FakeTaker bench;
    TaskData::Create(1, WorldTaskType::Rest, &lounge, 0, {});
    TaskData* job = TaskData::ReceiveTask(1, WorldTaskType::Rest, &bench);
    ASSERT_NE(job, nullptr);
    EXPECT_FLOAT_EQ(job->GetTaskUseData<float>("time"), 7.5f);
    EXPECT_DOUBLE_EQ(job->GetTaskUseData<double>("gold"), 336.0);
    const engine::Vector3 pos = job->GetTaskUseData<engine::Vector3>("Pos");
    EXPECT_EQ(pos.x, 1);
    EXPECT_EQ(pos.z, 3);
    // An answer of another type gives the default and names both types.
    EXPECT_EQ(job->GetTaskUseData<int>("pose"), 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "int asked of a job"));
    // The poster has no answer for this type and returns an empty any, which becomes the default
    // value 0.
    EXPECT_EQ(job->GetTaskUseData<long>("nothing"), 0);
    job->DoTaskSomething(true);
    EXPECT_EQ(lounge.done, (std::vector<bool>{true}));
}

TEST_F(TaskDataTest, AJobWithoutPosterAnswersDefaults) {
    TaskData* job = TaskData::Create(1, WorldTaskType::Rest, nullptr, 0, {});
    EXPECT_EQ(job->GetTaskUseData<float>("time"), 0.0f);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "job without poster asked for time"));
    // There is no poster here that cancels the job while handling its completion, so its flag can
    // still be read afterwards.
    job->Completed();
    EXPECT_TRUE(job->IsCompleted);
}

TEST_F(TaskDataTest, ACompletedRestIsPostedAgainForTheSameSeat) {
    FakePoster lounge;
    FakeTaker bench;
    TaskData::Create(1, WorldTaskType::Rest, &lounge, 4, std::string("seat 2"));
    TaskData* job = TaskData::ReceiveTask(1, WorldTaskType::Rest, &bench);
    // The poster reposts and cancels during this call, so job must not be used as the finished job
    // from here on.
    job->Completed();
    EXPECT_EQ(lounge.completed, (std::vector<int>{4}));
    ASSERT_EQ(TaskData::GetTaskDataList(1, WorldTaskType::Rest).size(), 1u);
    TaskData* next = TaskData::ReceiveTask(1, WorldTaskType::Rest, &bench);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(std::any_cast<std::string>(next->UserData), "seat 2");
    EXPECT_FALSE(next->IsCompleted);
    // Only the reposted job counts; the finished one has gone back to the pool.
    EXPECT_EQ(TaskData::ActiveCount(), 1u);
}

TEST_F(TaskDataTest, TheBoardStartsEmptyInEveryRun) {
    FakePoster lounge;
    TaskData::Create(1, WorldTaskType::Rest, &lounge, 0, {});
    // Jobs must go when the singletons do. Otherwise the next run would find a posted job whose
    // poster pointer leads to an object long gone.
    SingletonRegistry::DestroyAll();
    EXPECT_TRUE(TaskData::GetTaskDataList(1, WorldTaskType::Rest).empty());
    EXPECT_EQ(TaskData::ActiveCount(), 0u);
}

}  // namespace
}  // namespace game
