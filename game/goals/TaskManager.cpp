/*
 * Owns the three task chains and routes game events to them. Unlock reports go to the two ordered
 * chains, while gold changes and play time go to the loop chain. Init must run before these calls
 * have an effect; until then the null checks turn them into no-ops or zero counts.
 */
#include "game/goals/TaskManager.h"

#include <cmath>

#include "game/config/ConfigManager.h"
#include "game/economy/WorldManager.h"

namespace game {

std::string TaskManager::ChainKey(const char* name) {
    return std::string(WorldManager::SaveKey) + "_ChainTask_" + name;
}

// Needs the worlds ready, since setting up a chain's first task reads their unlock counts or
// production speed.
void TaskManager::Init() {
    const TaskConfig* table = ConfigManager::GetConfig<TaskConfig>();
    if (!table) ErrLog("the task table is not loaded; the task chains have no tasks");
    // A missing table or task type yields an empty list, which the chain logs and leaves without a
    // task.
    const auto chain = [table](TaskType type) {
        if (!table) return std::vector<const TaskConfigInfo*>{};
        auto it = table->ChainTaskDict.find(type);
        return it == table->ChainTaskDict.end() ? std::vector<const TaskConfigInfo*>{} : it->second;
    };
    // The chain names are part of the save keys, so renaming one loses that chain's progress.
    chainTaskInfo1 = std::make_unique<ChainTaskInfo>(ChainKey("UnlockFactory"), TaskChainType::Order,
                                                     chain(TaskType::UnlockFactory));
    chainTaskInfo2 =
        std::make_unique<ChainTaskInfo>(ChainKey("UnlockWorld"), TaskChainType::Order, chain(TaskType::UnlockWorld));
    chainTaskInfo3 = std::make_unique<ChainTaskInfo>(
        ChainKey("Loop"), TaskChainType::Random, table ? table->RandomTaskList : std::vector<const TaskConfigInfo*>{});
    // A repeated Init replaces the chains but must not register again, or each gold change would
    // count twice.
    if (!followsGold_) {
        RegEvent(EventEnum::GetGold, &TaskManager::OnGetGold);
        followsGold_ = true;
    }
}

void TaskManager::OnUpdate() {
    if (chainTaskInfo3) chainTaskInfo3->OnUpdate();
}

void TaskManager::OnGetGold(double addGold) {
    if (!chainTaskInfo3) return;
    const TaskType type = chainTaskInfo3->TaskType();
    // Spending arrives as a negative amount: -250 adds 250 to a CostGold task. Zero counts for
    // neither type.
    if (addGold < 0 && type == TaskType::CostGold) chainTaskInfo3->AddTaskValue(std::fabs(addGold));
    else if (addGold > 0 && type == TaskType::EarnGold) chainTaskInfo3->AddTaskValue(addGold);
}

void TaskManager::GM_CompleteTask() {
    if (chainTaskInfo3) chainTaskInfo3->GM_CompleteTask();
}

int TaskManager::WaitRewardCount() const {
    int count = 0;
    for (const auto* chain : {chainTaskInfo1.get(), chainTaskInfo2.get(), chainTaskInfo3.get()})
        if (chain && chain->TaskProgressType() == TaskProgressType::WaitRewardGet) ++count;
    return count;
}

// Refused while the step waits for collection. Such an unlock isn't lost, because the next unlock
// step starts from the total unlock count.
void TaskManager::AddUnlockFactoryProgress() {
    if (chainTaskInfo1) chainTaskInfo1->AddTaskValue(1);
}

void TaskManager::AddUnlockWorldProgress() {
    if (chainTaskInfo2) chainTaskInfo2->AddTaskValue(1);
}

int TaskManager::UnlockFactoryOrderIndex() const { return chainTaskInfo1 ? chainTaskInfo1->OrderIndex() : 0; }

}  // namespace game
