/*
 * Gives each ListenerType value its name through a constexpr table; the EnumEntries parameter is
 * unnamed, since only its type selects the table.
 */
#pragma once

#include <cstdint>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

/// Kept for templates; nothing reads it.
enum class ListenerType : std::int32_t { None = 0, Custom = 1, Close = 2 };

inline constexpr EnumEntry<ListenerType> kListenerTypeEntries[] = {
    {ListenerType::None, "None"},
    {ListenerType::Custom, "Custom"},
    {ListenerType::Close, "Close"},
};
constexpr std::span<const EnumEntry<ListenerType>> EnumEntries(ListenerType) { return kListenerTypeEntries; }

}  // namespace game
