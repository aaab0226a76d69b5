#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/config/UpgradeType.h"
#include "game/config/WorldPrefabConfig.h"
#include "game/core/LogClass.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/IAchievementRatioInterface.h"
#include "game/economy/LevelInfo.h"
#include "game/economy/LoungeInfo.h"
#include "game/economy/ResearchWorldManager.h"
#include "game/economy/UnlockWithTime.h"

namespace engine {
class Node;
}

namespace game {

class IWorldView;

/// One world of the row: its timed unlock, its prestige (reset) level, its ten
/// factories and three lounges, its achievements and its research. Factories and
/// lounges take their running numbers from the world and the reset level, so a
/// reset rebuilds them on the next level's rows and on fresh saved values.
class WorldInfo : public LogClass {
public:
    static constexpr int factoryCount = 10;
    static constexpr int worldInfoCount = 3;
    static constexpr std::array<LoungeInfo::LoungeType, 3> loungeTypeList{
        LoungeInfo::LoungeType::Lounge1, LoungeInfo::LoungeType::Lounge2, LoungeInfo::LoungeType::Lounge3};
    static constexpr int kMaxResetLevel = 99;

    explicit WorldInfo(int worldID);

    std::unique_ptr<UnlockWithTime> UnlockInfo;
    std::unique_ptr<LevelInfo> ResetLevelInfo;
    const WorldPrefabConfigInfo* configInfo = nullptr;
    IWorldView* component = nullptr;
    int WorldID;
    std::unique_ptr<IAchievementRatioInterface> AchievementManager;
    std::unique_ptr<game::ResearchWorldManager> ResearchWorldManager;
    std::vector<std::unique_ptr<FactoryInfo>> FactoryList;
    std::vector<std::unique_ptr<LoungeInfo>> LoungeInfoList;

    /// "P84_<WorldID>_WorldInfo".
    std::string KeyPrefix() const;

    /// Binds the world scenery made for this world below `parent`, or makes it from
    /// the configured template; then binds the factories and lounges below it.
    void LoadComponent(engine::Node* parent);
    void InitData();
    /// The scenery, a pending unlock, every factory and every lounge, locked or not.
    void OnUpdate();

    /// Unlocked factories of this world.
    int UnlockCount() const;
    /// 0 while locked, else the sum over the factories.
    double ProduceSpeedSec() const;
    /// The price of the world: its first factory's unlock price.
    double GetUnlockCost() const;
    /// 10^(floorID − 2) × (8000 + 6000 × (floorID − 2)).
    static double GetAllUnlockCost(int floorID);
    /// The price of the reset from `level`: GetAllUnlockCost of the next level's first factory.
    double GetResetLevelUpCost(int level) const;
    /// Runs the timed unlock; emits UnlockWorld when it was paid (or opened).
    bool UnlockWorld(bool passCheckMoney);
    /// The prestige: pays the reset price, raises the reset level and rebuilds the
    /// factories and lounges on the new running numbers. Gold and diamonds stay. The
    /// price is always checked and charged; passCheckMoney is ignored.
    bool ResetWorld(bool passCheckMoney);
    /// Runs once when the world's unlock completes.
    void UnlockSuccess();
    void GM_UnlockAllFactory();
    void GM_UnlockFactoryLevelMax();

    bool IsUnlock() const { return UnlockInfo->IsUnlock(); }
    int ResetLevel() const { return ResetLevelInfo->Level(); }
    float GetAchievementRatio() const { return AchievementManager ? AchievementManager->GetAchievementRatio() : 0.0f; }
    float GetResearchAddition(UpgradeType type) const {
        return ResearchWorldManager ? ResearchWorldManager->GetAddition(type) : 0.0f;
    }
    FactoryInfo* GetFactory(int sortID) const;
    LoungeInfo* GetLounge(LoungeInfo::LoungeType type) const;

    /// Running number of the factory `sortID` of world `worldID` at reset level `resetLevel`.
    static int FactoryPrizeID(int sortID, int worldID, int resetLevel);
    /// Running number of the lounges of world `worldID` at reset level `resetLevel`.
    static int LoungePrizeID(int worldID, int resetLevel);
};

}  // namespace game
