// The world frame of a new game with the unlock panels over its locked buildings, against
// the same frame with every panel hidden (the baseline, measured in the same run).
//
// BM_NewGameFrame/0: panels hidden: detached from their buildings and switched off.
// BM_NewGameFrame/1: the panels a new game shows (the first factory and the three lounges).
// BM_NewGameFrame/2: every factory of the three worlds offered at once, so thirty factory
//                    panels and the three lounge panels face the camera and check the purse.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "game/economy/WorldManager.h"
#include "game/economy/windows/UIFactoryUnlock.h"
#include "game/economy/windows/UILoungeInfoUnlock.h"
#include "game/economy/windows/UIWorldUnlock.h"
#include "game/scene/FactoryComponent.h"
#include "game/scene/LoungeComponent.h"
#include "game/scene/WorldComponent.h"
#include "support/BenchGame.h"
#include "support/BenchTiming.h"

namespace {

using bench::kFrame;
using bench::kFrameMicroseconds;
using bench::ThreadCpuMicroseconds;
constexpr int kFrames = 1800;

template <class Panel>
void Hide(Panel*& panel) {
    if (!panel) return;
    panel->node()->SetActive(false);
    panel = nullptr;
}

// 0 hides every panel; 2 offers every locked factory.
void Arrange(int mode) {
    for (auto& world : game::WorldManager::Instance().WorldInfoList) {
        auto* worldView = dynamic_cast<game::WorldComponent*>(world->component);
        if (mode == 0 && worldView) Hide(worldView->uIUnlock);
        for (auto& factory : world->FactoryList) {
            auto* view = dynamic_cast<game::FactoryComponent*>(factory->component);
            if (!view) continue;
            if (mode == 0) Hide(view->uIUnlock);
            if (mode == 2 && !factory->IsUnlock()) {
                factory->CanShowUnlock = [] { return true; };
                if (view->uIUnlock) view->uIUnlock->InitData();
            }
        }
        for (auto& lounge : world->LoungeInfoList)
            if (auto* view = dynamic_cast<game::LoungeComponent*>(lounge->component); view && mode == 0)
                Hide(view->uIUnlock);
    }
}

int CountShown() {
    int shown = 0;
    for (auto& world : game::WorldManager::Instance().WorldInfoList) {
        for (auto& factory : world->FactoryList)
            if (auto* view = dynamic_cast<game::FactoryComponent*>(factory->component);
                view && view->uIUnlock && view->uIUnlock->node()->activeInHierarchy())
                ++shown;
        for (auto& lounge : world->LoungeInfoList)
            if (auto* view = dynamic_cast<game::LoungeComponent*>(lounge->component);
                view && view->uIUnlock && view->uIUnlock->node()->activeInHierarchy())
                ++shown;
    }
    return shown;
}

void BM_NewGameFrame(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tycoon-bench-unlock-" + std::to_string(mode));
    std::unique_ptr<app::GameApp> game = bench::StartGame(dir);
    Arrange(mode);
    game->Advance(2.0);
    const int shown = CountShown();
    if ((mode == 0) != (shown == 0)) {
        state.SkipWithError("the panels are not arranged as asked");
        return;
    }
    const double start = ThreadCpuMicroseconds();
    for (auto _ : state) game->Step(kFrame);
    const double spent = ThreadCpuMicroseconds() - start;
    state.counters["panels"] = shown;
    state.counters["us_per_frame"] = benchmark::Counter(spent, benchmark::Counter::kAvgIterations);
    state.counters["pct_of_16_7ms"] =
        benchmark::Counter(spent / kFrameMicroseconds * 100.0, benchmark::Counter::kAvgIterations);
    game.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_NewGameFrame)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

}  // namespace
