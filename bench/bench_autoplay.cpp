// The autoplayer's speed in simulated hours per wall-clock minute, from a new game.
//
// BM_FramesAlone: the same game stepped at the autoplayer's frame with nobody playing
// (the baseline: the frames alone). BM_AutoPlay: the greedy player on top. Each
// iteration plays half an hour of a new game; "sim_h_per_min" is the speed (the counter
// prints it as a rate, "/s", but it is hours per wall-clock minute).
//
// A new game's frames are cheaper than those of a game with factories at work, so the pair
// ...AfterPlay measures the second half hour of a played game: the greedy player plays the
// first half hour untimed, then the frames alone or the player go on. Their ratio is what
// the player adds to the frames of the same game.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/AutoPlayer.h"
#include "app/GameApp.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/startup/GameStateMgr.h"

namespace {

constexpr double kPlaySeconds = 1800;
// Simulated hours of one iteration times 60: the counter's rate is then hours per minute.
constexpr double kHoursTimesSixty = kPlaySeconds / 3600 * 60;

std::unique_ptr<app::GameApp> NewGame(const std::filesystem::path& saveDir) {
    engine::Log::ClearSinks();
    std::filesystem::remove_all(saveDir);
    app::GameOptions options;
    options.saveDir = saveDir.string();
    options.resourcesDir = TYCOON_RESOURCES_DIR;
    options.step = app::kAutoplayStep;
    options.privacyAgreed = true;
    engine::Resources::SetGeneratedRoot(TYCOON_GENERATED_DIR);
    auto game = std::make_unique<app::GameApp>(options);
    if (!game->Start() || !game->StepUntilBattle(60)) return nullptr;
    return game;
}

std::filesystem::path SaveDir(const char* name) {
    return std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
}

// Each iteration starts a new game, lets the greedy player play `untimed` seconds of it
// without the clock, then times `goOn`.
template <typename GoOn>
void MeasurePlay(benchmark::State& state, const char* name, double untimed, GoOn goOn) {
    const auto dir = SaveDir(name);
    for (auto _ : state) {
        state.PauseTiming();
        auto game = NewGame(dir);
        if (!game) {
            state.SkipWithError("the game did not start");
            break;
        }
        app::AutoPlayer player(*game, app::AutoPolicy::Greedy);
        if (untimed > 0) player.Play(untimed, 60, nullptr);
        state.ResumeTiming();
        goOn(*game, player);
        state.PauseTiming();
        benchmark::DoNotOptimize(player.milestones().size());
        game.reset();
        state.ResumeTiming();
    }
    state.counters["sim_h_per_min"] =
        benchmark::Counter(kHoursTimesSixty, benchmark::Counter::kIsIterationInvariantRate);
    std::filesystem::remove_all(dir);
}

void FramesAlone(app::GameApp& game, app::AutoPlayer&) { game.Advance(kPlaySeconds); }

void BM_FramesAlone(benchmark::State& state) { MeasurePlay(state, "bench-autoplay-frames", 0, FramesAlone); }
BENCHMARK(BM_FramesAlone)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

void BM_AutoPlay(benchmark::State& state) {
    MeasurePlay(state, "bench-autoplay-player", 0,
                [](app::GameApp&, app::AutoPlayer& player) { player.Play(kPlaySeconds, 60, nullptr); });
}
BENCHMARK(BM_AutoPlay)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

void BM_FramesAfterPlay(benchmark::State& state) {
    MeasurePlay(state, "bench-autoplay-frames-after", kPlaySeconds, FramesAlone);
}
BENCHMARK(BM_FramesAfterPlay)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

void BM_AutoPlayAfterPlay(benchmark::State& state) {
    // Play's length counts from the start of the game: half an hour more.
    MeasurePlay(state, "bench-autoplay-player-after", kPlaySeconds,
                [](app::GameApp&, app::AutoPlayer& player) { player.Play(2 * kPlaySeconds, 60, nullptr); });
}
BENCHMARK(BM_AutoPlayAfterPlay)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

}  // namespace
