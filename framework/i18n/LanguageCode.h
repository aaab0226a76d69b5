#pragma once

#include <optional>
#include <string_view>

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

/// "EN", "CN", ...; "" for a value outside the enumeration.
std::string_view LanguageCodeName(LanguageCode code);
std::optional<LanguageCode> LanguageCodeFromName(std::string_view name);

}  // namespace framework
