// The game's gold per second, WorldManager::ProduceSpeedSec(), with every factory of the
// three worlds unlocked and at its highest levels (the debug commands), the buffs
// registered as start-up does, the farm buildings and the research in place: 30
// factories, each asking its world's research, the buildings' additions and the Boost and
// Speed buffs. Offline earnings, gifts, the spin and the farm ask it.
//
//   ninja -C build-eco2 bench_produce && build-eco2/bench/bench_produce
//
// "ns_per_call" is one whole-game answer. The baseline sums the same 30 factory figures
// taken once beforehand, which is what a cached answer would cost.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"
#include "game/config/ConfigManager.h"
#include "game/core/SingletonRegistry.h"
#include "game/economy/BuffManager.h"
#include "game/economy/CEOMgr.h"
#include "game/economy/ExtraClass.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/ResearchManager.h"
#include "game/economy/WorldManager.h"

namespace {

// A resources folder of its own with the tables the production formulas read.
class TempResources {
public:
    TempResources() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-produce-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
        std::filesystem::create_directories(path_ / "Config");
        Write("WorldPrefabConfig.json", R"({"type": "WorldPrefabConfig", "records": [
            {"ID": 1, "Prefab": "Prefabs/World_1", "UnlockTime": 0},
            {"ID": 2, "Prefab": "Prefabs/World_2", "UnlockTime": 900},
            {"ID": 3, "Prefab": "Prefabs/World_3", "UnlockTime": 1800}]})");
        Write("UpgradeConfig.json", R"({"type": "UpgradeConfig", "records": [
            {"ResearchType": "ProductPrize", "MaxLevel": 30, "RateList": [1, 1, 1], "Profit": 0.05, "InitCost": 10, "PrizeCost": "Gold"},
            {"ResearchType": "AnimationSpeed", "MaxLevel": 4, "RateList": [1.2, 1.2, 1.2], "Profit": 0.25, "InitCost": 1, "PrizeCost": "Gold"},
            {"ResearchType": "GifAddRatio", "MaxLevel": 20, "RateList": [0.8, 0.8, 0.8], "Profit": 0.1, "InitCost": 50, "PrizeCost": "Gold"}]})");
        Write("CEOConfig.json", R"({"type": "CEOConfig", "records": [
            {"Index": 100, "SkillTypeList": ["Profits", "UpgradePrice1"], "Probability": 40, "Cost": 10, "Icon": "i", "Desc": "d", "BuildingID": 0, "BuildingName": "n"}]})");
        Write("CEOSkillConfig.json", R"({"type": "CEOSkillConfig", "records": [
            {"Index": 3, "CEOSkillType": "UpgradePrice1", "Desc": "d", "Add": -0.05},
            {"Index": 5, "CEOSkillType": "Profits", "Desc": "d", "Add": 0.1}]})");
        Write("ResearchConfig.json", R"({"type": "ResearchConfig", "records": [
            {"ResearchType": "UpgradeCost", "MaxLevel": 20, "Rate": 50, "Profit": 0.02, "InitCost": 100, "PrizeCost": "Diamond"}]})");
    }
    ~TempResources() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / "Config" / name, std::ios::binary) << text;
    }
    std::filesystem::path path_;
};

// The three worlds open, every factory unlocked and maxed, a building hired, research bought.
struct Game {
    TempResources resources;
    engine::Engine engine{std::make_shared<engine::ManualClock>(1717200000000LL, 0)};

    Game() {
        engine::Log::ClearSinks();
        game::SingletonRegistry::DestroyAll();
        game::ConfigManager::Instance().SetResourcesDir(resources.path());
        game::ConfigManager::Instance().LoadConfig();
        game::BuffManager::Instance().Init(&game::ExtraClass::Instance(),
                                           {game::BuffType::NoAd, game::BuffType::Speed, game::BuffType::Boost});
        game::PlayerManager::Instance().Init();
        game::WorldManager& worlds = game::WorldManager::Instance();
        worlds.Init();
        game::CEOMgr::Instance().Init();
        game::ResearchManager::Instance().Init();
        for (const auto& world : worlds.WorldInfoList) {
            if (!world->IsUnlock()) world->UnlockWorld(true);  // makes it the current world
            worlds.ChangeCurrentWorldInfo(world.get());
            worlds.GM_UnlockAllFactory();
            worlds.GM_UnlockFactoryLevelMax();
            for (const auto& research : world->ResearchWorldManager->researchList) research->LevelInfo->SetLevel(2);
        }
        game::CEOMgr::Instance().HireCEO(game::CEOMgr::Instance().GetInfo(100));
    }
    ~Game() { game::SingletonRegistry::DestroyAll(); }
};

void BM_ProduceSpeedSec(benchmark::State& state) {
    Game game;
    game::WorldManager& worlds = game::WorldManager::Instance();
    if (worlds.FactoryUnlockCount() != 30) {
        state.SkipWithError("not every factory is unlocked");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(worlds.ProduceSpeedSec());
    state.counters["ns_per_call"] =
        benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ProduceSpeedSec);

// The same game with the Boost and Speed buffs running: each factory's figures then
// take the buffs' ratios as well.
void BM_ProduceSpeedSecWithBuffs(benchmark::State& state) {
    Game game;
    game::BuffManager::Instance().AddBuffTime(game::BuffType::Boost, 3600);
    game::BuffManager::Instance().AddBuffTime(game::BuffType::Speed, 3600);
    game::WorldManager& worlds = game::WorldManager::Instance();
    for (auto _ : state) benchmark::DoNotOptimize(worlds.ProduceSpeedSec());
    state.counters["ns_per_call"] =
        benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ProduceSpeedSecWithBuffs);

void BM_CachedSumBaseline(benchmark::State& state) {
    Game game;
    std::vector<double> figures;
    for (const auto& world : game::WorldManager::Instance().WorldInfoList)
        for (const auto& factory : world->FactoryList) figures.push_back(factory->ProduceSpeedSec());
    for (auto _ : state) {
        double sum = 0;
        for (double f : figures) sum += f;
        benchmark::DoNotOptimize(sum);
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_call"] =
        benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CachedSumBaseline);

}  // namespace
