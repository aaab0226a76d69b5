/*
 * Prints the simulated progression as a table, followed by the milestone times and any reason the
 * run ended early. The steps come from EconomyTimeline::Build in time order, and both the table
 * and the milestone search read that one list. The exit code is settled after printing, so a
 * stalled run still shows how far it got.
 */
#include "app/EconomyReport.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <string>

#include "app/EconomyTimeline.h"
#include "game/economy/BigNumber.h"

namespace app {

namespace {

using Step = EconomyTimeline::Step;
using Kind = EconomyTimeline::StepKind;

// Whole seconds as h:mm:ss, rounded down: 3725.9 gives 1:02:05. Hours are not wrapped into days.
std::string ClockText(double seconds) {
    const auto whole = static_cast<long long>(std::floor(seconds));
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

struct Milestone {
    const char* name;
    const char* aim;
    Kind kind;
    int worldID;
    int sortID;  // 0: any
};

constexpr Milestone kMilestones[] = {
    {"world 1 factory 2", "1-3 min", Kind::FactoryUnlock, 1, 2},
    {"world 1 factory 5", "10-20 min", Kind::FactoryUnlock, 1, 5},
    {"world 2", "1-3 h", Kind::WorldUnlock, 2, 0},
    {"first reset of world 1", "several hours", Kind::WorldReset, 1, 0},
    {"first reset of world 2", "", Kind::WorldReset, 2, 0},
    {"first reset of world 3", "", Kind::WorldReset, 3, 0},
};

// Steps are in time order, so the first match is the earliest. A reset step is recorded after the
// reset and already carries level 2, which is why the limit is 2 and not 1.
std::optional<double> FirstTime(const std::vector<Step>& steps, const Milestone& m) {
    for (const Step& s : steps)
        if (s.kind == m.kind && s.worldID == m.worldID && (m.sortID == 0 || s.sortID == m.sortID) && s.resetLevel <= 2)
            return s.time;
    return std::nullopt;
}

}  // namespace

int RunEconomyReport(const std::filesystem::path& resourcesDir, std::ostream& out) {
    const EconomyTimeline::Result result = EconomyTimeline::Build(resourcesDir);
    // An error with no steps leaves nothing to show. When steps exist, the table is printed first
    // and the error follows at the end.
    if (!result.Ok() && result.steps.empty()) {
        out << "economy-report: " << result.error << "\n";
        return 1;
    }
    out << "economy-report: " << resourcesDir.string() << "\n"
        << "A player who always buys the cheapest thing that raises production or opens more of it\n"
        << "(factory unlocks and levels, gold-priced world research, lounges, worlds, the first reset\n"
        << "of each world) as soon as it is affordable; no ads, gifts, tasks or offline earnings.\n"
        << "'levels' counts the level-ups and research bought since the line before.\n\n";
    out << fmt::format("{:>10}  {:>10}  {:>6}  {}\n", "time", "gold/s", "levels", "step");
    for (const Step& step : result.steps)
        out << fmt::format("{:>10}  {:>10}  {:>6}  {}\n", ClockText(step.time),
                           game::BigNumber(std::floor(step.goldPerSecond)).ToString(), step.purchasesBefore,
                           EconomyTimeline::StepText(step));
    out << "\nmilestones:\n";
    for (const Milestone& m : kMilestones) {
        const auto time = FirstTime(result.steps, m);
        // Milestones with an empty aim string print no aim.
        std::string aim = *m.aim ? fmt::format("  (aim {})", m.aim) : std::string();
        out << fmt::format("  {:<24} {}{}\n", m.name, time ? ClockText(*time) : std::string("not reached"), aim);
    }
    if (!result.error.empty()) {
        out << "economy-report: " << result.error << "\n";
        return 1;
    }
    // The reason is empty only when the loop ended with all worlds reset, so any text here means
    // the goal was not reached.
    if (!result.stopReason.empty()) {
        out << "economy-report: " << result.stopReason << "\n";
        return 1;
    }
    return 0;
}

}  // namespace app
