/*
 * Turns time away from the game into seconds of offline earnings. A check measures the gap since
 * the last heartbeat, adds any seconds still owed, moves the heartbeat to now and, if something
 * can be offered, stores the debt and opens the window through OfflineInterface. The debt stays in
 * PendingOfflineTime until OfflineCollected clears it. Init must hand over both interfaces first,
 * since without a production source the speed is 0 and no offer is made.
 */
#include "game/economy/OffLineManager.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/text/NumberFormat.h"
#include "game/core/CoDelegator.h"
#include "game/economy/DateTimeText.h"
#include "game/economy/GameStatistics.h"
#include "game/persistence/LocalSave.h"

namespace game {

namespace {

std::int64_t LocalNowTicks() { return engine::Engine::Current()->clock().LocalTicks(); }

}  // namespace

OffLineManager::OffLineManager()
    : SaveLastLoginTime("SaveLastLoginTime", 0),
      PendingOfflineTime("PendingOfflineTime", 0, EventEnum::None, SaveRange<std::int64_t>::NotNegative()) {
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
    // The division drops fractions, so 60.9 seconds away gives 60, which does not exceed
    // kMinOfflineSeconds and adds nothing.
    return (now - heartbeat) / engine::kTicksPerSecond;
}

double OffLineManager::ProduceSpeedSec() {
    return ProduceTimeInterface ? ProduceTimeInterface->ProduceSpeedSec() : 0.0;
}

void OffLineManager::CheckOfflineInfo() {
    const std::int64_t offlineTime = GetOfflineTime();
    Log("offlineTime:" + engine::ToString(offlineTime));
    const std::int64_t owed = std::max<std::int64_t>(PendingOfflineTime.data(), 0);
    const bool away = offlineTime > kMinOfflineSeconds;
    // With 120 seconds owed and 90 seconds away this offers 210; with only 30 seconds away it
    // stays at 120.
    const std::int64_t offered = owed + (away ? offlineTime : 0);
    // This must follow GetOfflineTime, which would otherwise measure about 0, and it keeps the
    // next check from counting the same absence again.
    SaveNowTime();
    // An offer already on screen in this run is not made again unless time was added to it.
    if (offered > 0 && (away || !offerShown_) && ProduceSpeedSec() > 0) {
        if (OfflineInterface) {
            if (owed > 0) Log("offline earnings not collected yet: " + engine::ToString(owed) + " s");
            // The sum replaces the stored value because it already contains the owed seconds.
            PendingOfflineTime.SetValue(offered);
            LocalSave::Instance().WriteChanged();
            // Set before the window is called, so that a collection made during that call can
            // still reset the flag.
            offerShown_ = true;
            OfflineInterface->ShowUIOffice(offered);
        } else {
            ErrLog("no offline window to show " + engine::ToString(offered) + " seconds of offline earnings");
        }
    }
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

void OffLineManager::OfflineCollected() {
    // The seconds are read before they are zeroed. They are the full absence, as MAXOFFLINETIME is
    // applied in the reward model and not here.
    GameStatistics::Instance().AddOfflineSeconds(PendingOfflineTime.data());
    PendingOfflineTime.SetValue(0);
    offerShown_ = false;
}

void OffLineManager::OnSwitchForeground() { CheckOfflineInfo(); }

void OffLineManager::SaveNowTime() { SaveLastLoginTime.SetValue(LocalNowTicks()); }

}  // namespace game
