#include "engine/text/Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr int kMaxRoundingDigits = 15;
constexpr double kRoundLimit = 1e16;  // every double this large is a whole number
constexpr std::array<double, kMaxRoundingDigits + 1> kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

}  // namespace

double RoundToEven(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    const double floor = std::floor(value);
    const double fraction = value - floor;  // exact: both lie in the same binade or below
    double result = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) {
        result = floor + 1.0;
    }
    // Keep the sign of a negative value that rounds to zero, as -0.4 does.
    return result == 0.0 ? std::copysign(0.0, value) : result;
}

double Round(double value, int digits) {
    digits = std::clamp(digits, 0, kMaxRoundingDigits);
    if (!(std::fabs(value) < kRoundLimit)) {
        return value;
    }
    const double power = kPowersOfTen[static_cast<std::size_t>(digits)];
    return RoundToEven(value * power) / power;
}

double Truncate(double value) { return std::trunc(value); }

}  // namespace engine
