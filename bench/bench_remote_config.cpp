// The remote configuration and the strategy engine: reading a 1 MB configuration file
// and choosing the ad mode, against the same document read strictly (no remark
// stripping, no typed look-ups); and the strategy engine's cost per window show,
// against a show of a scene that has no strategy.
#include <benchmark/benchmark.h>

#include <json/json.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "publisher/platform/PlatformManager.h"
#include "publisher/platform/RemoteConfig.h"

namespace {

// About 1 MB: many ad modes with remarks, single quotes and numbers as strings.
std::string BigFile() {
    std::string text = "# generated for the benchmark\n{\n  'ADMode': 'ADMode_500',\n  'TrackVideoCount': '3',\n";
    int mode = 0;
    while (text.size() < 1024 * 1024) {
        text += "  'ADMode_" + std::to_string(mode++) + "': {  # one mode\n";
        text += "    'home': 'customAd,rewardedAd,启动进入游戏广告',\n";
        text += "    'interstitial': 'customAd,原项目自带原生广告', 'func_open': 'customAd,界面开启广告',\n";
        text += "    'func_close': 'customAd,界面关闭广告', 'CustomAdInterval': '3', 'OpenBanner': 'false',\n";
        text += "    'Interval': [[30, 'customAd,30秒定时广告'], ['60', 'customAd,60秒定时广告']],\n";
        text += "    'Click': [[5, 'customAd,点击5次广告'], [6, 'customAd,点击6次广告']]\n  },\n";
    }
    text += "  'ADMode_Normal': {}\n}\n";
    return text;
}

void BM_ReadStrictBaseline(benchmark::State& state) {
    // The same document without remarks and in double quotes, read by the strict reader.
    std::string text = publisher::RemoteConfig::StripComments(BigFile());
    for (char& c : text)
        if (c == '\'') c = '"';
    for (auto _ : state) {
        std::vector<engine::Problem> problems;
        auto doc = engine::JsonReader::Read(text, "bench", problems);
        benchmark::DoNotOptimize(doc);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadStrictBaseline)->Unit(benchmark::kMillisecond);

void BM_ReadConfigAndChooseMode(benchmark::State& state) {
    engine::Engine engine;
    publisher::RemoteConfig config([&engine](std::function<void()> a) { engine.Post(std::move(a)); });
    const std::string text = BigFile();
    for (auto _ : state) {
        const bool applied = config.ApplyConfigText(text, "1.0.1");
        benchmark::DoNotOptimize(applied);
        benchmark::DoNotOptimize(config.getAdConfig<int>("CustomAdInterval", 1));
    }
    if (config.adModeKey() != "ADMode_500") state.SkipWithError("the mode was not chosen");
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadConfigAndChooseMode)->Unit(benchmark::kMillisecond);

// A window show runs the "func_open" strategy: with none configured (baseline) and with
// the usual native-ad entry and a description, the routine run to its end.
void ShowScene(benchmark::State& state, bool configured) {
    engine::Log::ClearSinks();
    engine::Engine engine;
    publisher::PlatformManager* platform = publisher::PlatformManager::Instance();
    platform->customAdInterval = 0;
    if (configured) platform->SetAdConfig("func_open", "customAd,界面开启广告");
    for (auto _ : state) {
        platform->showAd("func_open");
        engine.Step(0.2f);  // lets the native-ad step end
    }
    engine.DestroyAll();
}

void BM_WindowShowWithoutStrategy(benchmark::State& state) { ShowScene(state, false); }
BENCHMARK(BM_WindowShowWithoutStrategy)->Unit(benchmark::kMicrosecond);

void BM_WindowShowWithStrategy(benchmark::State& state) { ShowScene(state, true); }
BENCHMARK(BM_WindowShowWithStrategy)->Unit(benchmark::kMicrosecond);

}  // namespace
