#pragma once

#include <memory>
#include <vector>

#include "game/core/Singleton.h"
#include "game/economy/FlyRewardType.h"
#include "game/flight/WaitMainFlyInfo.h"

namespace game {

class IFlyInterface;
class IProduceTimeInterface;

/// Decides when a reward flyer is set up and what it offers: once the flyers may
/// start, a flyer every FLYITEMTIME seconds of counting while none is out, of a type
/// chosen among those that make sense now. It also keeps the reminders of declined
/// offers. Nothing here is saved.
class FlyGoldMgr : public Singleton<FlyGoldMgr> {
public:
    static constexpr float FLYITEMTIME = 60;
    static constexpr float MainWaitFlyTime = WaitMainFlyInfo::MainWaitFlyTime;

    // An overload would hide the plain start-up step every manager has; keep both visible.
    using ISingleton::Init;
    void Init(IFlyInterface* flyInterface, IProduceTimeInterface* produceTimeInterface,
              std::vector<FlyRewardType> typeList);
    /// Frame step while playing: ages the reminders, then counts towards the next flyer.
    void OnUpdate();
    /// Sets up a flyer of `type` unless one is out, and emits FlyReward.
    void SetFlyInfo(FlyRewardType type);
    /// Picks a type among those offered that make sense now and sets it up; none, nothing.
    void RandomShowFlyReward();
    /// The offered types that make sense now (no boost already running, no gold while
    /// the game earns nothing).
    std::vector<FlyRewardType> Candidates() const;
    /// Every reminder of `type` expires.
    void GetFlyType(FlyRewardType type);
    /// A reminder of `type` (offering `gold` again for Coin); emits AddWaitMainFlyInfo with it.
    void AddWaitMainType(FlyRewardType type, double gold = 0);
    bool HasWaitMainType(FlyRewardType type) const;
    /// A developer flyer that offers nothing.
    void TestFly();
    /// Seconds a flyer's boost lasts (for Coin, of production); 0 without an interface.
    float GetFlyBuffTime(FlyRewardType type) const;

    double FreeGold() const { return reward; }

    float currentTime = 0;
    FlyRewardType currentType = FlyRewardType::None;
    double reward = 0;
    std::vector<FlyRewardType> typeList;
    /// A flyer or its offer is out.
    bool isFly = false;
    IFlyInterface* FlyInterface = nullptr;
    IProduceTimeInterface* ProduceTimeInterface = nullptr;
    /// In creation order; shared, so a reminder on screen keeps its info after removal.
    std::vector<std::shared_ptr<WaitMainFlyInfo>> WaitMainFlyInfoList;

private:
    bool IsFlyStart() const;
    double ProduceSpeedSec() const;
};

}  // namespace game
