#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace engine {

/// The random numbers of one run: each engine owns one, so a test can seed it or answer
/// every draw itself. Every draw goes through one primitive, an integer in [0, n).
class Random {
public:
    /// Answers a draw of an integer in [0, n), for n > 0.
    using Source = std::function<int(int n)>;

    /// The built-in generator, seeded from the system's entropy.
    Random();

    /// Back to the built-in generator, started from `seed`: one seed, one series of draws.
    void Seed(std::uint32_t seed);
    /// Answers every draw with `source`; null goes back to the built-in generator. An
    /// answer outside [0, n) is clamped into it, so callers' bounds always hold.
    void SetSource(Source source);

    /// An integer in [min, maxExclusive); min itself when maxExclusive <= min.
    int Range(int min, int maxExclusive);
    /// A number in [0, 1), in steps of 2^-24 (every one exact as a float).
    float Value();

    static constexpr int kValueSteps = 1 << 24;

private:
    int Below(int n);

    Source source_;
    std::mt19937 generator_;
};

}  // namespace engine
