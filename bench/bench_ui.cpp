// The window manager's costs in a running game: showing and closing a window that
// already exists, and one whole frame with the main interface and currency bar open.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "game/ui/UI.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/windows/UISetting.h"
#include "support/BenchGame.h"

namespace {

using bench::StartGame;

void BM_ShowAndCloseACreatedWindow(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tycoon-bench-ui-show";
    auto game = StartGame(dir);
    auto* ui = game::UI::Instance();
    ui->CreateForm<game::UISetting>();
    for (auto _ : state) {
        ui->ShowForm<game::UISetting>();
        ui->CloseForm<game::UISetting>();
    }
    game.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ShowAndCloseACreatedWindow)->Unit(benchmark::kMicrosecond)->Iterations(10000);

void BM_FrameWithTheMainInterface(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tycoon-bench-ui-frame";
    auto game = StartGame(dir);
    if (!game::UI::Instance()->GetShowForm<game::UIMain>()) {
        state.SkipWithError("the main interface is not showing");
        return;
    }
    for (auto _ : state) game->Step(1.0 / 60.0);
    game.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FrameWithTheMainInterface)->Unit(benchmark::kMicrosecond);

}  // namespace
