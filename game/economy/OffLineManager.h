#pragma once

#include <cstdint>

#include "engine/routine/Routine.h"
#include "game/core/Singleton.h"
#include "game/economy/IOfflineInterface.h"
#include "game/economy/IProduceTimeInterface.h"
#include "game/persistence/SaveLongData.h"

namespace game {

/// Offline earnings. A heartbeat saves the local time every 2 seconds of play;
/// at the start of play and on every return to the foreground the time since the
/// last heartbeat is the absence, and an absence of more than a minute, while the
/// game produces, opens the offline window with it.
class OffLineManager : public Singleton<OffLineManager> {
public:
    /// Loads the heartbeat and listens to SwitchForeground for the whole process.
    OffLineManager();

    static constexpr double OFFLINEADRATIO = 2.0;       // for watching a video
    static constexpr double OFFLINEDIAMONDRATIO = 3.0;  // for paying diamonds
    static constexpr int OFFLINEDIAMONDCOST = 50;
    static constexpr std::int64_t kMinOfflineSeconds = 60;  // an absence up to this pays nothing
    static constexpr double kHeartbeatSeconds = 2.0;

    /// The local time (ticks) last seen while playing; 0 before the first heartbeat.
    SaveLongData SaveLastLoginTime;
    /// The absence (seconds) offered and not collected yet; 0 when nothing is owed.
    /// It is saved before the window shows, so an offer that the game's end (a kill
    /// included) leaves open is made again at the next start.
    SaveLongData PendingOfflineTime;
    /// Cap on the rewarded absence in seconds; the farm buildings' AwayTime skill raises it.
    std::int64_t MAXOFFLINETIME = 300;
    /// Factor on the reward; the farm buildings' AwayProfit skill raises it.
    float OffTimeRewardMul = 1.0f;
    IOfflineInterface* OfflineInterface = nullptr;
    IProduceTimeInterface* ProduceTimeInterface = nullptr;

    // An overload would hide the plain start-up step every manager has; keep both visible.
    using ISingleton::Init;
    void Init(IOfflineInterface* offlineInterface, IProduceTimeInterface* produceTimeInterface);

    /// Whole seconds since the heartbeat; 0 without one, and 0 when the heartbeat lies
    /// ahead of the clock (the clock was set back), which is warned about.
    std::int64_t GetOfflineTime();
    /// The game's gold per second; 0 without a production source.
    double ProduceSpeedSec();
    /// Logs "offlineTime:{0}"; when the absence is over a minute, or an earlier run's offer
    /// is still owed, and the game produces, the owed seconds (the earlier offer plus the
    /// new absence) and a heartbeat are committed to the store, then the offline window
    /// opens with them. Otherwise it takes a heartbeat. Either way an absence counts once,
    /// even if the game ends within the next 2 seconds. Makes sure the heartbeat runs.
    void CheckOfflineInfo();
    /// The offer was paid: nothing is owed any more.
    void OfflineCollected();
    /// The heartbeat: every 2 seconds of game time, the local time is saved. Game time
    /// stands still in the background, so the heartbeat then keeps the moment of leaving.
    engine::Routine RefreshNowTime();
    bool IsHeartbeatRunning() const;

private:
    void OnSwitchForeground();
    void SaveNowTime();

    engine::RoutineHandle heartbeat_;
    bool offerShown_ = false;  // the owed offer went to the window in this run
};

}  // namespace game
