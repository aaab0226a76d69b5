#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/Object.h"

namespace game {

/// The text a value contributes to a log line, the way the game's logs print
/// values: strings as they are, numbers in the invariant culture, objects by name.
std::string LogText(double value);
std::string LogText(float value);
inline std::string LogText(std::string_view value) { return std::string(value); }
inline std::string LogText(const char* value) { return value ? std::string(value) : std::string(); }
inline std::string LogText(const std::string& value) { return value; }
inline std::string LogText(bool value) { return value ? "True" : "False"; }
template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, char>) std::string LogText(T value) {
    return std::to_string(value);
}
inline std::string LogText(char value) { return std::string(1, value); }
/// A missing object adds nothing; a live one adds its short type name.
inline std::string LogText(const engine::Object* object) { return object ? object->ShortTypeName() : std::string(); }
template <class E>
requires std::is_enum_v<E> std::string LogText(E value) {
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

/// The message followed by the text of every argument, in order.
template <class... Args>
std::string JoinLogText(std::string_view message, const Args&... args) {
    std::string s(message);
    (s.append(LogText(args)), ...);
    return s;
}

}  // namespace game
