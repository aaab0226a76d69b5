#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

/// The progression a player gets from the shipped design data who always buys the
/// cheapest thing that raises production or opens more of it (factory unlocks and
/// levels, gold-priced world research, lounges, worlds, the first reset of each
/// world) as soon as the purse covers it, with no ads, gifts, tasks or offline time.
/// Built from the model's own formulas and operations on a fresh in-memory save,
/// with time moved by the wall clock instead of frames.
class EconomyTimeline {
public:
    enum class StepKind {
        FactoryUnlock,      // a factory opened
        FactoryUnlockPaid,  // a factory with a wait was paid for
        LoungeUnlock,
        WorldUnlockPaid,  // a world was paid for; it opens after its wait
        WorldUnlock,
        WorldReset,
    };

    struct Step {
        double time = 0;           // seconds since the first start
        double goldPerSecond = 0;  // the game's production right after the step
        StepKind kind = StepKind::FactoryUnlock;
        int worldID = 0;
        int sortID = 0;           // factory 1 to 10, lounge 1 to 3
        int prizeID = 0;          // running number of the factory or lounge
        int resetLevel = 1;       // the world's reset level after the step
        double cost = 0;          // what the step cost; 0 when it came free or by waiting
        int purchasesBefore = 0;  // level-ups and research bought since the step before
    };

    struct Result {
        std::vector<Step> steps;
        /// Empty when the timeline reached the first reset of every world.
        std::string stopReason;
        std::string error;  // the data could not be used
        bool Ok() const { return error.empty(); }
    };

    /// Stops after the first reset of every world, or at `horizonSeconds`.
    static Result Build(const std::filesystem::path& resourcesDir, double horizonSeconds = 2000.0 * 3600.0);

    static std::string StepText(const Step& step);
};

}  // namespace app
