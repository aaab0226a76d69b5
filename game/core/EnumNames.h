#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace game {

/// The enumerators of an enumeration by name, for enumerations that are saved or
/// read from data by name. Specialise it with a static `entries` array of
/// {value, "Name"} pairs:
///
///   template <> struct EnumNames<BuffType> {
///       static constexpr std::pair<BuffType, std::string_view> entries[] = {{BuffType::NoAd, "NoAd"}, ...};
///   };
template <class E>
struct EnumNames;

/// The enumerator's name, or its number when it has none.
template <class E>
std::string EnumToName(E value) {
    for (const auto& [v, name] : EnumNames<E>::entries)
        if (v == value) return std::string(name);
    return std::to_string(static_cast<long long>(value));
}

/// The enumerator of exactly that name; numbers and unknown names give nothing.
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [v, n] : EnumNames<E>::entries)
        if (n == name) return v;
    return std::nullopt;
}

}  // namespace game
