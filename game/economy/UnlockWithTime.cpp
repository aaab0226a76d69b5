/*
 * Adds a waiting period between paying for an unlock and opening it. Unlock charges the gold and
 * either opens at once or saves an end time and the waiting state; OnUpdate, which the owner must
 * keep calling, compares that end with the local clock and completes the unlock. Both ways of
 * opening store the flags first and run the action last, so the action already sees the unlock.
 */
#include "game/economy/UnlockWithTime.h"

#include <cmath>
#include <limits>

#include "engine/runtime/Engine.h"

namespace game {

namespace {

std::int64_t LocalNowTicks() { return engine::Engine::Current()->clock().LocalTicks(); }

// Local ticks `seconds` after `now`; a wait too long for the tick range ends at its limit.
std::int64_t TicksAfter(std::int64_t now, float seconds) {
    const double ticks = std::round(static_cast<double>(seconds) * static_cast<double>(engine::kTicksPerSecond));
    const double room = static_cast<double>(std::numeric_limits<std::int64_t>::max() - now);
    // The negated test also catches a NaN; the cast below is undefined for values outside the
    // 64-bit range. With 100 ns ticks, a wait of 1.5 s adds 15,000,000.
    if (!(ticks < room)) return std::numeric_limits<std::int64_t>::max();
    return now + static_cast<std::int64_t>(ticks);
}

}  // namespace

// The key is copied, not moved, since the two saved values below build their names from it.
UnlockWithTime::UnlockWithTime(std::string key, CostFunction costFun, WaitFunction unlockFun,
                               std::function<void()> unlockAction)
    : UnlockInfo(key, std::move(costFun)),
      UnlockAllSecAction(std::move(unlockFun)),
      UnlockProgressData(key + "_UnlockProgress", UnlockProgressType::Lock),
      endUnlockTime(key + "_endUnlockTime", 0),
      unlockAction(std::move(unlockAction)) {}

float UnlockWithTime::LeftUnlockTime() const {
    // Subtract as integers: ticks of today's dates are beyond a double's exact range.
    const std::int64_t ticks = endUnlockTime.data() - LocalNowTicks();
    return static_cast<float>(static_cast<double>(ticks) / static_cast<double>(engine::kTicksPerSecond));
}

bool UnlockWithTime::Unlock(bool passCheckMoney) {
    if (IsUnlock()) {
        WarnAlreadyUnlocked();
        return false;
    }
    if (!passCheckMoney) {
        // A second paid call during the wait would charge again; passCheckMoney skips this test
        // and ends the wait.
        if (UnlockProgress() == UnlockProgressType::WaitTimeLock) return false;
        if (!PayUnlockCost()) return false;
        const float wait = UnlockAllSecAction ? UnlockAllSecAction() : 0.0f;
        if (wait > 0) {
            // Set before the state: a waiting state with the end still 0 would complete in the
            // next OnUpdate.
            endUnlockTime.SetValue(TicksAfter(LocalNowTicks(), wait));
            UnlockProgressData.SetValue(UnlockProgressType::WaitTimeLock);
            // True means paid here; IsUnlock stays false until the wait ends.
            return true;
        }
    }
    unlockData.SetValue(true);
    UnlockProgressData.SetValue(UnlockProgressType::Unlock);
    RunUnlockAction();
    return true;
}

void UnlockWithTime::OnUpdate() {
    if (UnlockProgress() != UnlockProgressType::WaitTimeLock) return;
    if (endUnlockTime.data() < LocalNowTicks()) CompleteUnlock();
}

void UnlockWithTime::CompleteUnlock() {
    unlockData.SetValue(true);
    endUnlockTime.SetValue(0);
    UnlockProgressData.SetValue(UnlockProgressType::Unlock);
    RunUnlockAction();
}

void UnlockWithTime::RunUnlockAction() {
    // A copy: the action may rebuild its owner, and this object with it.
    if (std::function<void()> action = unlockAction) action();
}

}  // namespace game
