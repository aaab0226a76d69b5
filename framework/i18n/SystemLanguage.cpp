#include "framework/i18n/SystemLanguage.h"

#include <cstdlib>

namespace framework {

namespace {

/// Whether `locale` names `language`: the language part alone or followed by a
/// territory, codeset or modifier ("zh", "zh_CN", "zh-TW", "zh.UTF-8", "zh@x").
bool Names(std::string_view locale, std::string_view language) {
    if (locale.substr(0, language.size()) != language) return false;
    if (locale.size() == language.size()) return true;
    const char next = locale[language.size()];
    return next == '_' || next == '-' || next == '.' || next == '@';
}

}  // namespace

std::optional<LanguageCode> LanguageOfLocale(std::string_view locale) {
    if (Names(locale, "zh")) return LanguageCode::CN;
    if (Names(locale, "en")) return LanguageCode::EN;
    return std::nullopt;
}

std::optional<LanguageCode> SystemLanguage(const EnvironmentReader& variable) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        if (value && *value) return LanguageOfLocale(value);
    }
    return std::nullopt;
}

std::optional<LanguageCode> SystemLanguage() {
    return SystemLanguage([](const char* name) { return std::getenv(name); });
}

}  // namespace framework
