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

/// Where a plain label places its text inside its rectangle: a row and a column.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Horizontal alignment alone, as font settings name it for plain labels.
enum class TextAlignment { Left, Center, Right };

inline constexpr EnumEntry<TextAnchor> kTextAnchorEntries[] = {
    {TextAnchor::UpperLeft, "UpperLeft"},       {TextAnchor::UpperCenter, "UpperCenter"},
    {TextAnchor::UpperRight, "UpperRight"},     {TextAnchor::MiddleLeft, "MiddleLeft"},
    {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
    {TextAnchor::LowerLeft, "LowerLeft"},       {TextAnchor::LowerCenter, "LowerCenter"},
    {TextAnchor::LowerRight, "LowerRight"},
};
constexpr std::span<const EnumEntry<TextAnchor>> EnumEntries(TextAnchor) { return kTextAnchorEntries; }

inline constexpr EnumEntry<TextAlignment> kTextAlignmentEntries[] = {
    {TextAlignment::Left, "Left"},
    {TextAlignment::Center, "Center"},
    {TextAlignment::Right, "Right"},
};
constexpr std::span<const EnumEntry<TextAlignment>> EnumEntries(TextAlignment) { return kTextAlignmentEntries; }

/// The plain text label: what it says and how it looks. It holds data only; whoever
/// draws or lays it out reads it, and `onChanged` tells them when a setter changed
/// something (setting a value equal to the current one is not a change).
class Text : public Graphic {
public:
    Color GetColor() const override { return color_; }

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    /// Font by name ("wqy-microhei"); empty means the renderer's default font.
    const std::string& font() const { return font_; }
    void SetFont(std::string value);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int value);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float value);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor value);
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
    int fontSize_ = 14;
    float lineSpacing_ = 1.0f;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    Color color_ = Color::black();
};

}  // namespace engine
