#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "game/economy/IReceiveTaskerInterface.h"
#include "game/economy/ISendTaskInterface.h"
#include "game/economy/WorldTaskType.h"

namespace game {

/// A job on a world's job board: lounges post their free seats, workbenches take the
/// best one after a work cycle. Jobs come from a pool and go back to it when
/// cancelled; the board lives only in memory.
class TaskData {
public:
    using TaskList = std::vector<TaskData*>;
    using TaskDict = std::map<int, std::map<WorldTaskType, TaskList>>;

    int SortIndex = 0;
    WorldTaskType Type = WorldTaskType::None;
    ISendTaskInterface* SendTarget = nullptr;
    IReceiveTaskerInterface* ReceiveTarget = nullptr;
    int WorldID = 0;
    bool IsCompleted = false;
    std::any UserData;

    /// The jobs not yet taken, by world and kind.
    static TaskDict& AllUnReceiveTaskDataDict();

    /// A job from the pool, filled in and posted on the board of (world, type).
    static TaskData* Create(int worldID, WorldTaskType type, ISendTaskInterface* sendTaskInterface, int sortIndex,
                            std::any userData);
    /// The posted job of highest SortIndex, taken off the board and given to the taker;
    /// none while the board of (world, type) is empty.
    static TaskData* ReceiveTask(int worldID, WorldTaskType type, IReceiveTaskerInterface* receiveTasker);
    /// The board of (world, type), made on first use.
    static TaskList& GetTaskDataList(int worldID, WorldTaskType type);
    static void AddTaskData(int worldID, TaskData* taskData);
    /// Jobs handed out and not cancelled.
    static std::size_t ActiveCount();

    /// The poster's answer about this job.
    template <class T>
    T GetTaskUseData(const std::string& key) {
        if (!SendTarget) return NoPoster<T>(key);
        return SendTarget->template GetTaskUseData<T>(this, key);
    }
    void DoTaskSomething(bool isShow);
    /// Marks the job done and tells the poster.
    void Completed();
    /// Back to the pool, cleared; taken off the board if it was still posted.
    void CancelTask();

    void Clear();

private:
    template <class T>
    T NoPoster(const std::string& key) {
        LogNoPoster(key);
        return T{};
    }
    void LogNoPoster(const std::string& what) const;
};

}  // namespace game
