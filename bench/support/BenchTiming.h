#pragma once
// What the game benchmarks measure a frame by: CPU time of the benchmark's own thread,
// against a 60 Hz frame.
#include <benchmark/benchmark.h>
#include <time.h>

#include <string>

#include "app/GameApp.h"

namespace bench {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kFrameMicroseconds = 16.7e3;

inline double ThreadCpuMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

// Runs the timed frames and reports CPU µs per frame and the percentage of a 60 Hz frame.
inline void MeasureFrames(benchmark::State& state, app::GameApp& game) {
    const double start = ThreadCpuMicroseconds();
    for (auto _ : state) game.Step(kFrame);
    const double spent = ThreadCpuMicroseconds() - start;
    state.counters["us_per_frame"] = benchmark::Counter(spent, benchmark::Counter::kAvgIterations);
    state.counters["pct_of_16_7ms"] =
        benchmark::Counter(spent / kFrameMicroseconds * 100.0, benchmark::Counter::kAvgIterations);
}

// Reports two frame costs measured alternately in one run, in CPU µs per frame: each one
// ("us_<base>", "us_<other>"), their ratio ("<other>_over_<base>") and what `other` adds.
inline void ReportFramePair(benchmark::State& state, const std::string& base, double baseUs, const std::string& other,
                            double otherUs) {
    state.counters["us_" + base] = baseUs;
    state.counters["us_" + other] = otherUs;
    state.counters[other + "_over_" + base] = baseUs > 0 ? otherUs / baseUs : 0;
    state.counters["extra_us"] = otherUs - baseUs;
    state.counters["extra_pct_of_16_7ms"] = (otherUs - baseUs) / kFrameMicroseconds * 100.0;
}

}  // namespace bench
