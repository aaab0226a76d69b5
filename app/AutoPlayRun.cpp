/*
 * Runs one automatic game from start to report. RunAutoplay first builds the model's timeline,
 * then lets an AutoPlayer play a fresh game on a temporary save and copies its samples and
 * milestones out before that game ends. From those copies it writes the CSV and the plot, then
 * lists where the played milestones stray from the model's. The order matters: the model runs a
 * game of its own, so it has to be finished before the played one is created.
 */
#include "app/AutoPlayRun.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/Drawing.h"
#include "app/GameApp.h"
#include "app/GoldPlot.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Clock.h"
#include "game/economy/BigNumber.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/WorldManager.h"

namespace app {

namespace {

constexpr double kStartLimitSeconds = 60;
constexpr std::size_t kComparedMilestones = 12;

// Parts of a second are dropped: 3725.9 gives 1:02:05. Hours are not wrapped into days.
std::string ClockText(double seconds) {
    const auto whole = static_cast<long long>(std::floor(seconds));
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

// Time and cost are left out on purpose, as they are what may differ between the two runs.
bool SameMilestone(const EconomyTimeline::Step& a, const EconomyTimeline::Step& b) {
    return a.kind == b.kind && a.worldID == b.worldID && a.sortID == b.sortID && a.resetLevel == b.resetLevel;
}

// CSV fields never hold a comma or a quote unescaped.
std::string CsvField(const std::string& text) {
    // A field with a comma, quote or line break is wrapped in quotes and its inner quotes are
    // doubled: a,"b" becomes "a,""b""".
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

// The two limits meet at 480 s: a model time of 400 s allows 120 s, one of 3600 s allows 900 s.
double MilestoneTolerance(double modelTime) { return std::max(120.0, 0.25 * modelTime); }

// Paid steps are skipped before they count towards the limit, so count is the number of gaps
// returned at most. Each played step is paired with the first match in the model, and the result
// keeps the played order.
std::vector<MilestoneGap> CompareMilestones(const std::vector<EconomyTimeline::Step>& played,
                                            const std::vector<EconomyTimeline::Step>& model, std::size_t count) {
    std::vector<MilestoneGap> gaps;
    for (const auto& step : played) {
        if (gaps.size() >= count) break;
        if (step.kind == EconomyTimeline::StepKind::FactoryUnlockPaid ||
            step.kind == EconomyTimeline::StepKind::WorldUnlockPaid)
            continue;  // a paid wait is a purchase, the opening after it is the milestone
        MilestoneGap gap;
        gap.played = step;
        const auto match =
            std::find_if(model.begin(), model.end(), [&](const auto& m) { return SameMilestone(m, step); });
        gap.reachedByModel = match != model.end();
        // Without a match modelTime stays 0, so reachedByModel has to be checked before the time
        // is used.
        if (gap.reachedByModel) gap.modelTime = match->time;
        gaps.push_back(gap);
    }
    return gaps;
}

// Gold is written with 17 significant digits, enough to read the same double back; time is cut to
// milliseconds.
void WriteAutoplayCsv(const std::vector<AutoPlayer::Sample>& samples, std::ostream& out) {
    out << "time_s,gold,gold_per_second,diamonds,milestone\n";
    for (const auto& s : samples)
        out << fmt::format("{:.3f},{:.17g},{:.17g},{},{}\n", s.time, s.gold, s.goldPerSecond, s.diamonds,
                           CsvField(s.milestone));
}

// Returns 2 for an unknown policy, 1 when the folder, the game, the CSV or the plot fails, and 0
// otherwise. Differences from the model are printed but leave the code alone.
int RunAutoplay(const GameOptions& options, std::ostream& out) {
    const auto policy = AutoPolicyFromName(options.autoplayPolicy);
    if (!policy) {
        out << "tycoon autoplay: no policy '" << options.autoplayPolicy << "' (greedy, idle or ads)\n";
        return 2;
    }
    const double seconds = options.autoplayHours * 3600;
    const std::filesystem::path dir(options.autoplayOut.empty() ? "autoplay" : options.autoplayOut);
    std::error_code error;
    // The error code form does not throw; whether the folder is there is decided by the check that
    // follows, so an existing folder is fine.
    std::filesystem::create_directories(dir, error);
    if (!std::filesystem::is_directory(dir)) {
        out << "tycoon autoplay: cannot make the folder " << dir.string() << "\n";
        return 1;
    }
    const std::filesystem::path resources = options.resourcesDir.empty() ? engine::Resources::DefaultRoot()
                                                                         : std::filesystem::path(options.resourcesDir);
    // The model first: it builds and ends a game of its own.
    const EconomyTimeline::Result model = EconomyTimeline::Build(resources, seconds);
    // A failed model does not stop the run; the comparison then works with whatever steps the
    // result holds.
    if (!model.Ok()) out << "tycoon autoplay: the model timeline failed: " << model.error << "\n";

    // A new game on a save of its own, so the player's progress is never touched.
    const std::filesystem::path save =
        std::filesystem::temp_directory_path() / ("tycoon-autoplay-" + std::to_string(::getpid()));
    std::filesystem::remove_all(save, error);
    std::filesystem::create_directories(save, error);
    GameOptions play = options;
    play.command = GameOptions::Command::Headless;
    play.saveDir = save.string();
    play.privacyAgreed = true;
    int exitCode = 0;
    std::vector<AutoPlayer::Sample> samples;
    std::vector<EconomyTimeline::Step> milestones;
    {
        // The game lives in this block, so it is shut down and destroyed before its save folder is
        // removed.
        GameApp game(play);
        if (game.saveProblem().fatal || !game.Start() || !game.StepUntilBattle(kStartLimitSeconds)) {
            out << "tycoon autoplay: the game did not start " << game.saveProblem().message << "\n";
            std::filesystem::remove_all(save, error);
            return 1;
        }
        out << fmt::format("tycoon autoplay: {} simulated hours, policy {}, step {} s\n", options.autoplayHours,
                           AutoPolicyName(*policy), play.step);
        AutoPlayer player(game, *policy);
        int shownPercent = -1;
        player.Play(seconds, 60, [&](double now) {
            const int percent = static_cast<int>(std::min(100.0, 100.0 * now / seconds));
            // Prints when the percentage enters another band of five: 12 after 9 prints, 13 after
            // 12 does not.
            if (percent / 5 == shownPercent / 5) return;
            shownPercent = percent;
            const auto* world = game::WorldManager::Instance().CurrentWorldInfo;
            out << fmt::format("[{:3}%] {} of {}, gold {}, {} gold/s, world {}, {} milestones\n", percent,
                               ClockText(now), ClockText(seconds),
                               game::BigNumber(std::floor(game::PlayerManager::Instance().Gold())).ToString(),
                               game::BigNumber(game::WorldManager::Instance().ProduceSpeedSec()).ToString(),
                               world ? world->WorldID : 0, player.milestones().size());
            out.flush();
        });
        // Copied out here because the player, and the game it refers to, end with the block.
        samples = player.samples();
        milestones = player.milestones();
        out << fmt::format("played {} presses and taps ({} refused), {} rewards taken, {} videos watched\n",
                           player.presses(), player.refusedPresses(), player.rewardsTaken(), player.adsWatched());
        game.Shutdown();
    }
    std::filesystem::remove_all(save, error);

    const std::filesystem::path csvPath = dir / "autoplay.csv";
    {
        std::ofstream csv(csvPath);
        WriteAutoplayCsv(samples, csv);
        if (!csv) {
            out << "tycoon autoplay: cannot write " << csvPath.string() << "\n";
            // The failure is kept for the exit code, and the plot and the comparison still follow.
            exitCode = 1;
        }
    }
    const std::filesystem::path pngPath = dir / "autoplay.png";
    std::string message;
    const GoldPlot plot(samples, milestones);
    if (!SavePixelsPng(plot.Draw(), GoldPlot::kWidth, GoldPlot::kHeight, pngPath.string(), message)) {
        out << "tycoon autoplay: no plot: " << message << "\n";
        exitCode = 1;
    }
    out << "milestones:\n";
    for (const auto& m : milestones)
        out << fmt::format("  {:>9}  {}\n", ClockText(m.time), EconomyTimeline::StepText(m));
    out << fmt::format("against economy-report (tolerance: a quarter of the model's time, at least {}):\n",
                       ClockText(MilestoneTolerance(0)));
    int differences = 0;
    for (const auto& gap : CompareMilestones(milestones, model.steps, kComparedMilestones)) {
        const std::string what = EconomyTimeline::StepText(gap.played);
        if (!gap.reachedByModel) {
            out << fmt::format("  differs: {} at {}; the model does not get there\n", what, ClockText(gap.played.time));
            ++differences;
        } else if (std::abs(gap.played.time - gap.modelTime) > MilestoneTolerance(gap.modelTime)) {
            out << fmt::format("  differs: {} at {}, model {}\n", what, ClockText(gap.played.time),
                               ClockText(gap.modelTime));
            ++differences;
        }
    }
    if (differences == 0) out << "  the first milestones agree\n";
    // The player records no opening for world 1, so the count holds just the worlds opened later.
    const int reached = static_cast<int>(std::count_if(milestones.begin(), milestones.end(), [](const auto& m) {
        return m.kind == EconomyTimeline::StepKind::WorldUnlock;
    }));
    out << fmt::format("wrote {} and {}; {} worlds opened after the first\n", csvPath.string(), pngPath.string(),
                       reached);
    return exitCode;
}

}  // namespace app
