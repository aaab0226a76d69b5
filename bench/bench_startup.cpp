// Start-up: headless from nothing to Battle (the state in which play begins) on a fresh
// save folder and on an existing save, and the desktop window from the program's start
// to its first drawn frame where a display can be opened. Each iteration times one whole
// start-up (wall time, UseManualTime); what comes before (emptying or copying the save
// folder) and after (shutting the run down) is left out.
//
// The baseline, in the same run, is a fixed amount of work that depends on no code of
// the game: reading every file of the shipped data once from the page cache. Quote the
// start-up figures as ratios against it, so a busier machine moves both.
//
// The window case starts the program itself (`tycoon --frames 1 --startup-report`) and
// reads the monotonic time it reports at its first presented frame: the process start,
// the dynamic linking, SDL, the window and the first game frame are all inside. It is
// skipped without a display; run it under `xvfb-run -a`. TYCOON_PROGRAM in the
// environment times another build of the program instead of this one.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Clock.h"
#include "game/startup/GameStateMgr.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr double kBattleLimitSeconds = 60;  // simulated seconds the start-up may take

fs::path Folder(const std::string& name) { return fs::temp_directory_path() / ("tycoon-bench-startup-" + name); }

app::GameOptions HeadlessOptions(const fs::path& saveDir) {
    app::GameOptions options;
    options.command = app::GameOptions::Command::Headless;
    options.saveDir = saveDir.string();
    options.resourcesDir = TYCOON_RESOURCES_DIR;
    options.privacyAgreed = true;  // as the headless runner: a player who agreed
    return options;
}

double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// One headless start-up to Battle, timed from the run's construction (log file, store,
// engine) to the frame that entered Battle. False when it did not get there.
bool TimedStartToBattle(const app::GameOptions& options, double& seconds) {
    const auto start = std::chrono::steady_clock::now();
    app::GameApp game(options);
    const bool battle = game.Start() && game.StepUntilBattle(kBattleLimitSeconds);
    seconds = Seconds(start);
    game.ShutdownOnto(engine::SystemClock{});
    return battle;
}

void Prepare() {
    engine::Log::ClearSinks();
    engine::Resources::SetGeneratedRoot(TYCOON_GENERATED_DIR);
}

void BM_Baseline_ReadDataFiles(benchmark::State& state) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(TYCOON_RESOURCES_DIR))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            bytes += text.size();
        }
        state.SetIterationTime(Seconds(start));
    }
    benchmark::DoNotOptimize(bytes);
    state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_Baseline_ReadDataFiles)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartupToBattle_FreshSave(benchmark::State& state) {
    Prepare();
    const fs::path dir = Folder("fresh");
    const app::GameOptions options = HeadlessOptions(dir);
    for (auto _ : state) {
        fs::remove_all(dir);
        double seconds = 0;
        if (!TimedStartToBattle(options, seconds)) {
            state.SkipWithError("the game did not reach Battle");
            break;
        }
        state.SetIterationTime(seconds);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_StartupToBattle_FreshSave)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartupToBattle_ExistingSave(benchmark::State& state) {
    Prepare();
    // A save of a few minutes of play, kept aside; each start-up gets a fresh copy of it.
    const fs::path played = Folder("played");
    fs::remove_all(played);
    {
        app::GameApp game(HeadlessOptions(played));
        if (!game.Start() || !game.StepUntilBattle(kBattleLimitSeconds)) {
            state.SkipWithError("the game did not reach Battle");
            return;
        }
        game.Advance(180);
        game.ShutdownOnto(engine::SystemClock{});
    }
    fs::remove_all(fs::path(played) / "tycoon.log");
    const fs::path dir = Folder("existing");
    const app::GameOptions options = HeadlessOptions(dir);
    for (auto _ : state) {
        fs::remove_all(dir);
        fs::copy(played, dir, fs::copy_options::recursive);
        double seconds = 0;
        if (!TimedStartToBattle(options, seconds)) {
            state.SkipWithError("the game did not reach Battle");
            break;
        }
        state.SetIterationTime(seconds);
    }
    fs::remove_all(dir);
    fs::remove_all(played);
}
BENCHMARK(BM_StartupToBattle_ExistingSave)->UseManualTime()->Unit(benchmark::kMillisecond);

std::int64_t MonotonicNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Starts the program on `saveDir` for one window frame and returns the nanoseconds from
// just before the process was made to its first presented frame; -1 when it reported none.
std::int64_t TimedWindowStart(const fs::path& saveDir, std::string& output) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    // TYCOON_PROGRAM in the environment names another build to time (say, an older one).
    const char* given = std::getenv("TYCOON_PROGRAM");
    const std::string program = given && *given ? given : TYCOON_PROGRAM;
    const std::string save = saveDir.string();
    std::vector<std::string> args = {program, "--frames", "1", "--save-dir", save, "--startup-report"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::int64_t start = MonotonicNanoseconds();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    output.clear();
    if (spawned == 0) {
        char buffer[4096];
        ssize_t n = 0;
        while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<std::size_t>(n));
        int status = 0;
        waitpid(pid, &status, 0);
    }
    close(pipeFds[0]);
    const std::string mark = "first frame presented at ";
    const std::size_t at = output.find(mark);
    if (spawned != 0 || at == std::string::npos) return -1;
    return std::strtoll(output.c_str() + at + mark.size(), nullptr, 10) - start;
}

void BM_WindowFirstFrame(benchmark::State& state, bool existingSave) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) {
        state.SkipWithError("no display: run under xvfb-run -a");
        return;
    }
    const fs::path dir = Folder(existingSave ? "window-existing" : "window-fresh");
    fs::remove_all(dir);
    std::string output;
    if (existingSave && TimedWindowStart(dir, output) < 0) {
        state.SkipWithError(("the window reported no frame: " + output).c_str());
        return;
    }
    for (auto _ : state) {
        if (!existingSave) fs::remove_all(dir);
        const std::int64_t ns = TimedWindowStart(dir, output);
        if (ns < 0) {
            state.SkipWithError(("the window reported no frame: " + output).c_str());
            break;
        }
        state.SetIterationTime(static_cast<double>(ns) * 1e-9);
    }
    fs::remove_all(dir);
}
BENCHMARK_CAPTURE(BM_WindowFirstFrame, FreshSave, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowFirstFrame, ExistingSave, true)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
