/*
 * Defines the language codes and lists each with its name, so that generic enum code can get the
 * entries by overload.
 */
#pragma once

#include <span>

#include "engine/text/EnumNames.h"

namespace framework {

/// Languages the localization knows; the numbers are stored in settings assets.
enum class LanguageCode : int {
    EN = 0,
    PL = 1,
    DE = 2,
    FR = 3,
    ES = 4,
    CN = 5,
    TW = 6,
    JP = 7,
    KO = 8,
};

inline constexpr engine::EnumEntry<LanguageCode> kLanguageCodeEntries[] = {
    {LanguageCode::EN, "EN"}, {LanguageCode::PL, "PL"}, {LanguageCode::DE, "DE"},
    {LanguageCode::FR, "FR"}, {LanguageCode::ES, "ES"}, {LanguageCode::CN, "CN"},
    {LanguageCode::TW, "TW"}, {LanguageCode::JP, "JP"}, {LanguageCode::KO, "KO"},
};
// The argument's type alone picks this overload; its value is not read, so any LanguageCode gives
// the whole list.
constexpr std::span<const engine::EnumEntry<LanguageCode>> EnumEntries(LanguageCode) { return kLanguageCodeEntries; }

}  // namespace framework
