// One engine frame of the game in the farm scene, with nothing open anywhere else, so
// the farm's own work stands out against the baseline measured in the same run.
//
// BM_FarmFrameNothingHired: the baseline, the farm shown with nothing hired: no animal,
// no worker walks, no building stands.
// BM_FarmFrameEverythingAtMax: every decoration, farm building, animal line and worker
// at its maximum, a minute into play, so the workers walk, work and sell.
#include <benchmark/benchmark.h>

#include <string>

#include "game/economy/BattleType.h"
#include "game/economy/FarmMgr.h"
#include "game/economy/WorldManager.h"
#include "support/BenchGame.h"
#include "support/BenchTiming.h"

namespace {

using bench::kFrame;
using bench::kFrameMicroseconds;
using bench::MeasureFrames;
using bench::ThreadCpuMicroseconds;
constexpr int kFrames = 1800;  // thirty seconds of play per measurement

void FarmFrame(benchmark::State& state, bool everythingAtMax) {
    auto game = bench::StartGame(std::filesystem::temp_directory_path() /
                                 (everythingAtMax ? "tycoon-bench-farm-max" : "tycoon-bench-farm-empty"));
    game::FarmInfo* farm = game::FarmMgr::Instance().GetFramInfo(game::FarmMgr::kSceneFarmID);
    if (!farm || !game::FarmMgr::Instance().component) {
        state.SkipWithError("no farm scene");
        return;
    }
    if (everythingAtMax) farm->GM_FarmMax();
    game::WorldManager::Instance().ChangeCurrentBattleType(game::BattleType::Farm);
    game->Advance(60.0);
    MeasureFrames(state, *game);
}

void BM_FarmFrameNothingHired(benchmark::State& state) { FarmFrame(state, false); }
BENCHMARK(BM_FarmFrameNothingHired)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

void BM_FarmFrameEverythingAtMax(benchmark::State& state) { FarmFrame(state, true); }
BENCHMARK(BM_FarmFrameEverythingAtMax)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

}  // namespace
