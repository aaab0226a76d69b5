#pragma once

#include <algorithm>

#include "game/economy/FlyRewardType.h"

namespace game {

/// A declined flyer offer waiting on the main screen; it lives MainWaitFlyTime seconds.
struct WaitMainFlyInfo {
    static constexpr float MainWaitFlyTime = 15;

    explicit WaitMainFlyInfo(FlyRewardType type, double reward = 0) : type(type), reward(reward) {}

    FlyRewardType type;
    /// The gold the declined offer named (Coin), offered again from the reminder.
    double reward;
    /// Seconds shown so far.
    float currentWaitTime = 0;

    float RemainingTime() const { return std::max(0.0f, MainWaitFlyTime - currentWaitTime); }
    bool Expired() const { return RemainingTime() <= 0; }
};

}  // namespace game
