#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// How one stretch of rich text looks.
struct RichTextStyle {
    Color color = Color::white();
    bool bold = false;
    bool italic = false;
    float size = 36;

    bool operator==(const RichTextStyle&) const = default;
};

/// A stretch of text in one style.
struct RichTextRun {
    std::string text;
    RichTextStyle style;

    bool operator==(const RichTextRun&) const = default;
};

/// The markup the game's texts use:
///   <color=#RRGGBB> <color=#RRGGBBAA> <color=#RGB> <color=red> (quotes allowed) … </color>
///   <b> … </b>   <i> … </i>
///   <size=40> (units) <size=150%> (of the base size) <size=+4> <size=-4> … </size>
/// Tag names are not case sensitive. Tags nest; a closing tag ends the latest open one
/// of its kind (an unmatched one is dropped), unclosed tags run to the end. Anything
/// else between < and > (an unknown tag, a bad value) is plain text.
class RichTextMarkup {
public:
    /// The text cut into runs of one style, starting from `base`; empty runs are left out
    /// and neighbours of the same style joined.
    static std::vector<RichTextRun> Parse(std::string_view text, const RichTextStyle& base);
    /// The text without its tags.
    static std::string Strip(std::string_view text);
};

/// The text without its markup tags (RichTextMarkup::Strip).
std::string StripRichText(std::string_view text);

}  // namespace engine
