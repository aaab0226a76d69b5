// The rewards on the main screen in a running game: the world frame with a reward flyer
// crossing the screen, a reminder of a declined offer and a full gift pile (five gifts)
// against the same frame without them, measured in one run, alternating, so both see
// the same machine.
//
// BM_WorldFrameWithFlyerAndGifts: CPU µs per frame without and with, their ratio, and
// the extra µs as a share of a 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <time.h>

#include <filesystem>
#include <memory>

#include "game/core/EventManager.h"
#include "game/economy/WorldManager.h"
#include "game/flight/FlyGoldMgr.h"
#include "game/flight/UIFlyGoldGif.h"
#include "game/gift/GiftMgr.h"
#include "game/ui/UI.h"
#include "support/BenchGame.h"

namespace {

using bench::StartGame;

constexpr double kFrame = 1.0 / 60.0;
constexpr double kFrameMicroseconds = 16.7e3;
constexpr int kBlock = 60;  // frames per state before switching

double ThreadCpuMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

void ShowRewards() {
    game::GiftMgr& gifts = game::GiftMgr::Instance();
    gifts.giftList.clear();
    for (game::GiftType type : {game::GiftType::Gift, game::GiftType::GoldProduct, game::GiftType::New,
                                game::GiftType::Gift, game::GiftType::GoldProduct})
        gifts.giftList.push_back(std::make_shared<game::GiftInfo>(type, 1000.0));
    game::EventManager::Instance().EmitEvent(game::EventEnum::RefreshTip);
    game::FlyGoldMgr& fly = game::FlyGoldMgr::Instance();
    fly.isFly = false;
    fly.SetFlyInfo(game::FlyRewardType::Coin);
    fly.AddWaitMainType(game::FlyRewardType::Speed);
}

void HideRewards() {
    game::GiftMgr::Instance().giftList.clear();
    game::EventManager::Instance().EmitEvent(game::EventEnum::RefreshTip);
    // Closing and showing the flyer's window ends the flyer, as a trip to the farm does.
    game::UI* ui = game::UI::Instance();
    ui->CloseForm<game::UIFlyGoldGif>();
    ui->ShowForm<game::UIFlyGoldGif>();
    // The reminder expires; the main screen returns it to its pool on the next frame.
    game::FlyGoldMgr::Instance().GetFlyType(game::FlyRewardType::Speed);
}

void BM_WorldFrameWithFlyerAndGifts(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tycoon-bench-rewards-frame";
    auto game = StartGame(dir);
    if (!game::WorldManager::Instance().GetWorldInfo(1)->GetFactory(1)->UnlockFactory(false)) {
        state.SkipWithError("factory 1 stays locked");
        return;
    }
    if (!game::UI::Instance()->GetShowForm<game::UIFlyGoldGif>()) {
        state.SkipWithError("the flyer's window is not showing");
        return;
    }
    game->Advance(1.0);
    double without = 0, with = 0;
    long frames = 0;
    for (auto _ : state) {
        double start = ThreadCpuMicroseconds();
        for (int i = 0; i < kBlock; ++i) game->Step(kFrame);
        without += ThreadCpuMicroseconds() - start;
        state.PauseTiming();
        ShowRewards();
        game->Advance(0.3);  // the flyer is on its way, the reminder sliding in
        state.ResumeTiming();
        start = ThreadCpuMicroseconds();
        for (int i = 0; i < kBlock; ++i) game->Step(kFrame);
        with += ThreadCpuMicroseconds() - start;
        state.PauseTiming();
        HideRewards();
        game->Advance(0.3);
        state.ResumeTiming();
        frames += kBlock;
    }
    const double withoutUs = without / static_cast<double>(frames);
    const double withUs = with / static_cast<double>(frames);
    state.counters["us_without"] = withoutUs;
    state.counters["us_with"] = withUs;
    state.counters["with_over_without"] = withoutUs > 0 ? withUs / withoutUs : 0;
    state.counters["extra_us"] = withUs - withoutUs;
    state.counters["extra_pct_of_16_7ms"] = (withUs - withoutUs) / kFrameMicroseconds * 100.0;
    game.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WorldFrameWithFlyerAndGifts)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
