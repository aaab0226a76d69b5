// Number-to-text cost of the game's money and saved-value texts against the C library.
//
//   ninja -C build-text bench_format && build-text/bench/bench_format
//
// Each iteration formats the same spread of amounts (1e-3 to 1e35); the "per_call" counter is
// the time of one conversion. The baseline is snprintf("%.15g"), which writes the same 15
// significant digits without the general-form layout rules.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/text/NumberFormat.h"

namespace {

const std::vector<double>& Amounts() {
    static const std::vector<double> amounts = [] {
        std::mt19937_64 random(42);
        std::uniform_real_distribution<double> mantissa(1.0, 10.0);
        std::vector<double> values;
        for (int exponent = -3; exponent <= 35; ++exponent) {
            for (int i = 0; i < 26; ++i) {
                values.push_back(mantissa(random) * std::pow(10.0, exponent));
            }
        }
        return values;
    }();
    return amounts;
}

void CountCalls(benchmark::State& state) {
    const auto calls = static_cast<double>(Amounts().size());
    state.counters["per_call"] =
        benchmark::Counter(calls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ToStringDouble(benchmark::State& state) {
    for (auto _ : state) {
        for (const double value : Amounts()) {
            std::string text = engine::ToString(value);
            benchmark::DoNotOptimize(text);
        }
    }
    CountCalls(state);
}
BENCHMARK(BM_ToStringDouble);

void BM_FormatF2(benchmark::State& state) {
    for (auto _ : state) {
        for (const double value : Amounts()) {
            std::string text = engine::Format(value, "f2");
            benchmark::DoNotOptimize(text);
        }
    }
    CountCalls(state);
}
BENCHMARK(BM_FormatF2);

void BM_SnprintfG15(benchmark::State& state) {
    for (auto _ : state) {
        for (const double value : Amounts()) {
            char buffer[32];
            const int length = std::snprintf(buffer, sizeof buffer, "%.15g", value);
            std::string text(buffer, static_cast<std::size_t>(length));
            benchmark::DoNotOptimize(text);
        }
    }
    CountCalls(state);
}
BENCHMARK(BM_SnprintfG15);

}  // namespace
