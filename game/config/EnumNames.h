#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

/// One enumerator and the name it is written under in data and logs.
template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

/// An enumeration whose header declares `EnumEntries(E)` returning its enumerators in order.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumEntries(e) } -> std::convertible_to<std::span<const EnumEntry<E>>>;
};

/// The enumerator's name; a value without a name is written as its number, so
/// nothing read from data is ever printed as an empty text.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& entry : EnumEntries(E{}))
        if (entry.value == value) return std::string(entry.name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

/// The enumerator called `name` (exact spelling); false leaves `out` as it was.
template <NamedEnum E>
bool TryParseEnum(std::string_view name, E& out) {
    for (const auto& entry : EnumEntries(E{}))
        if (entry.name == name) {
            out = entry.value;
            return true;
        }
    return false;
}

/// Whether `value` is one of the declared enumerators.
template <NamedEnum E>
bool IsDeclaredEnum(E value) {
    for (const auto& entry : EnumEntries(E{}))
        if (entry.value == value) return true;
    return false;
}

}  // namespace game
