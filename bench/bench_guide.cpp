// One engine frame of a new game at the tutorial's first step, with the finger showing
// over the first factory (it is placed on the factory's screen point every frame),
// against the same frame with the guide window closed, so no finger is updated. The
// tutorial stays at the same step in both, so gifts and flyers behave alike.
//
// BM_FrameWithFinger: the tutorial at UnlockFactory, its finger shown.
// BM_FrameWithoutFinger: the same game and step with the guide window closed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/guide/GuideManager.h"
#include "game/ui/UI.h"
#include "game/ui/effect/UIGuide.h"
#include "support/BenchGame.h"

namespace {

constexpr int kFrames = 1800;  // thirty seconds of play per measurement

bool FingerShown() {
    game::UI* ui = game::UI::Existing();
    game::UIGuide* window = ui ? ui->GetForm<game::UIGuide>() : nullptr;
    game::IGuideEffect* effect = window ? window->Effect(game::GuideManager::kKey) : nullptr;
    return effect && effect->Finger() && effect->Finger()->activeInHierarchy();
}

void RunFrames(benchmark::State& state, bool withFinger) {
    auto game = bench::StartGame(std::filesystem::temp_directory_path() /
                                 (withFinger ? "tycoon-bench-guide-finger" : "tycoon-bench-guide-none"));
    if (!withFinger) game::UI::Instance()->CloseForm<game::UIGuide>();
    game->Advance(0.5);
    if (FingerShown() != withFinger) {
        state.SkipWithError(withFinger ? "the finger does not show" : "the finger still shows");
        return;
    }
    const double step = game->options().step;
    for (auto _ : state) game->Step(step);
    if (FingerShown() != withFinger) state.SkipWithError("the finger changed during the run");
}

void BM_FrameWithFinger(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_FrameWithFinger)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

void BM_FrameWithoutFinger(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_FrameWithoutFinger)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

}  // namespace
