/*
 * Tests a number against a range and words the refusal by which bounds are finite.
 */
#include "game/config/RecordReader.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

std::optional<std::string> Range::Refuses(double value) const {
    // NaN fails both comparisons, so even the default range refuses it. With Above(0), a value of
    // 0 gives "must be above 0, found 0".
    const bool lowOk = lowExcluded ? value > low : value >= low;
    if (lowOk && value <= high) return std::nullopt;
    const std::string found = fmt::format("{:g}", value);
    if (std::isfinite(high) && std::isfinite(low))
        return fmt::format("must be between {:g} and {:g}, found {}", low, high, found);
    if (std::isfinite(high)) return fmt::format("must be at most {:g}, found {}", high, found);
    return fmt::format("must be {} {:g}, found {}", lowExcluded ? "above" : "at least", low, found);
}

}  // namespace game
