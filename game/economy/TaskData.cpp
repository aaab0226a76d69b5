/*
 * Keeps a job board in memory, one list per world and kind, on top of a pool that reuses job
 * objects. Create takes a job from the pool and posts it, ReceiveTask moves it from the board to a
 * taker, and CancelTask returns it to the pool. Completed only marks the job and tells its poster,
 * so a finished job still counts as active until CancelTask is called.
 */
#include "game/economy/TaskData.h"

#include <algorithm>
#include <memory>

#include "game/core/LogClass.h"
#include "game/core/Singleton.h"

namespace game {

namespace {

// The board and the pool behind it. A singleton, so a restarted game in the same
// process starts with an empty board.
class TaskDataBoard : public Singleton<TaskDataBoard> {
public:
    TaskData::TaskDict dict;
    // Owns the jobs; dict and free only point to them, and since nothing is erased here those
    // pointers stay valid as long as the board.
    std::vector<std::unique_ptr<TaskData>> all;  // every job ever made
    std::vector<TaskData*> free;
    std::size_t active = 0;

    TaskData* Acquire() {
        ++active;
        if (!free.empty()) {
            TaskData* job = free.back();
            free.pop_back();
            return job;
        }
        all.push_back(std::make_unique<TaskData>());
        return all.back().get();
    }
    void Release(TaskData* job) {
        // A job released twice would be handed out twice.
        if (std::find(free.begin(), free.end(), job) != free.end()) {
            LogClass::WarnLog("job is already back in the pool", "TaskData");
            return;
        }
        // Cleared before reuse: Create does not set ReceiveTarget, so a taker left here would show
        // up on the next job.
        job->Clear();
        free.push_back(job);
        --active;
    }
};

}  // namespace

TaskData::TaskDict& TaskData::AllUnReceiveTaskDataDict() { return TaskDataBoard::Instance().dict; }

std::size_t TaskData::ActiveCount() { return TaskDataBoard::Instance().active; }

TaskData* TaskData::Create(int worldID, WorldTaskType type, ISendTaskInterface* sendTaskInterface, int sortIndex,
                           std::any userData) {
    TaskData* job = TaskDataBoard::Instance().Acquire();
    job->WorldID = worldID;
    job->Type = type;
    job->SendTarget = sendTaskInterface;
    job->SortIndex = sortIndex;
    job->UserData = std::move(userData);
    job->IsCompleted = false;
    AddTaskData(worldID, job);
    return job;
}

TaskData* TaskData::ReceiveTask(int worldID, WorldTaskType type, IReceiveTaskerInterface* receiveTasker) {
    TaskList& list = GetTaskDataList(worldID, type);
    if (list.empty()) return nullptr;
    // Of equal indexes max_element gives the first, so with 2, 5, 5 the earlier posted 5 is taken.
    auto best = std::max_element(list.begin(), list.end(),
                                 [](const TaskData* a, const TaskData* b) { return a->SortIndex < b->SortIndex; });
    TaskData* job = *best;
    list.erase(best);
    job->ReceiveTarget = receiveTasker;
    return job;
}

TaskData::TaskList& TaskData::GetTaskDataList(int worldID, WorldTaskType type) {
    return AllUnReceiveTaskDataDict()[worldID][type];
}

void TaskData::AddTaskData(int worldID, TaskData* taskData) {
    if (!taskData) return;
    GetTaskDataList(worldID, taskData->Type).push_back(taskData);
}

void TaskData::DoTaskSomething(bool isShow) {
    if (SendTarget) SendTarget->DoTaskSomething(this, isShow);
}

void TaskData::Completed() {
    IsCompleted = true;
    if (SendTarget) SendTarget->Completed(this);
}

void TaskData::CancelTask() {
    // Must come before Release, which resets the WorldID and Type that pick this list. A job
    // already taken is simply not found in it.
    TaskList& list = GetTaskDataList(WorldID, Type);
    std::erase(list, this);
    TaskDataBoard::Instance().Release(this);
}

void TaskData::Clear() {
    SortIndex = 0;
    Type = WorldTaskType::None;
    SendTarget = nullptr;
    ReceiveTarget = nullptr;
    WorldID = 0;
    IsCompleted = false;
    UserData.reset();
}

void TaskData::LogNoPoster(const std::string& what) const {
    LogClass::ErrLog("job without poster asked for " + what, "TaskData");
}

}  // namespace game
