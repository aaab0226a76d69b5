#pragma once

#include <cstdint>
#include <string>

namespace game {

/// A local date-time in 100-ns ticks since 0001-01-01 as the en-US general text
/// "6/1/2024 8:05:09 AM", for log lines.
std::string DateTimeText(std::int64_t localTicks);

}  // namespace game
