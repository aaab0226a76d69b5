/*
 * Splits text with inline markup into styled runs, or drops the markup. Parse and Strip both go
 * through Walk, the one scanner, which hands the stretches between recognised tags to a callback
 * with the style in force there. ParseTag decides what counts as a tag and resolves its colour or
 * size value; when it returns nothing, the characters stay in the text. Because of this shared
 * path, parsing and stripping agree on which characters are markup.
 */
#include "engine/ui/RichTextMarkup.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace engine {

namespace {

enum class TagKind { Bold, BoldEnd, Italic, ItalicEnd, Color, ColorEnd, Size, SizeEnd };

// color means something only for TagKind::Color and size only for TagKind::Size; the other kinds
// carry defaults. The size is already in units, since ParseSize has worked out percentages and
// steps.
struct Tag {
    TagKind kind;
    Color color;
    float size = 0;
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which
    // bytes of non-ASCII text can have where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Unquote(std::string_view v) {
    // Quotes come off only as a matching pair. The length check keeps a lone quote from counting
    // as both the opening and the closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<int> Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

std::optional<Color> ParseColor(std::string_view v) {
    const std::string name = Lower(v);
    struct Named {
        const char* name;
        Color color;
    };
    static const Named kNamed[] = {
        {"black", {0, 0, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"green", {0, 1, 0, 1}},
        {"orange", {1, 0.5f, 0, 1}},
        {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"red", {1, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
    };
    for (const Named& n : kNamed)
        if (name == n.name) return n.color;
    // Names are tried first, so a value that is neither a known name nor starts with # is refused,
    // which leaves the whole tag as plain text.
    if (v.empty() || v.front() != '#') return std::nullopt;
    const std::string_view digits = v.substr(1);
    std::vector<int> values;
    for (char c : digits) {
        const std::optional<int> h = Hex(c);
        if (!h) return std::nullopt;
        values.push_back(*h);
    }
    auto channel = [&](std::size_t i, bool shortForm) {
        // A short digit stands for itself doubled, hence 17 (16 + 1): in #F80 the 8 becomes 136,
        // the same as 88 in the long form. Long forms join two digits, so 80 gives 8 * 16 + 0 =
        // 128.
        const int value = shortForm ? values[i] * 17 : values[2 * i] * 16 + values[2 * i + 1];
        return static_cast<float>(value) / 255.0f;
    };
    // The digit count picks the form, and this switch is what keeps channel from reading past the
    // end of values. Forms with 3 or 6 digits get alpha 1.
    switch (values.size()) {
        case 3: return Color{channel(0, true), channel(1, true), channel(2, true), 1};
        case 4: return Color{channel(0, true), channel(1, true), channel(2, true), channel(3, true)};
        case 6: return Color{channel(0, false), channel(1, false), channel(2, false), 1};
        case 8: return Color{channel(0, false), channel(1, false), channel(2, false), channel(3, false)};
        default: return std::nullopt;
    }
}

std::optional<float> ParseNumber(std::string_view v) {
    float value = 0;
    const char* begin = v.data();
    const char* end = v.data() + v.size();
    if (begin != end && *begin == '+') ++begin;  // from_chars takes no plus sign
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole value must be used up, so "12px" is refused instead of being read as 12.
    if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
    return value;
}

// The size a <size=…> value gives, from the size in force.
std::optional<float> ParseSize(std::string_view v, float baseSize, float current) {
    // Besides avoiding front() and back() on an empty view, this makes "<size=>" plain text.
    // Whether a value is accepted depends on its text alone; the two sizes passed in affect just
    // the result.
    if (v.empty()) return std::nullopt;
    if (v.back() == '%') {
        const std::optional<float> percent = ParseNumber(v.substr(0, v.size() - 1));
        if (!percent || *percent < 0) return std::nullopt;
        // Percentages refer to the base size, not to an enclosing size tag: with base 36, 150%
        // gives 54 even inside <size=80>.
        return baseSize * *percent / 100.0f;
    }
    const std::optional<float> number = ParseNumber(v);
    if (!number) return std::nullopt;
    // A leading sign makes the number a step from the current size, stopped at zero: from 36, +4
    // gives 40 and -50 gives 0.
    if (v.front() == '+' || v.front() == '-') return std::max(0.0f, current + *number);
    if (*number < 0) return std::nullopt;
    return *number;
}

std::optional<Tag> ParseTag(std::string_view inner, float baseSize, float currentSize) {
    const std::string lower = Lower(inner);
    // Tags must match exactly apart from case. Spaces are not trimmed, so "< b >" is not a tag.
    if (lower == "b") return Tag{TagKind::Bold, {}, 0};
    if (lower == "/b") return Tag{TagKind::BoldEnd, {}, 0};
    if (lower == "i") return Tag{TagKind::Italic, {}, 0};
    if (lower == "/i") return Tag{TagKind::ItalicEnd, {}, 0};
    if (lower == "/color") return Tag{TagKind::ColorEnd, {}, 0};
    if (lower == "/size") return Tag{TagKind::SizeEnd, {}, 0};
    const std::size_t eq = inner.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string name = Lower(inner.substr(0, eq));
    const std::string_view value = Unquote(inner.substr(eq + 1));
    if (name == "color") {
        if (const std::optional<Color> c = ParseColor(value)) return Tag{TagKind::Color, *c, 0};
    } else if (name == "size") {
        if (const std::optional<float> s = ParseSize(value, baseSize, currentSize)) return Tag{TagKind::Size, {}, *s};
    }
    return std::nullopt;
}

// Walks the text, calling text(piece, style) for plain text between tags.
template <class OnText>
void Walk(std::string_view text, const RichTextStyle& base, OnText onText) {
    // Colours and sizes are stacks because closing a tag must bring back the enclosing value; bold
    // and italic need just a depth. The four are independent, so tags of different kinds may close
    // in any order.
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0, italic = 0;
    auto style = [&] {
        RichTextStyle s = base;
        if (!colors.empty()) s.color = colors.back();
        if (!sizes.empty()) s.size = sizes.back();
        // Base bold or italic stays on whatever the tags do, since a closing tag lowers only the
        // count.
        s.bold = base.bold || bold > 0;
        s.italic = base.italic || italic > 0;
        return s;
    };
    std::size_t i = 0;
    std::size_t plainStart = 0;
    auto flush = [&](std::size_t until) {
        if (until > plainStart) onText(text.substr(plainStart, until - plainStart), style());
    };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) break;  // no more tags can follow
        const std::size_t nextOpen = text.find('<', i + 1);
        if (nextOpen != std::string_view::npos && nextOpen < close) {  // "a < b <b>": the first < is text
            i = nextOpen;
            continue;
        }
        const std::optional<Tag> tag = ParseTag(text.substr(i + 1, close - i - 1), base.size, style().size);
        if (!tag) {
            // plainStart stays where it was, so the rejected tag goes out as part of the
            // surrounding plain text.
            i = close + 1;
            continue;
        }
        // The pending text must go out before the switch changes the state, as flush reads the
        // style at the moment it is called. In "a<b>c</b>", "a" leaves with bold 0 and "c" with
        // bold 1.
        flush(i);
        switch (tag->kind) {
            case TagKind::Bold: ++bold; break;
            case TagKind::BoldEnd: bold = std::max(0, bold - 1); break;
            case TagKind::Italic: ++italic; break;
            case TagKind::ItalicEnd: italic = std::max(0, italic - 1); break;
            case TagKind::Color: colors.push_back(tag->color); break;
            case TagKind::ColorEnd:
                if (!colors.empty()) colors.pop_back();
                break;
            case TagKind::Size: sizes.push_back(tag->size); break;
            case TagKind::SizeEnd:
                if (!sizes.empty()) sizes.pop_back();
                break;
        }
        i = close + 1;
        plainStart = i;
    }
    flush(text.size());
}

}  // namespace

std::vector<RichTextRun> RichTextMarkup::Parse(std::string_view text, const RichTextStyle& base) {
    std::vector<RichTextRun> runs;
    Walk(text, base, [&](std::string_view piece, const RichTextStyle& style) {
        // Pieces can share a style although tags stood between them: "a<b></b>b" arrives as "a"
        // and "b" in the base style and becomes one run, "ab".
        if (!runs.empty() && runs.back().style == style) runs.back().text += piece;
        else runs.push_back({std::string(piece), style});
    });
    return runs;
}

std::string RichTextMarkup::Strip(std::string_view text) {
    std::string out;
    // The default style does no harm here, because the base size never decides whether a tag is
    // accepted.
    Walk(text, RichTextStyle{}, [&](std::string_view piece, const RichTextStyle&) { out += piece; });
    return out;
}

std::string StripRichText(std::string_view text) { return RichTextMarkup::Strip(text); }

}  // namespace engine
