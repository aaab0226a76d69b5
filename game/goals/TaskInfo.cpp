/*
 * Holds one task in saved values and steps it from Playing to WaitRewardGet to End. SetNewTaskInfo
 * overwrites the previous task, AddTaskValue counts, and GetReward pays and ends it. OnUpdate
 * feeds a play-time task through the same AddTaskValue, by way of a one-second timer. Listeners
 * hear of changes through TaskValueChange, which carries the task itself.
 */
#include "game/goals/TaskInfo.h"

#include <algorithm>
#include <cmath>

#include "game/config/PrizeType.h"
#include "game/core/EventManager.h"
#include "game/economy/PlayerManager.h"

namespace game {

// The saved values copy taskKey to build their names, so key, which moves it away, must stay
// declared after them. The timer's callback captures this, so the object must stay at one address.
TaskInfo::TaskInfo(std::string taskKey)
    : taskTypeData(taskKey + "_taskType", game::TaskType::None),
      currentValueData(taskKey + "_currentValueData", 0.0, EventEnum::None, SaveRange<double>::NotNegative()),
      completeValueData(taskKey + "_completeValueData", 0.0, EventEnum::None, SaveRange<double>::NotNegative()),
      taskRewardTypeData(taskKey + "_taskRewardTypeData", game::TaskRewardType::None),
      rewardCountData(taskKey + "_rewardCountData", 0.0f, EventEnum::None, SaveRange<float>::NotNegative()),
      taskProgressTypeData(taskKey + "_taskProgressTypeData", game::TaskProgressType::Init),
      key(std::move(taskKey)),
      loopTimeInfo([] { return kPlaySecond; }, false, [this] { AddTaskValue(1); }) {
    logName = key;
}

void TaskInfo::SetNewTaskInfo(game::TaskType taskType, float completeValue, float defaultValue,
                              game::TaskRewardType taskRewardType, float rewardCount) {
    taskTypeData.SetValue(taskType);
    currentValueData.SetValue(defaultValue);
    completeValueData.SetValue(completeValue);
    taskRewardTypeData.SetValue(taskRewardType);
    rewardCountData.SetValue(rewardCount);
    // Equality counts as met: a start of 3 with a target of 3 waits for collection at once. The
    // state is set last, after the values it depends on, and a task that starts Playing sends no
    // event.
    if (completeValue <= defaultValue) {
        taskProgressTypeData.SetValue(game::TaskProgressType::WaitRewardGet);
        EmitChange();
    } else {
        taskProgressTypeData.SetValue(game::TaskProgressType::Playing);
    }
}

bool TaskInfo::AddTaskValue(double addValue) {
    if (TaskType() == game::TaskType::None || TaskProgressType() != game::TaskProgressType::Playing) return false;
    const double target = CompleteValue();
    // At 95 of 100, adding 10 stores 100 and drops the extra 5.
    currentValueData.SetValue(std::min(CurrentValue() + addValue, target));
    if (CurrentValue() >= target) taskProgressTypeData.SetValue(game::TaskProgressType::WaitRewardGet);
    // Sent for each accepted addition, not just on completion, so listeners can follow the
    // progress.
    EmitChange();
    return true;
}

bool TaskInfo::GetReward() {
    if (TaskType() == game::TaskType::None || TaskProgressType() != game::TaskProgressType::WaitRewardGet) return false;
    // Ended before paying, so a repeated call pays nothing, and reward gold reported back as
    // earnings isn't counted on this task.
    taskProgressTypeData.SetValue(game::TaskProgressType::End);
    IGoldInterface& purse = PlayerManager::Instance().GoldInterface();
    switch (TaskRewardType()) {
        // Diamonds are paid whole: 2.9 pays 2. Gold keeps its fraction.
        case game::TaskRewardType::Diamond: purse.AddPrize(PrizeType::Diamond, std::trunc(RewardCount())); break;
        case game::TaskRewardType::Gold: purse.AddGold(RewardCount()); break;
        case game::TaskRewardType::None: break;
    }
    EmitChange();
    return true;
}

void TaskInfo::OnUpdate() {
    // Run before the state is checked, so a tick that completes the task also stops the timer in
    // the same call.
    loopTimeInfo.OnUpdate();
    if (TaskProgressType() == game::TaskProgressType::Playing && TaskType() == game::TaskType::PlayerGame)
        loopTimeInfo.StartCounting();
    else loopTimeInfo.StopCounting();
}

// Makes the reward collectable without paying it; GetReward still has to be called.
void TaskInfo::GM_CompleteTask() {
    if (TaskProgressType() != game::TaskProgressType::Playing) return;
    currentValueData.SetValue(CompleteValue());
    taskProgressTypeData.SetValue(game::TaskProgressType::WaitRewardGet);
    EmitChange();
}

void TaskInfo::EmitChange() { EventManager::Instance().EmitEvent(EventEnum::TaskValueChange, this); }

}  // namespace game
