#pragma once

#include <memory>
#include <string>

#include "game/core/Singleton.h"
#include "game/economy/IWorldTaskInterface.h"
#include "game/goals/ChainTaskInfo.h"

namespace game {

/// The three task chains: factory unlocks and world unlocks (ordered), and the loop of
/// random tasks (earn gold, spend gold, play). The worlds report their unlocks to the
/// first two through IWorldTaskInterface; the purse's GetGold feeds the third.
class TaskManager : public Singleton<TaskManager>, public IWorldTaskInterface {
public:
    /// "P84_ChainTask_UnlockFactory", "P84_ChainTask_UnlockWorld", "P84_ChainTask_Loop".
    static std::string ChainKey(const char* name);

    /// Creates the three chains from the task table (after the worlds) and follows GetGold.
    void Init() override;
    /// Once per frame while playing: the loop chain's play timer.
    void OnUpdate();
    /// Spending counts towards a CostGold loop task, earning towards an EarnGold one.
    void OnGetGold(double addGold);
    /// Completes the loop chain's task at once (debug command).
    void GM_CompleteTask();

    /// How many of the three chain tasks wait for collection.
    int WaitRewardCount() const;

    void AddUnlockFactoryProgress() override;
    void AddUnlockWorldProgress() override;
    int UnlockFactoryOrderIndex() const override;

    std::unique_ptr<ChainTaskInfo> chainTaskInfo1;
    std::unique_ptr<ChainTaskInfo> chainTaskInfo2;
    std::unique_ptr<ChainTaskInfo> chainTaskInfo3;

private:
    bool followsGold_ = false;
};

}  // namespace game
