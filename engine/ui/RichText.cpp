/*
 * A label whose setters share one routine: an equal value is dropped, a new one is stored, queued
 * for drawing and announced.
 */
#include "engine/ui/RichText.h"

#include "engine/ui/RichTextMarkup.h"

#include <utility>

namespace engine {

template <class V>
void RichText::Assign(V& field, V value) {
    // Ends the loop when a listener sets the same value again from inside onChanged.
    if (field == value) return;
    field = std::move(value);
    SetGraphicDirty();
    // Fired last, so listeners already read the new value.
    onChanged.Invoke();
}

std::string RichText::GetParsedText() const { return StripRichText(text_); }

void RichText::SetText(std::string value) { Assign(text_, std::move(value)); }
void RichText::SetFont(std::string value) { Assign(font_, std::move(value)); }
void RichText::SetFontMaterial(std::string value) { Assign(fontMaterial_, std::move(value)); }
void RichText::SetFontSize(float value) { Assign(fontSize_, value); }
void RichText::SetLineSpacing(float value) { Assign(lineSpacing_, value); }
void RichText::SetAlignment(TextAlignmentOptions value) { Assign(alignment_, value); }
void RichText::SetColor(Color value) { Assign(color_, value); }

}  // namespace engine
