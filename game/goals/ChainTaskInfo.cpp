/*
 * Runs a task through a list of config rows, reusing the saved fields of TaskInfo for whichever
 * row is current. The constructor resumes from the save or repairs it, and ChangeNewTask moves on
 * once GetReward has ended the task. Both go through SetUpRow, which turns a row into a target and
 * a starting value. Rows are held as raw pointers, so the task table must outlive the chain.
 */
#include "game/goals/ChainTaskInfo.h"

#include <algorithm>

#include "game/economy/WorldManager.h"
#include "game/util/ComTool.h"

namespace game {

ChainTaskInfo::ChainTaskInfo(std::string chainKey, game::TaskChainType chainType,
                             std::vector<const TaskConfigInfo*> chainTaskList)
    : TaskInfo(chainKey),
      chainIndexData(chainKey + "_chainIndex", 0, EventEnum::None, SaveRange<int>::NotNegative()),
      taskChainType(chainType),
      taskConfigInfoList(std::move(chainTaskList)) {
    if (taskConfigInfoList.empty()) {
        ErrLog("the chain has no task rows; it sets up no task");
        return;
    }
    if (TaskType() == game::TaskType::None) {
        // A new game sets up row 0; a save that lost its task type keeps its chain position.
        SetUpRow(StoredRow());
    } else if (TaskProgressType() == game::TaskProgressType::End) {
        // An ordered chain that has finished its last row gets false here and stays End.
        ChangeNewTask();
    } else if (TaskProgressType() == game::TaskProgressType::Init) {
        // A set-up task is never Init: the saved state was lost, so the step starts again.
        ErrLog("the saved task state is not usable; the chain's step " + std::to_string(OrderIndex()) +
               " is set up again");
        SetUpRow(StoredRow());
    }
}

const TaskConfigInfo& ChainTaskInfo::StoredRow() const {
    // A random chain doesn't save which row it drew, so there is no position to return to.
    if (taskChainType != game::TaskChainType::Order) return *taskConfigInfoList.front();
    // Covers a save made with a longer table: position 5 in a list of 3 gives row 2. The list must
    // not be empty, or size() - 1 would wrap around.
    const std::size_t index = std::min(static_cast<std::size_t>(OrderIndex()), taskConfigInfoList.size() - 1);
    return *taskConfigInfoList[index];
}

bool ChainTaskInfo::ChangeNewTask() {
    if (TaskProgressType() != game::TaskProgressType::End || taskConfigInfoList.empty()) return false;
    const int count = static_cast<int>(taskConfigInfoList.size());
    if (taskChainType == game::TaskChainType::Order) {
        const int next = OrderIndex() + 1;
        // With 3 rows, position 1 moves to 2; from 2 the next would be 3, so the chain stops and
        // the saved position stays at 2.
        if (next >= count) return false;
        chainIndexData.SetValue(next);
        SetUpRow(*taskConfigInfoList[static_cast<std::size_t>(next)]);
        return true;
    }
    // The current row isn't excluded, so the same task can come up twice running.
    SetUpRow(*taskConfigInfoList[static_cast<std::size_t>(ComTool::RandomRange(0, count))]);
    return true;
}

void ChainTaskInfo::SetUpRow(const TaskConfigInfo& row) {
    WorldManager& worlds = WorldManager::Instance();
    float target = row.ProductValue;
    float start = 0;
    if (taskChainType == game::TaskChainType::Order) {
        // Unlock steps compare against the total so far, so earlier unlocks count: with 3 worlds
        // open, a target of 3 is met as soon as it is set up.
        if (row.TaskType == game::TaskType::UnlockWorld) start = static_cast<float>(worlds.UnlockCount());
        else if (row.TaskType == game::TaskType::UnlockFactory) start = static_cast<float>(worlds.FactoryUnlockCount());
    } else if (row.TaskType == game::TaskType::EarnGold || row.TaskType == game::TaskType::CostGold) {
        // Scales the goal to the production speed at this moment: a row value of 60 at speed 50
        // gives 3000. The result is saved, so later speed changes don't move the target.
        target = static_cast<float>(row.ProductValue * worlds.ProduceSpeedSec());
    }
    SetNewTaskInfo(row.TaskType, target, start, row.RewardType, row.RewardValue);
}

}  // namespace game
