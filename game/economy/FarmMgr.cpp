#include "game/economy/FarmMgr.h"

#include <fmt/format.h>

#include "game/config/ConfigManager.h"
#include "game/config/FarmProduceConfig.h"

namespace game {

void FarmMgr::Init() {
    farmDic.clear();
    const FarmProduceConfig* table = ConfigManager::GetConfig<FarmProduceConfig>();
    if (!table) {
        ErrLog("no farm animal table; the game has no farm");
        return;
    }
    for (const FarmProduceConfigInfo& row : table->tableList) {
        auto it = farmDic.find(row.FarmID);
        if (it == farmDic.end()) it = farmDic.emplace(row.FarmID, std::make_unique<FarmInfo>(row.FarmID)).first;
        it->second->InitAnimal(row);
    }
}

void FarmMgr::Init(IProduceTimeInterface* produceTimeInterface, WorldUnlockCountFunction worldUnlockCount) {
    ProduceTimeInterface = produceTimeInterface;
    WorldUnlockCount = std::move(worldUnlockCount);
    Init();
}

void FarmMgr::m_Update() {
    for (const auto& [id, farm] : farmDic) farm->m_Update();
}

FarmInfo* FarmMgr::GetFramInfo(int farmID) const {
    auto it = farmDic.find(farmID);
    return it != farmDic.end() ? it->second.get() : nullptr;
}

double FarmMgr::ProduceSpeedSec() {
    if (!ProduceTimeInterface) {
        ErrLog("no production source; farm incomes take 0 gold per second");
        return 0;
    }
    return ProduceTimeInterface->ProduceSpeedSec();
}

int FarmMgr::WorldFactoryUnlockCount(int worldID) {
    if (!WorldUnlockCount) {
        ErrLog(fmt::format("no world source; world {} counts as having no unlocked factory", worldID));
        return 0;
    }
    return WorldUnlockCount(worldID);
}

}  // namespace game
