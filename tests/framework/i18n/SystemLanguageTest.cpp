/*
 * Checks how a language is picked from the system's locale settings. LanguageOfLocale is tested on
 * single locale names through a table. SystemLanguage is tested on whole environments, which the
 * tests hand over as a lookup function backed by a map, so the outcome does not depend on the
 * variables of the machine that runs them.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "framework/i18n/SystemLanguage.h"

namespace framework {
namespace {

TEST(SystemLanguageTest, LocaleNamesGiveTheirLanguage) {
    // The language part has to match whole, up to a separator such as '_', '-' or '.': "zh.GB2312"
    // gives CN, while "zhx_CN" and "english" give nothing although they begin with a known code.
    const std::pair<const char*, std::optional<LanguageCode>> cases[] = {
        {"zh", LanguageCode::CN},
        {"zh_CN.UTF-8", LanguageCode::CN},
        {"zh_TW", LanguageCode::CN},
        {"zh-Hans", LanguageCode::CN},
        {"zh.GB2312", LanguageCode::CN},
        {"en", LanguageCode::EN},
        {"en_US.UTF-8", LanguageCode::EN},
        {"en_GB@euro", LanguageCode::EN},
        {"fr_FR", std::nullopt},
        {"C", std::nullopt},
        {"C.UTF-8", std::nullopt},
        {"POSIX", std::nullopt},
        {"", std::nullopt},
        {"zhx_CN", std::nullopt},
        {"english", std::nullopt},
        {"e", std::nullopt},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

// A name missing from the map yields a null pointer, as getenv does for an unset variable, while a
// name mapped to "" yields an empty string, so both cases can be tested.
std::optional<LanguageCode> WithEnvironment(const std::map<std::string, std::string>& env) {
    return SystemLanguage([&env](const char* name) -> const char* {
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    });
}

TEST(SystemLanguageTest, TheFirstSetVariableDecidesInTheCLibrarysOrder) {
    EXPECT_EQ(WithEnvironment({}), std::nullopt);
    EXPECT_EQ(WithEnvironment({{"LANG", "en_US.UTF-8"}}), LanguageCode::EN);
    EXPECT_EQ(WithEnvironment({{"LANG", "zh_CN.UTF-8"}}), LanguageCode::CN);
    EXPECT_EQ(WithEnvironment({{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "zh_CN.UTF-8"}}), LanguageCode::CN);
    // LC_ALL beats LC_MESSAGES, which beat LANG in the check above.
    EXPECT_EQ(WithEnvironment({{"LC_MESSAGES", "zh_CN"}, {"LC_ALL", "en_US"}}), LanguageCode::EN);
    // A set variable decides even when it names another language.
    EXPECT_EQ(WithEnvironment({{"LANG", "zh_CN"}, {"LC_ALL", "fr_FR"}}), std::nullopt);
    // An empty one counts as unset.
    EXPECT_EQ(WithEnvironment({{"LANG", "zh_CN"}, {"LC_ALL", ""}}), LanguageCode::CN);
}

}  // namespace
}  // namespace framework
