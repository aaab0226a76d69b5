/*
 * Applies a language's font settings to a RichText label and can put the original look back.
 * CaptureDefaults records the label's own values once, and both RestoreDefaults and ApplyFonts
 * work from that record, so switching languages repeatedly never builds on an earlier language's
 * settings.
 */
#include "framework/i18n/I18NTMP_Text.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace framework {

// The fraction is cut off, not rounded: 25 with 10 percent is 27.5 and gives 27. A negative
// percent shrinks the text, so 20 with -10 gives 18.
float I18NTMP_Text::OffsetFontSize(float defaultSize, int percent) {
    return std::trunc(defaultSize + defaultSize * static_cast<float>(percent) / 100.0f);
}

bool I18NTMP_Text::FindLabel() {
    _text = GetComponent<engine::RichText>();
    return static_cast<bool>(_text);
}

void I18NTMP_Text::CaptureDefaults() {
    // Uses _text unchecked, so it may run only after FindLabel has returned true.
    _defaultFont = _text->font();
    _defaultMaterial = _text->fontMaterial();
    _defaultLineSpacing = _text->lineSpacing();
    _defaultFontSize = _text->fontSize();
    _defaultAlignment = _text->alignment();
}

std::string I18NTMP_Text::LabelText() const { return _text ? _text->text() : std::string(); }

void I18NTMP_Text::SetLabelText(std::string text) {
    if (_text) _text->SetText(std::move(text));
}

void I18NTMP_Text::RestoreDefaults() {
    engine::RichText* text = _text.Get();
    if (!text) return;
    text->SetFont(_defaultFont);
    text->SetFontMaterial(_defaultMaterial);
    text->SetLineSpacing(_defaultLineSpacing);
    text->SetFontSize(_defaultFontSize);
    text->SetAlignment(_defaultAlignment);
}

void I18NTMP_Text::ApplyFonts(const I18NFonts& fonts) {
    engine::RichText* text = _text.Get();
    if (!text) return;
    // A language font brings its own material (empty names it); without one the label
    // keeps its default font and material. Settings the language does not customise
    // are the label's own.
    if (fonts.TMPfont.empty()) {
        text->SetFont(_defaultFont);
        text->SetFontMaterial(_defaultMaterial);
    } else {
        text->SetFont(fonts.TMPfont);
        text->SetFontMaterial({});
    }
    // Each value is set even when its flag is off, which clears what the previous language
    // applied.
    text->SetLineSpacing(fonts.customLineSpacing ? fonts.lineSpacing : _defaultLineSpacing);
    text->SetFontSize(fonts.customFontSizeOffset ? OffsetFontSize(_defaultFontSize, fonts.fontSizeOffsetPercent)
                                                 : _defaultFontSize);
    text->SetAlignment(fonts.customAlignment ? fonts.TMPalignment : _defaultAlignment);
}

}  // namespace framework
