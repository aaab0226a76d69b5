#pragma once

#include <string>

#include "game/config/TaskRewardType.h"
#include "game/config/TaskType.h"
#include "game/core/LogClass.h"
#include "game/economy/LoopTimeInfo.h"
#include "game/goals/TaskProgressType.h"
#include "game/persistence/SaveDoubleData.h"
#include "game/persistence/SaveEnumData.h"
#include "game/persistence/SaveFloatData.h"

namespace game {

/// One task: what it counts, how far it is, its target and its reward, all saved under
/// its key. A task counts while Playing, waits for collection once the target is
/// reached, and ends when its reward is collected. A PlayerGame task counts the whole
/// seconds of play with a 1-second timer on the game's scaled time.
class TaskInfo : public LogClass {
public:
    static constexpr float kPlaySecond = 1.0f;

    explicit TaskInfo(std::string key);
    ~TaskInfo() override = default;

    game::TaskType TaskType() const { return taskTypeData.data(); }
    double CurrentValue() const { return currentValueData.data(); }
    double CompleteValue() const { return completeValueData.data(); }
    game::TaskRewardType TaskRewardType() const { return taskRewardTypeData.data(); }
    float RewardCount() const { return rewardCountData.data(); }
    game::TaskProgressType TaskProgressType() const { return taskProgressTypeData.data(); }
    const std::string& Key() const { return key; }

    /// Sets up a new task; one whose target is already met waits for collection at once
    /// (and says so with TaskValueChange), any other counts from `defaultValue`.
    void SetNewTaskInfo(game::TaskType taskType, float completeValue, float defaultValue,
                        game::TaskRewardType taskRewardType, float rewardCount);
    /// Adds progress to a Playing task, never past its target; false for any other.
    bool AddTaskValue(double addValue);
    /// Pays the reward of a task waiting for collection and ends it; false for any other.
    bool GetReward();
    /// The play timer: it counts only while the task is a Playing PlayerGame task.
    void OnUpdate();
    /// Completes a Playing task at once (debug command).
    void GM_CompleteTask();

    SaveEnumData<game::TaskType> taskTypeData;
    SaveDoubleData currentValueData;
    SaveDoubleData completeValueData;
    SaveEnumData<game::TaskRewardType> taskRewardTypeData;
    SaveFloatData rewardCountData;
    SaveEnumData<game::TaskProgressType> taskProgressTypeData;
    std::string key;
    LoopTimeInfo loopTimeInfo;

private:
    void EmitChange();
};

}  // namespace game
