#pragma once
// Times of single frames, reported as median, p99 and longest in microseconds: the
// store's benchmarks show the frames a player would feel, not only the mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace bench {

class FrameTimes {
public:
    explicit FrameTimes(std::size_t expected = 10000) { micros_.reserve(expected); }

    void Add(std::chrono::steady_clock::duration d) {
        micros_.push_back(std::chrono::duration<double, std::micro>(d).count());
    }
    std::size_t size() const { return micros_.size(); }

    /// Sets "<prefix>median_us", "<prefix>p99_us" and "<prefix>max_us".
    void Report(benchmark::State& state, const std::string& prefix = "") {
        if (micros_.empty()) return;
        std::sort(micros_.begin(), micros_.end());
        auto at = [this](double q) { return micros_[static_cast<std::size_t>(q * (micros_.size() - 1))]; };
        state.counters[prefix + "median_us"] = at(0.5);
        state.counters[prefix + "p99_us"] = at(0.99);
        state.counters[prefix + "max_us"] = micros_.back();
    }

private:
    std::vector<double> micros_;
};

}  // namespace bench
