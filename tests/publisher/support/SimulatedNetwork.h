#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/bridge/JavaBridge.h"
#include "engine/runtime/Engine.h"
#include "publisher/platform/AdapterVivoApk.h"
#include "publisher/platform/PlatformConfig.h"
#include "publisher/platform/SDKUtil.h"
#include "publisher/simulated/SimulatedAdSdk.h"

namespace publisher::test {

/// Quick outcomes: no waits on the simulated network's threads.
inline simulated::SimulatedAdSettings FastSettings() {
    simulated::SimulatedAdSettings settings;
    settings.initDelay = 0;
    settings.loadDelay = 0;
    settings.nativeSeconds = 0.02;
    return settings;
}

/// An engine, the bridge with the simulated vivo network behind it and the vivo
/// adapter on top, with three rewarded ids. Members are destroyed adapter first,
/// then the network (joining its threads), then the engine its notices reach.
struct SimulatedNetwork {
    explicit SimulatedNetwork(simulated::SimulatedAdSettings settings = FastSettings())
        : sdk(bridge, settings), adapter(std::make_unique<AdapterVivoApk>(bridge, engine)) {
        SDKUtil::SetBridge(AdapterVivoApk::ActivityAccess(bridge));
        auto record = std::make_shared<PlatformConfig>();
        record->ProjectID = "P1084";
        record->AdAppId = "9d8c7b6a5f4e4d3c2b1a0f9e8d7c6b5a";
        record->RewardedId = {"r1", "r2", "r3"};
        record->InterstitialId = {"i1"};
        record->BannerId = {"b1", "b2"};
        record->CustomId = {"c1"};
        settings_ = record;
        adapter->SetConfig(record);
    }
    ~SimulatedNetwork() {
        adapter.reset();
        SDKUtil::SetBridge({});
    }

    /// Runs frames until `done` holds (the network's threads answer meanwhile), at
    /// most about two seconds; answers whether it held.
    bool StepUntil(const std::function<bool()>& done, float frame = 1 / 30.0f) {
        for (int i = 0; i < 400; ++i) {
            if (done()) return true;
            engine.Step(frame);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    /// Runs frames until the network has gone quiet: both threads idle and nothing new
    /// happened (no notice, view work, load or show) for several frames in a row.
    void Settle() {
        auto activity = [this] {
            const simulated::SimulatedAdRecord r = sdk.record();
            std::size_t n = r.noticeThreads.size() + r.uiThreads.size();
            for (const auto& [kind, count] : r.loads) n += count;
            for (const auto& [kind, count] : r.shows) n += count;
            return n;
        };
        std::size_t last = activity();
        int quiet = 0;
        for (int i = 0; i < 400 && quiet < 5; ++i) {
            engine.Step(1 / 30.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            const std::size_t now = activity();
            quiet = sdk.Idle() && now == last ? quiet + 1 : 0;
            last = now;
        }
    }
    /// Runs the adapter's init routine to its end.
    bool Init() {
        engine::RoutineHandle handle = engine.routines().Start(adapter->init(), nullptr, "init");
        return StepUntil([&] { return !engine.routines().IsRunning(handle); }, 0.25f);
    }

    engine::Engine engine;
    engine::JavaBridge bridge;
    simulated::SimulatedAdSdk sdk;
    std::shared_ptr<PlatformConfig> settings_;
    std::unique_ptr<AdapterVivoApk> adapter;
};

}  // namespace publisher::test
