#pragma once

#include <cstdint>

namespace game {

/// The saved values that stamp "now" when they are written: the offline heartbeat
/// ("SaveLastLoginTime", local ticks) and each farm animal's start of its build or
/// collect period ("{farm}_FarmAnimal_{index}_LastTime", UTC seconds). The ends of
/// timed unlocks and buffs are targets, not stamps, and are left alone.
///
/// A run whose wall clock went ahead of the real one (a headless run simulates faster
/// than real time) moves every stamp back by that lead when it ends for good, so the
/// next start, on the real clock, measures each span from the real moment the run
/// ended: the time the run simulated is not paid again as an absence, and the real
/// absence after it is not lost. Values never stamped (0) stay 0. The moved values are
/// committed to the store at once.
void MoveSavedStampsBack(std::int64_t leadTicks);

}  // namespace game
