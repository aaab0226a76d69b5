#include "game/economy/OffLineManager.h"

#include "engine/runtime/Engine.h"
#include "engine/text/NumberFormat.h"
#include "game/core/CoDelegator.h"
#include "game/economy/DateTimeText.h"

namespace game {

namespace {

std::int64_t LocalNowTicks() { return engine::Engine::Current()->clock().LocalTicks(); }

}  // namespace

OffLineManager::OffLineManager() : SaveLastLoginTime("SaveLastLoginTime", 0) {
    RegEvent(EventEnum::SwitchForeground, &OffLineManager::OnSwitchForeground);
}

void OffLineManager::Init(IOfflineInterface* offlineInterface, IProduceTimeInterface* produceTimeInterface) {
    OfflineInterface = offlineInterface;
    ProduceTimeInterface = produceTimeInterface;
}

std::int64_t OffLineManager::GetOfflineTime() {
    const std::int64_t heartbeat = SaveLastLoginTime.data();
    if (heartbeat == 0) return 0;
    const std::int64_t now = LocalNowTicks();
    if (heartbeat < 0 || heartbeat > now) {
        // Clock set back (or a damaged value): no absence can be told, so none is paid.
        WarnLog("last heartbeat " + DateTimeText(heartbeat) + " is after the current time " + DateTimeText(now) +
                ", offline time counts as 0");
        return 0;
    }
    return (now - heartbeat) / engine::kTicksPerSecond;
}

double OffLineManager::ProduceSpeedSec() { return ProduceTimeInterface ? ProduceTimeInterface->ProduceSpeedSec() : 0.0; }

void OffLineManager::CheckOfflineInfo() {
    const std::int64_t offlineTime = GetOfflineTime();
    Log("offlineTime:" + engine::ToString(offlineTime));
    if (offlineTime > kMinOfflineSeconds && ProduceSpeedSec() > 0) {
        if (OfflineInterface)
            OfflineInterface->ShowUIOffice(offlineTime);
        else
            ErrLog("no offline window to show " + engine::ToString(offlineTime) + " seconds of offline earnings");
    }
    SaveNowTime();
    if (!IsHeartbeatRunning()) heartbeat_ = CoDelegator::Run(RefreshNowTime(), "RefreshNowTime");
}

engine::Routine OffLineManager::RefreshNowTime() {
    co_await engine::WaitForSeconds{kHeartbeatSeconds};
    for (;;) {
        SaveNowTime();
        co_await engine::WaitForSeconds{kHeartbeatSeconds};
    }
}

bool OffLineManager::IsHeartbeatRunning() const {
    return heartbeat_ && engine::Engine::Current()->routines().IsRunning(heartbeat_);
}

void OffLineManager::OnSwitchForeground() { CheckOfflineInfo(); }

void OffLineManager::SaveNowTime() { SaveLastLoginTime.SetValue(LocalNowTicks()); }

}  // namespace game
