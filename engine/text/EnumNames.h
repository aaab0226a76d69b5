#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// One enumerator and the name it is written under in data, saves, templates and logs.
template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

/// An enumeration whose names are listed once, next to it, in a table that a function
/// `EnumEntries(E)` of its own namespace (or a friend of its class) returns:
///
///   enum class Mood { Calm, Busy };
///   inline constexpr EnumEntry<Mood> kMoodEntries[] = {{Mood::Calm, "Calm"}, {Mood::Busy, "Busy"}};
///   constexpr std::span<const EnumEntry<Mood>> EnumEntries(Mood) { return kMoodEntries; }
///
/// Saved values, configuration records and the template registry all read that table.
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
    return std::to_string(static_cast<long long>(value));
}

/// The enumerator of exactly that name; numbers and unknown names give nothing.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumEntries(E{}))
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

}  // namespace engine
