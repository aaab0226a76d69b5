/*
 * Turns language codes into their two-letter names and back through one table. A name's position
 * is its code's number, so the table must keep the order of LanguageCode.
 */
#include "framework/i18n/LanguageCode.h"

#include <array>

namespace framework {

namespace {
constexpr std::array<std::string_view, 9> kNames = {"EN", "PL", "DE", "FR", "ES", "CN", "TW", "JP", "KO"};
}

std::string_view LanguageCodeName(LanguageCode code) {
    // A negative code becomes a huge index, so this one bound rejects it too: -1 and 9 both give
    // an empty view.
    auto index = static_cast<std::size_t>(code);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

std::optional<LanguageCode> LanguageCodeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<LanguageCode>(i);
    return std::nullopt;
}

}  // namespace framework
