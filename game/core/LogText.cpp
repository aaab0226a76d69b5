/*
 * Formats floating-point values with up to 15 significant digits for double and 7 for float, so
 * 0.1f prints as 0.1.
 */
#include "game/core/LogText.h"

#include <cstdio>

namespace game {

std::string LogText(double value) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return buf;
}

std::string LogText(float value) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    return buf;
}

}  // namespace game
