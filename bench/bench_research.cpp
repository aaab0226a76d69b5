// The factory level window in a running game: the world frame with UIResearch open
// against the same frame with it closed (measured in one run, alternating, so both see
// the same machine), and the cost of opening and of refreshing the window.
//
// BM_WorldFrameWithTheFactoryLevelWindow: CPU µs per frame closed and open, the extra
// µs the open window costs and that extra as a share of a 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "game/economy/FactoryInfo.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldManager.h"
#include "game/economy/windows/UIResearch.h"
#include "game/ui/UI.h"
#include "support/BenchGame.h"
#include "support/BenchTiming.h"

namespace {

using bench::StartGame;

using bench::kFrame;
using bench::ReportFramePair;
using bench::ThreadCpuMicroseconds;
constexpr int kBlock = 60;  // frames per state before switching

// A game with the first factory open at the middle of its levels, so the window's rows
// show a worker to come and a price to pay.
std::unique_ptr<app::GameApp> StartWithAnOpenFactory(const std::filesystem::path& dir, std::string& problem) {
    auto game = StartGame(dir);
    game::FactoryInfo* factory = game::WorldManager::Instance().GetWorldInfo(1)->GetFactory(1);
    if (!factory->UnlockFactory(false)) problem = "factory 1 stays locked";
    factory->ProduceValueLevelInfo->SetLevel(12);
    factory->ProduceSpeedLevelInfo->SetLevel(12);
    game->Advance(1.0);
    return game;
}

void BM_WorldFrameWithTheFactoryLevelWindow(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tycoon-bench-research-frame";
    std::string problem;
    auto game = StartWithAnOpenFactory(dir, problem);
    auto* ui = game::UI::Instance();
    if (problem.empty() && !ui->ShowForm<game::UIResearch>(1)) problem = "UIResearch does not open";
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    game->Advance(0.5);  // the opening effect is over
    ui->CloseForm<game::UIResearch>();
    double closed = 0, open = 0;
    long frames = 0;
    for (auto _ : state) {
        double start = ThreadCpuMicroseconds();
        for (int i = 0; i < kBlock; ++i) game->Step(kFrame);
        closed += ThreadCpuMicroseconds() - start;
        state.PauseTiming();
        ui->ShowForm<game::UIResearch>(1);
        game->Advance(0.5);
        state.ResumeTiming();
        start = ThreadCpuMicroseconds();
        for (int i = 0; i < kBlock; ++i) game->Step(kFrame);
        open += ThreadCpuMicroseconds() - start;
        state.PauseTiming();
        ui->CloseForm<game::UIResearch>();
        game->Step(kFrame);
        state.ResumeTiming();
        frames += kBlock;
    }
    ReportFramePair(state, "closed", closed / static_cast<double>(frames), "open", open / static_cast<double>(frames));
    game.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WorldFrameWithTheFactoryLevelWindow)->Unit(benchmark::kMillisecond)->Iterations(30);

// Showing the created window for a factory (figures, rows, pictures) and closing it.
void BM_OpenAndCloseTheFactoryLevelWindow(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tycoon-bench-research-open";
    std::string problem;
    auto game = StartWithAnOpenFactory(dir, problem);
    auto* ui = game::UI::Instance();
    if (problem.empty() && !ui->CreateForm<game::UIResearch>()) problem = "UIResearch is not created";
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    for (auto _ : state) {
        ui->ShowForm<game::UIResearch>(1);
        ui->CloseForm<game::UIResearch>();
    }
    game.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_OpenAndCloseTheFactoryLevelWindow)->Unit(benchmark::kMicrosecond)->Iterations(5000);

// The refresh a level-up brings: figures and both rows.
void BM_RefreshTheFactoryLevelWindow(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tycoon-bench-research-refresh";
    std::string problem;
    auto game = StartWithAnOpenFactory(dir, problem);
    auto* ui = game::UI::Instance();
    if (problem.empty() && !ui->ShowForm<game::UIResearch>(1)) problem = "UIResearch does not open";
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    game::UIResearch* window = ui->GetForm<game::UIResearch>();
    for (auto _ : state) {
        window->ShowFigures();
        window->ShowRows();
    }
    game.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RefreshTheFactoryLevelWindow)->Unit(benchmark::kMicrosecond)->Iterations(10000);

}  // namespace
