// One engine frame of the whole game with every factory and lounge of the three worlds
// open at their highest levels: every bench works, every seat is offered. All thirty
// factories run their timers every frame whichever world is watched; the watched world
// also has its characters walking and its floating texts rising.
//
// BM_FrameWatchingWorld/N: the camera watches world N, the other two are unwatched.
// BM_FrameAfterHalfAnHourOfPlay: world 3 watched after ten minutes on each world.
// BM_FrameInTheFarmScene: the farm scene is shown. The world camera always keeps one
// world as its target (the game has no state without one), so this is the state in
// which nobody looks at a factory: the characters of the target world stay placed but
// no floating text is shown and the factory scene's camera is off.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/camera_input/CameraMoveComponent.h"
#include "game/economy/BattleType.h"
#include "game/economy/LoungeInfo.h"
#include "game/economy/WorldManager.h"
#include "game/scene/LoadComponent.h"
#include "game/startup/GameStateMgr.h"
#include "support/BenchTiming.h"

namespace {

using bench::kFrame;
using bench::kFrameMicroseconds;
using bench::MeasureFrames;
using bench::ThreadCpuMicroseconds;
constexpr int kFrames = 1800;  // thirty seconds of play per measurement

// Why a game could not be prepared; empty when it is ready.
std::string OpenEverything() {
    auto& worlds = game::WorldManager::Instance();
    for (auto& world : worlds.WorldInfoList) {
        if (!world->IsUnlock() && !world->UnlockWorld(true))
            return "world " + std::to_string(world->WorldID) + " stays locked";
        world->GM_UnlockAllFactory();
        world->GM_UnlockFactoryLevelMax();
        for (auto& factory : world->FactoryList)
            if (!factory->IsUnlock() || !factory->ProduceValueLevelInfo->IsMaxLevel())
                return "factory " + std::to_string(world->WorldID) + "/" + std::to_string(factory->SortID) +
                       " not at its top";
        for (auto& lounge : world->LoungeInfoList) {
            if (!lounge->IsUnlock() && !lounge->UnlockFactory(true)) return "a lounge stays locked";
            for (auto type : {game::LoungeInfo::LoungeLevelType::PosCount, game::LoungeInfo::LoungeLevelType::Gold,
                              game::LoungeInfo::LoungeLevelType::Time}) {
                game::LevelInfo* level = lounge->GetLevelInfo(type);
                while (level && !level->IsMaxLevel())
                    if (!lounge->LevelUpValue(type, true)) return "a lounge level stays below its top";
            }
        }
    }
    return {};
}

std::string Watch(int worldID) {
    game::LoadComponent* root = game::LoadComponent::Current();
    if (!root || !root->cameraMoveComponent) return "no world camera";
    const auto views = root->GetWatchWorlds();
    if (worldID < 1 || worldID > static_cast<int>(views.size())) return "no world " + std::to_string(worldID);
    root->cameraMoveComponent->ChangeLookTarget(views[worldID - 1]);
    return {};
}

// A game played headless up to Battle with everything open, settled for a while.
struct OpenGame {
    std::filesystem::path dir;
    std::unique_ptr<app::GameApp> game;
    std::string problem;

    explicit OpenGame(const std::string& name) : dir(std::filesystem::temp_directory_path() / name) {
        engine::Log::ClearSinks();
        std::filesystem::remove_all(dir);
        app::GameOptions options;
        options.saveDir = dir.string();
        options.resourcesDir = TYCOON_RESOURCES_DIR;
        options.privacyAgreed = true;  // a benchmark plays a player who has agreed
        options.step = kFrame;
        engine::Resources::SetGeneratedRoot(TYCOON_GENERATED_DIR);
        game = std::make_unique<app::GameApp>(options);
        if (!game->Start()) {
            problem = "the game did not start";
            return;
        }
        for (int i = 0; i < 600 && game::GameStateMgr::Instance().curState() != game::GameState::Battle; ++i)
            game->Step(kFrame);
        if (game::GameStateMgr::Instance().curState() != game::GameState::Battle) {
            problem = "the game did not reach Battle";
            return;
        }
        problem = OpenEverything();
    }
    ~OpenGame() {
        game.reset();
        std::filesystem::remove_all(dir);
    }
    // Lets the characters reach their benches and the first rests begin.
    void Settle() { game->Advance(20.0); }
};

// CPU time of this thread, so other processes on the machine do not inflate the figures.

void BM_FrameWatchingWorld(benchmark::State& state) {
    const int worldID = static_cast<int>(state.range(0));
    OpenGame open("tycoon-bench-world-" + std::to_string(worldID));
    if (open.problem.empty()) open.problem = Watch(worldID);
    if (!open.problem.empty()) {
        state.SkipWithError(open.problem.c_str());
        return;
    }
    open.Settle();
    MeasureFrames(state, *open.game);
}
BENCHMARK(BM_FrameWatchingWorld)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

void BM_FrameInTheFarmScene(benchmark::State& state) {
    OpenGame open("tycoon-bench-world-farm");
    if (open.problem.empty()) open.problem = Watch(1);
    if (!open.problem.empty()) {
        state.SkipWithError(open.problem.c_str());
        return;
    }
    game::WorldManager::Instance().ChangeCurrentBattleType(game::BattleType::Farm);
    if (game::WorldManager::Instance().CurrentBattleType != game::BattleType::Farm) {
        state.SkipWithError("the farm scene is not shown");
        return;
    }
    open.Settle();
    MeasureFrames(state, *open.game);
}
BENCHMARK(BM_FrameInTheFarmScene)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

// The frame after half an hour of play, ten minutes on each world in turn: by then the
// benches of the worlds not watched hold the characters their rests brought.
void BM_FrameAfterHalfAnHourOfPlay(benchmark::State& state) {
    OpenGame open("tycoon-bench-world-long");
    for (int worldID = 1; worldID <= 3 && open.problem.empty(); ++worldID) {
        open.problem = Watch(worldID);
        for (int frame = 0; frame < 1200 && open.problem.empty(); ++frame) open.game->Step(0.5);
    }
    if (!open.problem.empty()) {
        state.SkipWithError(open.problem.c_str());
        return;
    }
    MeasureFrames(state, *open.game);
}
BENCHMARK(BM_FrameAfterHalfAnHourOfPlay)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

}  // namespace
