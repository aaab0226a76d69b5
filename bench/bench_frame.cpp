// The frame loop's cost per behaviour: 10,000 behaviours whose frame step does
// trivial work, against a plain loop of virtual calls over the same objects.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace {

constexpr int kBehaviours = 10000;

class Ticker : public engine::Behaviour {
public:
    void Update() override { ++ticks; }
    // The plain-loop baseline calls this directly.
    virtual void Tick() { ++ticks; }
    long ticks = 0;
};

struct Scene {
    engine::Engine engine;
    std::vector<Ticker*> tickers;
    Scene() {
        // Ten behaviours per node under a hundred parents, as scene content is shaped.
        for (int p = 0; p < 100; ++p) {
            engine::Node* parent = engine::Node::Create("group");
            for (int n = 0; n < kBehaviours / 1000; ++n) {
                engine::Node* node = engine::Node::Create("item", parent);
                for (int c = 0; c < 10; ++c) tickers.push_back(node->AddComponent<Ticker>());
            }
        }
        engine.Step(1.0f / 60);  // everything started
    }
};

void BM_EngineFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.engine.Step(1.0f / 60);
    benchmark::DoNotOptimize(scene.tickers.front()->ticks);
    state.counters["ns_per_behaviour"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBehaviours,
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainVirtualLoop(benchmark::State& state) {
    Scene scene;
    std::vector<Ticker*> objects = scene.tickers;
    for (auto _ : state) {
        for (Ticker* t : objects) t->Tick();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(objects.front()->ticks);
    state.counters["ns_per_behaviour"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBehaviours,
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
