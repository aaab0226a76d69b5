#pragma once

#include <functional>
#include <map>
#include <memory>

#include "game/core/Singleton.h"
#include "game/economy/FarmInfo.h"
#include "game/economy/IFarmView.h"
#include "game/economy/IProduceTimeInterface.h"

namespace engine {
class Node;
}

namespace game {

/// Owner of the farms, built from the farm animal table at start-up. The farms read
/// two things from the factory worlds: the game's gold per second (animal incomes
/// follow it) and whether a world has an unlocked factory (animal kind k opens with
/// world k).
class FarmMgr : public Singleton<FarmMgr> {
public:
    /// How many factories of world `worldID` (1 to 3) are unlocked.
    using WorldUnlockCountFunction = std::function<int(int worldID)>;

    /// Walks the animal rows in table order, making a farm for every new FarmID.
    void Init() override;
    /// Takes the worlds' figures, then Init().
    void Init(IProduceTimeInterface* produceTimeInterface, WorldUnlockCountFunction worldUnlockCount);

    /// The scene shows this farm.
    static constexpr int kSceneFarmID = 1;
    /// Where the farm stands, far above the factory worlds.
    static constexpr float kSceneHeight = 100.0f;

    /// Takes the farm scenery below `parent` (inactive included) or makes it from the
    /// general configuration's Farm template, places it at (0, 100, 0) and binds farm 1.
    void LoadComponent(engine::Node* parent);
    /// The farm scenery's first display (when play starts).
    void InitData();

    /// Frame step while playing: every farm.
    void m_Update();
    /// The farm, or none.
    FarmInfo* GetFramInfo(int farmID) const;

    /// The game's gold per second; 0 (with an error) without a production source.
    double ProduceSpeedSec();
    /// Unlocked factories of the world; 0 (with an error) without a world source.
    int WorldFactoryUnlockCount(int worldID);

    std::map<int, std::unique_ptr<FarmInfo>> farmDic;
    IProduceTimeInterface* ProduceTimeInterface = nullptr;
    /// The farm scenery, once bound.
    IFarmView* component = nullptr;
    WorldUnlockCountFunction WorldUnlockCount;
};

}  // namespace game
