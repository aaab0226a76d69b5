#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Event.h"
#include "engine/ui/Graphic.h"

namespace engine {

class ComponentRegistry;

/// Alignment of a rich label: a row (top, middle, bottom) and a column. The middle row
/// carries the bare column names.
enum class TextAlignmentOptions {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

/// The rich text label (the few markup tags the game uses are the renderer's business).
/// Plain data like Text, with `onChanged` fired by the setters on a real change.
class RichText : public Graphic {
public:
    Color GetColor() const override { return color_; }

    const std::string& text() const { return text_; }
    /// The text as it reads, without its markup tags.
    std::string GetParsedText() const;
    void SetText(std::string value);
    /// Font by name; empty means the renderer's default font.
    const std::string& font() const { return font_; }
    void SetFont(std::string value);
    /// Material the glyphs are drawn with; empty means the font's own material.
    const std::string& fontMaterial() const { return fontMaterial_; }
    void SetFontMaterial(std::string value);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float value);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float value);
    TextAlignmentOptions alignment() const { return alignment_; }
    void SetAlignment(TextAlignmentOptions value);
    Color color() const { return color_; }
    void SetColor(Color value);

    Event<> onChanged;

private:
    // Templates set the fields directly (a template's values are not changes).
    friend void RegisterUiComponents(ComponentRegistry& registry);

    template <class V>
    void Assign(V& field, V value);

    std::string text_;
    std::string font_;
    std::string fontMaterial_;
    float fontSize_ = 36.0f;
    float lineSpacing_ = 0.0f;
    TextAlignmentOptions alignment_ = TextAlignmentOptions::TopLeft;
    Color color_ = Color::white();
};

inline constexpr EnumEntry<TextAlignmentOptions> kTextAlignmentOptionsEntries[] = {
    {TextAlignmentOptions::TopLeft, "TopLeft"},         {TextAlignmentOptions::Top, "Top"},
    {TextAlignmentOptions::TopRight, "TopRight"},       {TextAlignmentOptions::Left, "Left"},
    {TextAlignmentOptions::Center, "Center"},           {TextAlignmentOptions::Right, "Right"},
    {TextAlignmentOptions::BottomLeft, "BottomLeft"},   {TextAlignmentOptions::Bottom, "Bottom"},
    {TextAlignmentOptions::BottomRight, "BottomRight"},
};
constexpr std::span<const EnumEntry<TextAlignmentOptions>> EnumEntries(TextAlignmentOptions) {
    return kTextAlignmentOptionsEntries;
}

}  // namespace engine
