// What the ad strategy hook adds to a window's show and close in a running game: the
// same show and close of a created window with the platform's hook and without one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/ui/UI.h"
#include "game/ui/windows/UISetting.h"
#include "publisher/platform/PlatformManager.h"
#include "support/BenchGame.h"

namespace {

using bench::StartGame;

void ShowAndClose(benchmark::State& state, bool withHook) {
    const auto dir =
        std::filesystem::temp_directory_path() / (std::string("tycoon-bench-ads-") + (withHook ? "hook" : "none"));
    auto game = StartGame(dir);
    auto* ui = game::UI::Instance();
    ui->CreateForm<game::UISetting>();
    if (!withHook) game::UI::SetAdStrategyHook(nullptr);
    for (auto _ : state) {
        ui->ShowForm<game::UISetting>();
        ui->CloseForm<game::UISetting>();
    }
    game.reset();
    std::filesystem::remove_all(dir);
}

void BM_ShowAndCloseWithoutAdHook(benchmark::State& state) { ShowAndClose(state, false); }
BENCHMARK(BM_ShowAndCloseWithoutAdHook)->Unit(benchmark::kMicrosecond)->Iterations(10000);

void BM_ShowAndCloseWithAdHook(benchmark::State& state) { ShowAndClose(state, true); }
BENCHMARK(BM_ShowAndCloseWithAdHook)->Unit(benchmark::kMicrosecond)->Iterations(10000);

}  // namespace
