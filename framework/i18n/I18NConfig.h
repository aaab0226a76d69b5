#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Problem.h"
#include "framework/i18n/I18NFonts.h"
#include "framework/i18n/LanguageCode.h"

namespace framework {

/// The localization settings asset (resource "I18NConfig"), a JSON object:
///   { "language": "CN", "useCustomFonts": true,
///     "langFonts": [ { "lang": "CN", "font": "wqy-microhei", "TMPfont": "wqy-microhei",
///                      "customLineSpacing": false, "lineSpacing": 1.0,
///                      "customFontSizeOffset": false, "fontSizeOffsetPercent": 0,
///                      "customAlignment": false, "alignment": "Left", "TMPalignment": "Left" } ] }
/// Enumerations are written by name. Every member is optional and defaults as below,
/// but a member that is present must have the right type and a known name.
struct I18NConfig {
    LanguageCode language = LanguageCode::EN;
    bool useCustomFonts = false;
    std::vector<I18NFonts> langFonts;

    /// The settings in `json`, read from `file` by the engine's JSON reader; nothing
    /// when they are not valid, with the first problem appended to `problems`
    /// ("I18NConfig: langFonts[1]: lang: unknown value \"XX\"").
    static std::optional<I18NConfig> FromJson(std::string_view json, const std::string& file,
                                              std::vector<engine::Problem>& problems);
};

}  // namespace framework
