// The frame loop's cost per behaviour: 10,000 behaviours whose frame step does
// trivial work, against a plain loop of virtual calls of the same step over the same
// objects (and, for scale, the loop with the step's body inlined). The
// other cases show what a frame costs when most behaviours have nothing to run
// (idle ones, or ones overriding another step) and what an empty engine's frame costs.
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
    long ticks = 0;
};

// Overrides no frame step: it only reacts to its lifecycle, as most interface behaviours do.
class Idle : public engine::Behaviour {
public:
    void Start() override { ++starts; }
    long starts = 0;
};

// Overrides only the late step, as camera followers do.
class LateTicker : public engine::Behaviour {
public:
    void LateUpdate() override { ++ticks; }
    long ticks = 0;
};

struct Scene {
    engine::Engine engine;
    std::vector<Ticker*> tickers;
    // Every `tickerEvery`-th behaviour is a ticker; the others are idle or late-only ones.
    explicit Scene(int tickerEvery = 1, bool othersLate = false) {
        // Ten behaviours per node under a hundred parents, as scene content is shaped.
        int made = 0;
        for (int p = 0; p < 100; ++p) {
            engine::Node* parent = engine::Node::Create("group");
            for (int n = 0; n < kBehaviours / 1000; ++n) {
                engine::Node* node = engine::Node::Create("item", parent);
                for (int c = 0; c < 10; ++c, ++made) {
                    if (made % tickerEvery == 0) tickers.push_back(node->AddComponent<Ticker>());
                    else if (othersLate) node->AddComponent<LateTicker>();
                    else node->AddComponent<Idle>();
                }
            }
        }
        engine.Step(1.0f / 60);  // everything started
        engine.Step(1.0f / 60);  // every default step has been seen once
    }
};

void PerBehaviour(benchmark::State& state, std::size_t behaviours) {
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(behaviours),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_EngineFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.engine.Step(1.0f / 60);
    benchmark::DoNotOptimize(scene.tickers.front()->ticks);
    PerBehaviour(state, kBehaviours);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// The same Update calls through a plain array of behaviour pointers: the compiler cannot
// tell which override runs, so each is a virtual call, as in the frame loop.
void BM_PlainVirtualLoop(benchmark::State& state) {
    Scene scene;
    std::vector<engine::Behaviour*> objects(scene.tickers.begin(), scene.tickers.end());
    for (auto _ : state) {
        for (engine::Behaviour* b : objects) b->Update();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(scene.tickers.front()->ticks);
    PerBehaviour(state, kBehaviours);
}
BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

// The step's body inlined into a loop over the objects, with no call at all: the floor
// under any dispatch.
void BM_InlinedLoop(benchmark::State& state) {
    Scene scene;
    std::vector<Ticker*> objects = scene.tickers;
    for (auto _ : state) {
        for (Ticker* t : objects) ++t->ticks;
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(objects.front()->ticks);
    PerBehaviour(state, kBehaviours);
}
BENCHMARK(BM_InlinedLoop)->Unit(benchmark::kMicrosecond);

// One behaviour in ten updates; the nine others are idle. Per updating behaviour, so
// it compares with the plain loop when a frame visits only what runs.
void BM_EngineFrameOneInTenUpdates(benchmark::State& state) {
    Scene scene(10);
    for (auto _ : state) scene.engine.Step(1.0f / 60);
    benchmark::DoNotOptimize(scene.tickers.front()->ticks);
    PerBehaviour(state, scene.tickers.size());
}
BENCHMARK(BM_EngineFrameOneInTenUpdates)->Unit(benchmark::kMicrosecond);

// Half update, half run only late: both passes together, per called behaviour.
void BM_EngineFrameHalfLate(benchmark::State& state) {
    Scene scene(2, true);
    for (auto _ : state) scene.engine.Step(1.0f / 60);
    benchmark::DoNotOptimize(scene.tickers.front()->ticks);
    PerBehaviour(state, kBehaviours);
}
BENCHMARK(BM_EngineFrameHalfLate)->Unit(benchmark::kMicrosecond);

// The fixed part of a frame: an engine with no behaviours, in nanoseconds per frame.
void BM_EmptyEngineFrame(benchmark::State& state) {
    engine::Engine engine;
    engine.Step(1.0f / 60);
    for (auto _ : state) engine.Step(1.0f / 60);
    benchmark::DoNotOptimize(engine.time().frameCount);
}
BENCHMARK(BM_EmptyEngineFrame);

// The same with the hooks a program adds (input, a fixed step, end of frame, drawing).
void BM_EmptyEngineFrameWithHooks(benchmark::State& state) {
    engine::Engine engine;
    long calls = 0;
    engine.input();
    for (engine::FramePhase phase :
         {engine::FramePhase::FixedStep, engine::FramePhase::EndOfFrame, engine::FramePhase::Draw})
        engine.AddFrameHook(phase, [&calls] { ++calls; });
    engine.Step(1.0f / 60);
    for (auto _ : state) engine.Step(1.0f / 60);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_EmptyEngineFrameWithHooks);

}  // namespace
