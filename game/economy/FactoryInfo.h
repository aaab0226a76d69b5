#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/LogClass.h"
#include "game/economy/LevelInfo.h"
#include "game/economy/UnlockWithTime.h"

namespace engine {
class Node;
}

namespace game {

class IFactoryView;
class WorldInfo;

/// A factory of a world: a timed unlock, two production lines (value per cycle and
/// the number of working benches; cycle speed) and a one-time stage reset. ID is the
/// running number across worlds and reset levels; it selects the prices, the values
/// and the save keys, so a world reset moves the factory onto fresh saved values.
class FactoryInfo : public LogClass {
public:
    static constexpr int MaxLevel = 25;
    /// Base seconds of one work cycle at production speed levels 1 to 25.
    static constexpr std::array<float, 25> speedValueList{4.0f, 3.9f, 3.8f, 3.7f, 3.5f, 3.4f, 3.3f, 3.2f, 3.1f,
                                                          2.9f, 2.8f, 2.7f, 2.6f, 2.5f, 2.3f, 2.2f, 2.1f, 2.0f,
                                                          1.9f, 1.7f, 1.6f, 1.5f, 1.4f, 1.3f, 1.0f};
    /// Cycle seconds of a speed level outside the table.
    static constexpr float kSpeedOutsideTable = 10.0f;
    /// Benches of a factory until its scenery says how many it has.
    static constexpr int kDefaultWorkbenchCount = 4;
    /// The level from which the support window is offered on the first factory.
    static constexpr int kSupportLevel = 15;

    FactoryInfo(int sortID, int PrizeID, std::function<bool()> canShowUnlock, game::WorldInfo* worldInfo);

    int ID = 0;
    int SortID;
    std::unique_ptr<UnlockWithTime> UnlockInfo;
    std::unique_ptr<LevelInfo> ProduceValueLevelInfo;
    std::unique_ptr<LevelInfo> ProduceSpeedLevelInfo;
    std::unique_ptr<LevelInfo> StageLevelInfo;
    IFactoryView* component = nullptr;
    std::function<bool()> CanShowUnlock;
    game::WorldInfo* WorldInfo;
    /// The value level from which each bench has a worker.
    std::vector<int> worksAddList;

    /// Sets the running number and makes the four state objects on its keys.
    void InitDataInfo(int PrizeID);
    /// "P84_<ID>_FactoryInfo".
    std::string KeyPrefix() const;

    /// Binds the factory scenery below `parent` whose factory ID is SortID.
    void LoadComponent(engine::Node* parent);
    void InitData();
    void OnUpdate();
    void SetWorkerAddList(std::vector<int> worksAddList);
    /// The levels at which n benches get their workers: 1, i × (max div (n − 1)), max.
    static std::vector<int> MakeWorkerAddList(int workbenchCount, int maxLevel);

    /// Seconds of waiting after paying the unlock: only the sixth factory waits.
    float GetUnlockTime() const;
    /// 0 for the very first factory, else WorldInfo::GetAllUnlockCost(ID).
    double GetUnlockCost() const;
    /// 10^ID × (level × ID × 6) × (1 + the farm buildings' price addition).
    double GetProduceValueLevelUpCost(int level) const;
    double GetProduceSpeedLevelUpCost(int level) const;
    /// Benches with a worker at value level `level`.
    int GetWorkerCountByLevel(int level) const;
    /// Gold of one bench per cycle at value level `level`.
    double GetWorkOneValue(int level) const;
    /// Seconds of one cycle at speed level `level`.
    float GetWorkerSpeed(int level) const;
    /// Gold of all benches per cycle.
    double GetFactoryWorkOneGold(int level) const;
    /// Gold per second at the current levels; 0 while locked.
    double ProduceSpeedSec() const;

    /// Runs the timed unlock; emits Factory_UnlockPlant when it was paid (or opened).
    bool UnlockFactory(bool passCheckMoney);
    bool LevelUpValue(bool passCheckMoney);
    bool LevelUpSpeed(bool passCheckMoney);
    /// The stage reset: once, for nothing; both lines back to 1 for a permanent +1.
    bool ResetFactory(bool passCheckMoney);
    /// The world reset: new running number and keys; the first factory opens at once.
    void ResetFactoryByResetWorld(int PrizeID);
    /// Runs once when the unlock completes.
    void UnlockSuccess();
    /// Debug command: both production lines to 25.
    void GM_LevelMax();

    bool IsUnlock() const { return UnlockInfo->IsUnlock(); }
    int ValueLevel() const { return ProduceValueLevelInfo->Level(); }
    int SpeedLevel() const { return ProduceSpeedLevelInfo->Level(); }
    int StageLevel() const { return StageLevelInfo->Level(); }

private:
    double LevelUpCost(int level) const;

    // 10^ID, taken with the running number: production asks for it every frame.
    double idScale_ = 1;
};

}  // namespace game
