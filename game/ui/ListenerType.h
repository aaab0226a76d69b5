#pragma once

#include <cstdint>

namespace game {

/// Kept for templates; nothing reads it.
enum class ListenerType : std::int32_t { None = 0, Custom = 1, Close = 2 };

}  // namespace game
