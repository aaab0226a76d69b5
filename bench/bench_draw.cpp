// The cost of drawing the game offscreen: the main interface over the first world,
// with the label cache warm (every frame after the first) and cold (a new renderer
// each frame rasterises every label); the first world with every factory open at its
// highest levels (the most meshes and workers); the research window over it, the busiest
// window (sprites, sliced panels, labels). Baseline: one game frame without drawing.
// Each drawing figure carries its frames per second ("fps") on one core. The "PaintingAll"
// twins paint every recorded command (no culling of what opaque panels hide): the path
// before culling, as a baseline in the same run. The still-screen pair is a frame the
// window skips (recorded, found equal to the last) against one it draws.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/SceneRenderer.h"
#include "game/economy/WorldManager.h"
#include "game/economy/windows/UIResearch.h"
#include "game/economy/windows/UIUnlockShow.h"
#include "game/ui/UI.h"
#include "game/ui/main/UIMain.h"
#include "support/BenchGame.h"

namespace {

using bench::StartGame;

bool MainInterfaceShows(benchmark::State& state) {
    if (game::UI::Instance()->GetShowForm<game::UIMain>()) return true;
    state.SkipWithError("the main interface is not showing");
    return false;
}

void BM_GameFrameWithoutDrawing(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tycoon-bench-draw-step";
    auto game = StartGame(dir);
    if (!MainInterfaceShows(state)) return;
    for (auto _ : state) game->Step(1.0 / 60.0);
    game.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GameFrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

void BM_DrawTheMainInterface(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tycoon-bench-draw-warm";
    auto game = StartGame(dir);
    if (!MainInterfaceShows(state)) return;
    engine::sdl::OffscreenTarget target(750, 1334);
    engine::sdl::SceneRenderer renderer(target.renderer());
    renderer.Draw(game->engine());
    const std::size_t warm = renderer.textsRasterised();
    for (auto _ : state) {
        renderer.Draw(game->engine());
        SDL_RenderFlush(target.renderer());
    }
    state.counters["labels rasterised at first"] = static_cast<double>(warm);
    state.counters["labels rasterised per frame after"] =
        benchmark::Counter(static_cast<double>(renderer.textsRasterised() - warm), benchmark::Counter::kAvgIterations);
    game.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DrawTheMainInterface)->Unit(benchmark::kMicrosecond);

void BM_StepAndDrawTheMainInterface(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tycoon-bench-draw-step-draw";
    auto game = StartGame(dir);
    if (!MainInterfaceShows(state)) return;
    engine::sdl::OffscreenTarget target(750, 1334);
    engine::sdl::SceneRenderer renderer(target.renderer());
    for (auto _ : state) {
        game->Step(1.0 / 60.0);
        renderer.Draw(game->engine());
        SDL_RenderFlush(target.renderer());
    }
    game.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StepAndDrawTheMainInterface)->Unit(benchmark::kMicrosecond);

void BM_DrawWithAColdTextCache(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tycoon-bench-draw-cold";
    auto game = StartGame(dir);
    if (!MainInterfaceShows(state)) return;
    engine::sdl::OffscreenTarget target(750, 1334);
    for (auto _ : state) {
        engine::sdl::SceneRenderer renderer(target.renderer());
        renderer.Draw(game->engine());
        SDL_RenderFlush(target.renderer());
    }
    game.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DrawWithAColdTextCache)->Unit(benchmark::kMicrosecond);

// Draws the game's current picture every iteration, with the frame rate as a counter.
void DrawEachIteration(benchmark::State& state, app::GameApp& game, bool culling = true) {
    engine::sdl::OffscreenTarget target(750, 1334);
    engine::sdl::SceneRenderer renderer(target.renderer());
    renderer.SetCulling(culling);
    renderer.Draw(game.engine());
    for (auto _ : state) {
        renderer.Draw(game.engine());
        SDL_RenderFlush(target.renderer());
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    if (!renderer.missingSprites().empty()) state.SkipWithError("a sprite had no picture");
}

void OpenEveryFactoryAtItsMaximum(app::GameApp& game) {
    game::WorldManager::Instance().GM_UnlockAllFactory();
    game::WorldManager::Instance().GM_UnlockFactoryLevelMax();
    game.Advance(5);  // workers walk in to their benches
    // The celebration of the last factory opened is closed: the world alone is measured.
    game::UI::Instance()->CloseForm<game::UIUnlockShow>();
    game.Advance(0.5);
}

void BM_DrawTheFactoryWorldAtItsMaximum(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tycoon-bench-draw-world";
    auto game = StartGame(dir);
    if (!MainInterfaceShows(state)) return;
    OpenEveryFactoryAtItsMaximum(*game);
    DrawEachIteration(state, *game);
    game.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DrawTheFactoryWorldAtItsMaximum)->Unit(benchmark::kMillisecond);

void BM_DrawTheFactoryWorldAtItsMaximumPaintingAll(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tycoon-bench-draw-world-all";
    auto game = StartGame(dir);
    if (!MainInterfaceShows(state)) return;
    OpenEveryFactoryAtItsMaximum(*game);
    DrawEachIteration(state, *game, false);
    game.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DrawTheFactoryWorldAtItsMaximumPaintingAll)->Unit(benchmark::kMillisecond);

bool OpenTheResearchWindow(benchmark::State& state, app::GameApp& game) {
    OpenEveryFactoryAtItsMaximum(game);
    if (!game::UI::Instance()->ShowForm<game::UIResearch>(1)) {
        state.SkipWithError("the research window did not open");
        return false;
    }
    game.Advance(0.5);
    return true;
}

void BM_DrawTheResearchWindowOverTheFullWorld(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tycoon-bench-draw-research";
    auto game = StartGame(dir);
    if (!MainInterfaceShows(state)) return;
    if (OpenTheResearchWindow(state, *game)) DrawEachIteration(state, *game);
    game.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DrawTheResearchWindowOverTheFullWorld)->Unit(benchmark::kMillisecond);

void BM_DrawTheResearchWindowOverTheFullWorldPaintingAll(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tycoon-bench-draw-research-all";
    auto game = StartGame(dir);
    if (!MainInterfaceShows(state)) return;
    if (OpenTheResearchWindow(state, *game)) DrawEachIteration(state, *game, false);
    game.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DrawTheResearchWindowOverTheFullWorldPaintingAll)->Unit(benchmark::kMillisecond);

// The window's frame on a still screen: the first screen of the game, drawn only when its
// draw list changed. `changed` forces every frame to be drawn (the cost of a moving screen).
void StillScreenFrames(benchmark::State& state, bool changed) {
    const auto dir = std::filesystem::temp_directory_path() /
                     (changed ? "tycoon-bench-draw-still-drawn" : "tycoon-bench-draw-still-skipped");
    auto game = StartGame(dir);
    if (!MainInterfaceShows(state)) return;
    engine::sdl::OffscreenTarget target(750, 1334);
    engine::sdl::SceneRenderer renderer(target.renderer());
    renderer.Draw(game->engine());
    std::int64_t drawn = 0;
    for (auto _ : state) {
        if (changed) renderer.Invalidate();
        drawn += renderer.DrawIfChanged(game->engine()) ? 1 : 0;
        SDL_RenderFlush(target.renderer());
    }
    state.counters["drawn"] = benchmark::Counter(static_cast<double>(drawn), benchmark::Counter::kAvgIterations);
    game.reset();
    std::filesystem::remove_all(dir);
}

void BM_StillScreenFrameSkipped(benchmark::State& state) { StillScreenFrames(state, false); }
BENCHMARK(BM_StillScreenFrameSkipped)->Unit(benchmark::kMicrosecond);

void BM_StillScreenFrameDrawn(benchmark::State& state) { StillScreenFrames(state, true); }
BENCHMARK(BM_StillScreenFrameDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
