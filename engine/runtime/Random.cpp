/*
 * Draws integers and fractions through Below, which asks the replacement source when one is set
 * and the built-in generator otherwise.
 */
#include "engine/runtime/Random.h"

#include <algorithm>
#include <climits>

namespace engine {

Random::Random() : generator_(std::random_device{}()) {}

void Random::Seed(std::uint32_t seed) {
    source_ = nullptr;
    generator_.seed(seed);
}

void Random::SetSource(Source source) { source_ = std::move(source); }

int Random::Below(int n) {
    if (source_) return std::clamp(source_(n), 0, n - 1);
    return std::uniform_int_distribution<int>(0, n - 1)(generator_);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Taken in 64 bits because the width can overflow int: -2000000000 to 2000000000 spans
    // 4000000000, which is cut to INT_MAX.
    const std::int64_t wide = static_cast<std::int64_t>(maxExclusive) - min;
    return min + Below(wide > INT_MAX ? INT_MAX : static_cast<int>(wide));
}

float Random::Value() { return static_cast<float>(Below(kValueSteps)) / static_cast<float>(kValueSteps); }

}  // namespace engine
