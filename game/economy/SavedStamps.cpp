/*
 * Moves saved time stamps back by a lead given in ticks: the offline heartbeat first, then the
 * farm animals' starts, and last the changed values are written out.
 */
#include "game/economy/SavedStamps.h"

#include "engine/runtime/Clock.h"
#include "game/economy/FarmMgr.h"
#include "game/economy/OffLineManager.h"
#include "game/persistence/LocalSave.h"

namespace game {

void MoveSavedStampsBack(std::int64_t leadTicks) {
    if (leadTicks <= 0) return;
    if (OffLineManager::HasInstance()) {
        SaveLongData& heartbeat = OffLineManager::Instance().SaveLastLoginTime;
        // Only a stamp above the lead moves, so it stays positive and an unset 0 stays 0.
        if (heartbeat.data() > leadTicks) heartbeat.SetValue(heartbeat.data() - leadTicks);
    }
    if (FarmMgr::HasInstance()) {
        // A lead under one second gives 0 and leaves the animals as they are.
        const std::int64_t leadSeconds = leadTicks / engine::kTicksPerSecond;
        for (auto& [farmID, farm] : FarmMgr::Instance().farmDic)
            for (auto& [type, animal] : farm->animalDic)
                if (animal->LastTime() > leadSeconds) animal->SetLastTime(animal->LastTime() - leadSeconds);
    }
    if (LocalSave::HasInstance()) LocalSave::Instance().WriteChanged();
}

}  // namespace game
