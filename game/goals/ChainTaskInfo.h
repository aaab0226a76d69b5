#pragma once

#include <string>
#include <vector>

#include "game/config/TaskChainType.h"
#include "game/config/TaskConfig.h"
#include "game/goals/TaskInfo.h"
#include "game/persistence/SaveIntData.h"

namespace game {

/// A task that moves along a list of task rows: an ordered chain steps through its rows
/// once, a random chain draws its next row from the whole list each time.
class ChainTaskInfo : public TaskInfo {
public:
    /// Sets up row 0 when no task was ever set up; moves on from a task that was
    /// collected but not yet advanced (the game closed in between).
    ChainTaskInfo(std::string key, game::TaskChainType taskChainType, std::vector<const TaskConfigInfo*> chainTaskList);

    /// The saved position in the chain's rows.
    int OrderIndex() const { return chainIndexData.data(); }
    /// After collection: sets up the next step. False while the task is not collected,
    /// and for an ordered chain past its last row (that task stays End for good).
    bool ChangeNewTask();

    SaveIntData chainIndexData;
    game::TaskChainType taskChainType;
    std::vector<const TaskConfigInfo*> taskConfigInfoList;

private:
    void SetUpRow(const TaskConfigInfo& row);
    /// The row at the saved position (the last row past the end); row 0 for a random chain.
    const TaskConfigInfo& StoredRow() const;
};

}  // namespace game
