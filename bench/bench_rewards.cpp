// The rewards and the tutorial on the main screen in a running game: the world frame
// with the tutorial's finger on the first factory, a reward flyer crossing the screen, a
// reminder of a declined offer and a full gift pile (five gifts) against the same frame
// without them, measured in one run, alternating, so both see the same machine.
//
// BM_WorldFrameWithGuideFlyerAndGifts: CPU µs per frame without and with, their ratio, and
// the extra µs as a share of a 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "game/core/EventManager.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/WorldManager.h"
#include "game/economy/windows/UIUnlockShow.h"
#include "game/flight/FlyGoldMgr.h"
#include "game/flight/UIFlyGoldGif.h"
#include "game/gift/GiftMgr.h"
#include "game/guide/GuideManager.h"
#include "game/ui/UI.h"
#include "game/ui/effect/UIGuide.h"
#include "support/BenchGame.h"
#include "support/BenchTiming.h"

namespace {

using bench::StartGame;

using bench::kFrame;
using bench::ReportFramePair;
using bench::ThreadCpuMicroseconds;
constexpr int kBlock = 60;  // frames per state before switching

bool FingerShown() {
    game::UI* ui = game::UI::Existing();
    game::UIGuide* window = ui ? ui->GetShowForm<game::UIGuide>() : nullptr;
    game::IGuideEffect* effect = window ? window->Effect(game::GuideManager::kKey) : nullptr;
    return effect && effect->Finger() && effect->Finger()->activeInHierarchy();
}

void ShowRewards() {
    game::UI::Instance()->ShowForm<game::UIGuide>();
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
    ui->CloseForm<game::UIGuide>();
    ui->CloseForm<game::UIFlyGoldGif>();
    ui->ShowForm<game::UIFlyGoldGif>();
    // The reminder expires; the main screen returns it to its pool on the next frame.
    game::FlyGoldMgr::Instance().GetFlyType(game::FlyRewardType::Speed);
}

void BM_WorldFrameWithGuideFlyerAndGifts(benchmark::State& state) {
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
    // Gold for the next speed level: the tutorial points at the factory to level it once
    // the new factory's celebration is closed.
    game::PlayerManager::Instance().GoldInterface().AddGold(1e6);
    game::UI::Instance()->CloseForm<game::UIUnlockShow>();
    game->Advance(1.0);
    if (!FingerShown()) {
        state.SkipWithError("the tutorial's finger does not show");
        return;
    }
    HideRewards();
    game->Advance(0.3);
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
        if (!FingerShown()) {
            state.SkipWithError("the finger left during the run");
            break;
        }
        HideRewards();
        game->Advance(0.3);
        state.ResumeTiming();
        frames += kBlock;
    }
    ReportFramePair(state, "without", without / static_cast<double>(frames), "with",
                    with / static_cast<double>(frames));
    game.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WorldFrameWithGuideFlyerAndGifts)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
