// Cost of the money text ("1.23K", "25aa") against printing the same double with the C library.
//
//   ninja -C build-eco1 bench_bignumber && build-eco1/bench/bench_bignumber
//
// Each iteration formats the same spread of amounts, 0.5 and then four per power of ten up to the
// argument: 1e35 covers what play reaches, 1e300 the whole range of the units. The "per_call"
// counter is the time of one conversion. The baseline is snprintf("%.15g") of the same doubles.
// After the runs the ratio BigNumber / snprintf of each spread is printed from this same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "game/economy/BigNumber.h"

namespace {

// 0.5, four amounts in every decade below 10^maxExponent, and 10^maxExponent itself.
const std::vector<double>& Amounts(int maxExponent) {
    static std::map<int, std::vector<double>> cache;
    std::vector<double>& values = cache[maxExponent];
    if (values.empty()) {
        std::mt19937_64 random(42);
        std::uniform_real_distribution<double> mantissa(1.0, 10.0);
        values.push_back(0.5);
        for (int exponent = 0; exponent < maxExponent; ++exponent)
            for (int i = 0; i < 4; ++i) values.push_back(mantissa(random) * std::pow(10.0, exponent));
        values.push_back(std::pow(10.0, maxExponent));
    }
    return values;
}

void CountCalls(benchmark::State& state) {
    const auto calls = static_cast<double>(Amounts(static_cast<int>(state.range(0))).size());
    state.counters["per_call"] =
        benchmark::Counter(calls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_BigNumberToString(benchmark::State& state) {
    const auto& amounts = Amounts(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const double value : amounts) {
            std::string text = game::BigNumber(value).ToString();
            benchmark::DoNotOptimize(text);
        }
    }
    CountCalls(state);
}
BENCHMARK(BM_BigNumberToString)->Arg(35)->Arg(300);

void BM_SnprintfG15(benchmark::State& state) {
    const auto& amounts = Amounts(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const double value : amounts) {
            char buffer[32];
            const int length = std::snprintf(buffer, sizeof buffer, "%.15g", value);
            std::string text(buffer, static_cast<std::size_t>(length));
            benchmark::DoNotOptimize(text);
        }
    }
    CountCalls(state);
}
BENCHMARK(BM_SnprintfG15)->Arg(35)->Arg(300);

// The console output, followed by the ratio of the two conversions for each spread.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                cpuPerIteration_[run.run_name.str()] = run.GetAdjustedCPUTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (int maxExponent : {35, 300}) {
            const std::string arg = "/" + std::to_string(maxExponent);
            const auto bigNumber = cpuPerIteration_.find("BM_BigNumberToString" + arg);
            const auto baseline = cpuPerIteration_.find("BM_SnprintfG15" + arg);
            if (bigNumber == cpuPerIteration_.end() || baseline == cpuPerIteration_.end() || baseline->second <= 0)
                continue;
            const double calls = static_cast<double>(Amounts(maxExponent).size());
            std::printf("0.5 .. 1e%d: BigNumber.ToString %.1f ns/call, snprintf(\"%%.15g\") %.1f ns/call, ratio %.2f\n",
                        maxExponent, bigNumber->second / calls, baseline->second / calls,
                        bigNumber->second / baseline->second);
        }
    }

private:
    std::map<std::string, double> cpuPerIteration_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
