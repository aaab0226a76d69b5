/*
 * Builds the task table's lookups, then sorts its rows into chains and the random pool.
 */
#include "game/config/TaskConfig.h"

namespace game {

void TaskConfig::InitDict() {
    BaseConfigurationTable<TaskConfigInfo>::InitDict();
    // Emptied first, so a repeated call does not list rows twice.
    RandomTaskList.clear();
    ChainTaskDict.clear();
    for (const TaskConfigInfo& record : tableList) {
        if (record.TaskChainType == TaskChainType::Order) ChainTaskDict[record.TaskType].push_back(&record);
        else if (record.TaskChainType == TaskChainType::Random) RandomTaskList.push_back(&record);
    }
}

}  // namespace game
