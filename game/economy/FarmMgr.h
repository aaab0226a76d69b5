#pragma once

#include <functional>
#include <map>
#include <memory>

#include "game/core/Singleton.h"
#include "game/economy/FarmInfo.h"
#include "game/economy/IProduceTimeInterface.h"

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
    WorldUnlockCountFunction WorldUnlockCount;
};

}  // namespace game
