#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "framework/i18n/LanguageCode.h"

namespace framework {

/// The interface language a locale name asks for: "zh", "zh_CN.UTF-8", "zh-TW" give CN,
/// "en", "en_US.UTF-8" give EN; any other name (and "", "C", "POSIX") gives nothing.
std::optional<LanguageCode> LanguageOfLocale(std::string_view locale);

/// The language of the system's locale: the first set one of LC_ALL, LC_MESSAGES and
/// LANG (the order the C library reads them in) decides, through LanguageOfLocale.
/// `variable` reads the environment (std::getenv unless a test answers instead).
using EnvironmentReader = std::function<const char*(const char*)>;
std::optional<LanguageCode> SystemLanguage(const EnvironmentReader& variable);
std::optional<LanguageCode> SystemLanguage();

}  // namespace framework
