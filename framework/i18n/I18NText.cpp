#include "framework/i18n/I18NText.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/scene/Node.h"

namespace framework {

namespace {

enum class Column { Left, Center, Right };

Column ColumnOf(engine::TextAnchor anchor) { return static_cast<Column>(static_cast<int>(anchor) % 3); }

}  // namespace

engine::TextAnchor I18NText::AlignedAnchor(engine::TextAnchor defaultAnchor, engine::TextAlignment alignment) {
    if (ColumnOf(defaultAnchor) == Column::Center || alignment == engine::TextAlignment::Center) return defaultAnchor;
    // TextAnchor runs row by row, three columns each: keep the row, take the column.
    int row = static_cast<int>(defaultAnchor) / 3;
    int column = alignment == engine::TextAlignment::Left ? 0 : 2;
    return static_cast<engine::TextAnchor>(row * 3 + column);
}

int I18NText::OffsetFontSize(int defaultSize, int percent) {
    // Whole-number arithmetic, the division truncating; wide enough not to overflow.
    std::int64_t size = defaultSize + std::int64_t{defaultSize} * percent / 100;
    return static_cast<int>(
        std::clamp<std::int64_t>(size, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool I18NText::FindLabel() {
    _text = GetComponent<engine::Text>();
    return static_cast<bool>(_text);
}

void I18NText::CaptureDefaults() {
    _defaultFont = _text->font();
    _defaultLineSpacing = _text->lineSpacing();
    _defaultFontSize = _text->fontSize();
    _defaultAlignment = _text->alignment();
}

std::string I18NText::LabelText() const { return _text ? _text->text() : std::string(); }

void I18NText::SetLabelText(std::string text) {
    if (_text) _text->SetText(std::move(text));
}

void I18NText::RestoreDefaults() {
    engine::Text* text = _text.Get();
    if (!text) return;
    text->SetFont(_defaultFont);
    text->SetLineSpacing(_defaultLineSpacing);
    text->SetFontSize(_defaultFontSize);
    text->SetAlignment(_defaultAlignment);
}

void I18NText::ApplyFonts(const I18NFonts& fonts) {
    engine::Text* text = _text.Get();
    if (!text) return;
    // A setting the language does not customise is the label's own, so the look never
    // depends on the languages shown before.
    text->SetFont(fonts.font.empty() ? _defaultFont : fonts.font);
    text->SetLineSpacing(fonts.customLineSpacing ? fonts.lineSpacing : _defaultLineSpacing);
    text->SetFontSize(fonts.customFontSizeOffset ? OffsetFontSize(_defaultFontSize, fonts.fontSizeOffsetPercent)
                                                 : _defaultFontSize);
    text->SetAlignment(fonts.customAlignment ? AlignedAnchor(_defaultAlignment, fonts.alignment) : _defaultAlignment);
}

}  // namespace framework
