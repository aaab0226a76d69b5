/*
 * Setters of a label's data, which share one path: Assign stores a differing value, marks the
 * graphic dirty and invokes onChanged.
 */
#include "engine/ui/Text.h"

#include <utility>

namespace engine {

template <class V>
void Text::Assign(V& field, V value) {
    if (field == value) return;
    field = std::move(value);
    // Both calls follow the store, so a listener already reads the new value.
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
