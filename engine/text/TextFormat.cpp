/*
 * Fills a composite format in one left-to-right scan. Literal text is copied to the output, and
 * each single opening brace starts an item whose index, optional alignment and optional format are
 * read in that order. The chosen argument then renders itself through ToText, which picks the
 * TryFormat overload for its kind, and the result is padded to the item's width. The first error
 * ends the scan and drops the output built so far, so no half-filled text reaches the caller.
 */
#include "engine/text/TextFormat.h"

#include <fmt/format.h>

namespace engine {

namespace {

// The digit loops stop once their value reaches this bound, which keeps the int from overflowing:
// the most they can build is 999,999 * 10 + 9 = 9,999,999. Digits left over are not skipped, so
// the item then fails as not closed.
constexpr int kMaxIndexOrWidth = 1'000'000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Code points in UTF-8 text: every byte that does not continue a sequence.
std::size_t CharacterCount(std::string_view text) {
    // Continuation bytes have the form 10xxxxxx, so masking the top two bits tells them apart: "é"
    // is C3 A9 and counts once. A combining mark is a code point of its own and counts separately.
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

// `error` must not be empty, because FormatResult::Ok() tells failure from success by that alone.
FormatResult Failure(std::string_view composite, std::string error) {
    return FormatResult{std::string(composite), std::move(error)};
}

}  // namespace

std::optional<std::string> FormatArg::ToText(std::string_view format) const {
    switch (kind_) {
        case Kind::String: return text_;
        // The cast loses nothing: the constructors choose Int32 only for int and for signed types
        // no wider than int.
        case Kind::Int32: return TryFormat(static_cast<int>(integer_), format);
        case Kind::Int64: return TryFormat(integer_, format);
        case Kind::Double: return TryFormat(double_, format);
        case Kind::Float: return TryFormat(float_, format);
        case Kind::Bool: return std::string(bool_ ? "True" : "False");
    }
    return std::nullopt;
}

FormatResult FormatString(std::string_view composite, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(composite.size() + 16);
    const std::size_t length = composite.size();
    std::size_t pos = 0;
    // Each pass copies literal text and then handles one item. The inner loop leaves `pos` either
    // on an opening brace or at the end of the composite, which is the only way out with success.
    while (true) {
        // Literal text up to the next format item.
        while (pos < length) {
            const char ch = composite[pos];
            if (ch == '}') {
                if (pos + 1 < length && composite[pos + 1] == '}') {
                    out += '}';
                    pos += 2;
                    continue;
                }
                // Positions in the messages are zero-based byte offsets, so they run ahead of the
                // character count after non-ASCII text.
                return Failure(composite, fmt::format("unmatched '}}' at position {}", pos));
            }
            if (ch == '{') {
                if (pos + 1 < length && composite[pos + 1] == '{') {
                    out += '{';
                    pos += 2;
                    continue;
                }
                break;
            }
            out += ch;
            ++pos;
        }
        if (pos == length) {
            break;
        }

        // Keeps the offset of the opening brace for the messages while `pos` moves on to the
        // index.
        const std::size_t itemStart = pos++;
        if (pos == length || !IsDigit(composite[pos])) {
            return Failure(composite, fmt::format("format item at position {} has no argument index", itemStart));
        }
        int index = 0;
        // The first digit has been checked above, so the body can run before the test. Spaces may
        // follow the index but not precede it: "{0 ,5}" is accepted, "{ 0}" is not.
        do {
            index = index * 10 + (composite[pos++] - '0');
        } while (pos < length && IsDigit(composite[pos]) && index < kMaxIndexOrWidth);
        while (pos < length && composite[pos] == ' ') {
            ++pos;
        }

        bool leftAlign = false;
        int width = 0;
        if (pos < length && composite[pos] == ',') {
            ++pos;
            while (pos < length && composite[pos] == ' ') {
                ++pos;
            }
            // The minus sign must touch the digits: "{0,-5}" is accepted, "{0,- 5}" is not.
            if (pos < length && composite[pos] == '-') {
                leftAlign = true;
                ++pos;
            }
            if (pos == length || !IsDigit(composite[pos])) {
                return Failure(composite, fmt::format("format item at position {} has no alignment width", itemStart));
            }
            do {
                width = width * 10 + (composite[pos++] - '0');
            } while (pos < length && IsDigit(composite[pos]) && width < kMaxIndexOrWidth);
            while (pos < length && composite[pos] == ' ') {
                ++pos;
            }
        }

        // Stays empty for both "{0}" and "{0:}", which therefore give the same text.
        std::string itemFormat;
        if (pos < length && composite[pos] == ':') {
            ++pos;
            while (true) {
                if (pos == length) {
                    return Failure(composite, fmt::format("format item at position {} is not closed", itemStart));
                }
                const char ch = composite[pos++];
                if (ch == '{') {
                    if (pos < length && composite[pos] == '{') {
                        ++pos;
                    } else {
                        return Failure(composite, fmt::format("unescaped '{{' in the format of the item at position {}",
                                                              itemStart));
                    }
                } else if (ch == '}') {
                    // Doubled braces are paired from the left, so "{0:f1}}}" has the format "f1}"
                    // and is closed by the third brace, while "{0:f1}}" is never closed.
                    if (pos < length && composite[pos] == '}') {
                        ++pos;
                    } else {
                        // Steps back onto the closing brace, so the check below serves items with
                        // and without a format alike.
                        --pos;
                        break;
                    }
                }
                itemFormat += ch;
            }
        }
        if (pos == length || composite[pos] != '}') {
            return Failure(composite, fmt::format("format item at position {} is not closed", itemStart));
        }
        ++pos;

        // Checked only after the whole item has been read, so a malformed item is reported as such
        // even when its argument is absent too.
        if (static_cast<std::size_t>(index) >= args.size()) {
            return Failure(composite,
                           fmt::format("format item at position {} refers to argument {} but {} {} given", itemStart,
                                       index, args.size(), args.size() == 1 ? "argument was" : "arguments were"));
        }
        std::optional<std::string> text = args[static_cast<std::size_t>(index)].ToText(itemFormat);
        // Only a missing value is an error; an empty string is valid text and is padded like any
        // other.
        if (!text) {
            return Failure(composite, fmt::format("format \"{}\" at position {} does not apply to argument {}",
                                                  itemFormat, itemStart, index));
        }
        const std::size_t characters = CharacterCount(*text);
        // The comparison comes first because the subtraction is unsigned and would wrap when the
        // text is longer than the width. Width 5 with "42" gives 3 spaces; seven characters give
        // none, and the text is not cut.
        const std::size_t padding =
            static_cast<std::size_t>(width) > characters ? static_cast<std::size_t>(width) - characters : 0;
        if (!leftAlign) {
            out.append(padding, ' ');
        }
        out += *text;
        if (leftAlign) {
            out.append(padding, ' ');
        }
    }
    return FormatResult{std::move(out), {}};
}

}  // namespace engine
