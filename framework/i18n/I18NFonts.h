#pragma once

#include <string>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "framework/i18n/LanguageCode.h"

namespace framework {

/// How labels look in one language. Each custom… flag says whether its value applies;
/// a value whose flag is off leaves the label's own default.
struct I18NFonts {
    LanguageCode lang = LanguageCode::EN;
    std::string font;     // plain label font; empty: the label's default font
    std::string TMPfont;  // rich label font; empty: the label's default font
    bool customLineSpacing = false;
    float lineSpacing = 1.0f;
    bool customFontSizeOffset = false;
    int fontSizeOffsetPercent = 0;  // the size grows by this percent of the default size
    bool customAlignment = false;
    engine::TextAlignment alignment = engine::TextAlignment::Left;
    engine::TextAlignmentOptions TMPalignment = engine::TextAlignmentOptions::Left;
};

}  // namespace framework
