#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "app/EconomyTimeline.h"
#include "app/GameOptions.h"

namespace app {

/// A milestone the played run and the model timeline both reach, and how far apart.
struct MilestoneGap {
    EconomyTimeline::Step played;
    double modelTime = 0;
    bool reachedByModel = true;  // false: the model never gets there within the run's time
};

/// How far the played time of a milestone may lie from the model's: a quarter of the
/// model's time, and never less than two minutes (the player's turns and window effects).
double MilestoneTolerance(double modelTime);

/// The first milestones the run reached (the first occurrence of each factory, lounge,
/// world and reset, in played order, at most `count`) paired with the model's step of
/// the same kind, world, place and reset level.
std::vector<MilestoneGap> CompareMilestones(const std::vector<EconomyTimeline::Step>& played,
                                            const std::vector<EconomyTimeline::Step>& model, std::size_t count);

/// The run's samples as CSV: time_s,gold,gold_per_second,diamonds,milestone.
void WriteAutoplayCsv(const std::vector<AutoPlayer::Sample>& samples, std::ostream& out);

/// `tycoon autoplay`: plays a new game headless for the asked hours through its windows,
/// writes autoplay.csv and autoplay.png into the folder, compares the milestones with the
/// model's timeline and prints a progress line on the way. Returns the exit code.
int RunAutoplay(const GameOptions& options, std::ostream& out);

}  // namespace app
