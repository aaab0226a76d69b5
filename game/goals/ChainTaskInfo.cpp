#include "game/goals/ChainTaskInfo.h"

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
    if (TaskType() == game::TaskType::None) SetUpRow(*taskConfigInfoList.front());
    else if (TaskProgressType() == game::TaskProgressType::End) ChangeNewTask();
}

bool ChainTaskInfo::ChangeNewTask() {
    if (TaskProgressType() != game::TaskProgressType::End || taskConfigInfoList.empty()) return false;
    const int count = static_cast<int>(taskConfigInfoList.size());
    if (taskChainType == game::TaskChainType::Order) {
        const int next = OrderIndex() + 1;
        if (next >= count) return false;
        chainIndexData.SetValue(next);
        SetUpRow(*taskConfigInfoList[static_cast<std::size_t>(next)]);
        return true;
    }
    SetUpRow(*taskConfigInfoList[static_cast<std::size_t>(ComTool::RandomRange(0, count))]);
    return true;
}

void ChainTaskInfo::SetUpRow(const TaskConfigInfo& row) {
    WorldManager& worlds = WorldManager::Instance();
    float target = row.ProductValue;
    float start = 0;
    if (taskChainType == game::TaskChainType::Order) {
        if (row.TaskType == game::TaskType::UnlockWorld) start = static_cast<float>(worlds.UnlockCount());
        else if (row.TaskType == game::TaskType::UnlockFactory) start = static_cast<float>(worlds.FactoryUnlockCount());
    } else if (row.TaskType == game::TaskType::EarnGold || row.TaskType == game::TaskType::CostGold) {
        target = static_cast<float>(row.ProductValue * worlds.ProduceSpeedSec());
    }
    SetNewTaskInfo(row.TaskType, target, start, row.RewardType, row.RewardValue);
}

}  // namespace game
