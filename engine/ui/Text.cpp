#include "engine/ui/Text.h"

#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::string_view, 9> kAnchorNames = {
    "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
    "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight",
};

constexpr std::array<std::string_view, 3> kAlignmentNames = {"Left", "Center", "Right"};

template <class E, std::size_t N>
std::optional<E> FromName(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

}  // namespace

std::string_view TextAnchorName(TextAnchor anchor) { return kAnchorNames.at(static_cast<std::size_t>(anchor)); }

std::optional<TextAnchor> TextAnchorFromName(std::string_view name) {
    return FromName<TextAnchor>(kAnchorNames, name);
}

std::string_view TextAlignmentName(TextAlignment alignment) {
    return kAlignmentNames.at(static_cast<std::size_t>(alignment));
}

std::optional<TextAlignment> TextAlignmentFromName(std::string_view name) {
    return FromName<TextAlignment>(kAlignmentNames, name);
}

template <class V>
void Text::Assign(V& field, V value) {
    if (field == value) return;
    field = std::move(value);
    SetGraphicDirty();
    onChanged.Invoke();
}

void Text::SetText(std::string value) { Assign(text_, std::move(value)); }
void Text::SetFont(std::string value) { Assign(font_, std::move(value)); }
void Text::SetFontSize(int value) { Assign(fontSize_, value); }
void Text::SetLineSpacing(float value) { Assign(lineSpacing_, value); }
void Text::SetAlignment(TextAnchor value) { Assign(alignment_, value); }
void Text::SetColor(Color value) { Assign(color_, value); }

}  // namespace engine
