#include "engine/json/JsonReader.h"

#include <memory>
#include <sstream>

namespace engine {

namespace {

/// The length of the UTF-8 sequence at `at`, or 0 when it is not valid UTF-8.
std::size_t Utf8Length(std::string_view s, std::size_t at) {
    const auto c = static_cast<unsigned char>(s[at]);
    if (c < 0x80) return 1;
    std::size_t extra;
    char32_t cp;
    if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (at + extra >= s.size()) return 0;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto cc = static_cast<unsigned char>(s[at + k]);
        if ((cc & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return extra + 1;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

/// An ASCII byte of a string that neither ends it, escapes, nor starts a line.
bool IsPlainStringByte(char c, char quote) {
    return static_cast<unsigned char>(c) < 0x80 && c != quote && c != '\\' && c != '\n';
}

/// An ASCII byte between tokens that opens no string, comment or nesting and ends no
/// nesting or line.
bool IsPlainValueByte(char c, bool lenient) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
    switch (c) {
        case '"':
        case '/':
        case '[':
        case '{':
        case ']':
        case '}':
        case '\n': return false;
        case '\'':
        case '#': return !lenient;
        default: return true;
    }
}

std::string Place(int line, int column) {
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

/// What the scan before parsing found: the first broken rule, if any, and the text to
/// parse (the input itself, or a copy with a byte-order mark and "#" remarks blanked,
/// so offsets, lines and columns stay those of the file).
struct Scan {
    std::string place;
    std::string message;
    std::string blanked;
    bool useBlanked = false;
};

/// One pass over the text that checks what the JSON library cannot be trusted with:
/// the encoding, the nesting depth (its own limit throws) and emptiness.
Scan Prescan(std::string_view text, JsonReader::Mode mode) {
    Scan scan;
    const bool lenient = mode == JsonReader::Mode::Lenient;
    auto blank = [&](std::size_t at) {
        if (!scan.useBlanked) {
            scan.blanked.assign(text);
            scan.useBlanked = true;
        }
        scan.blanked[at] = ' ';
    };
    std::size_t i = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        for (; i < 3; ++i) blank(i);
    }
    enum class In { Value, String, LineComment, BlockComment } in = In::Value;
    char quote = 0;
    bool escaped = false, blankingRemark = false, content = false;
    int depth = 0, line = 1, column = 1;
    while (i < text.size()) {
        // Runs of plain ASCII inside a string or between tokens change nothing but the
        // column (and, between tokens, whether there is content): they are taken at once.
        if (in == In::String && !escaped) {
            std::size_t end = i;
            while (end < text.size() && IsPlainStringByte(text[end], quote)) ++end;
            column += static_cast<int>(end - i);
            i = end;
            if (i == text.size()) break;
        } else if (in == In::Value) {
            std::size_t end = i;
            while (end < text.size() && IsPlainValueByte(text[end], lenient)) {
                if (!IsBlank(text[end])) content = true;
                ++end;
            }
            column += static_cast<int>(end - i);
            i = end;
            if (i == text.size()) break;
        }
        const char c = text[i];
        const std::size_t length = Utf8Length(text, i);
        if (length == 0) {
            scan.place = Place(line, column);
            scan.message = "not valid UTF-8";
            return scan;
        }
        const In before = in;
        switch (in) {
            case In::Value:
                if (c == '"' || (lenient && c == '\'')) {
                    in = In::String;
                    quote = c;
                    escaped = false;
                } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
                    in = In::LineComment;
                    blankingRemark = false;
                } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
                    in = In::BlockComment;
                    ++i;
                    ++column;
                } else if (lenient && c == '#') {
                    in = In::LineComment;
                    blankingRemark = true;
                } else if (c == '[' || c == '{') {
                    if (++depth > JsonReader::kMaxDepth) {
                        scan.place = Place(line, column);
                        scan.message =
                            "objects and arrays nest deeper than " + std::to_string(JsonReader::kMaxDepth) + " levels";
                        return scan;
                    }
                } else if (c == ']' || c == '}') {
                    if (depth > 0) --depth;
                }
                break;
            case In::String:
                if (escaped) escaped = false;
                else if (c == '\\') escaped = true;
                else if (c == quote) in = In::Value;
                break;
            case In::LineComment:
                if (c == '\n') in = In::Value;
                break;
            case In::BlockComment:
                if (c == '*' && i + 1 < text.size() && text[i + 1] == '/') {
                    in = In::Value;
                    ++i;
                    ++column;
                }
                break;
        }
        if (before == In::Value && (in == In::Value || in == In::String) && c != ' ' && c != '\t' && c != '\r' &&
            c != '\n')
            content = true;
        if (in == In::LineComment && blankingRemark)
            for (std::size_t k = 0; k < length; ++k) blank(i + k);
        // Columns count bytes, as the library's own messages do.
        if (c == '\n') {
            ++line;
            column = 1;
        } else {
            column += static_cast<int>(length);
        }
        i += length;
    }
    if (!content) {
        scan.place = Place(line, column);
        scan.message = "the file is empty";
    }
    return scan;
}

/// The first error of the library's "* Line 3, Column 5\n  Missing ','...\n" as a
/// place and a message.
void FirstError(const std::string& errors, std::string& place, std::string& message) {
    std::istringstream lines(errors);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t start = line.find_first_not_of(" *");
        if (start == std::string::npos) continue;
        line = line.substr(start);
        if (place.empty() && line.rfind("Line ", 0) == 0) {
            place = "l" + line.substr(1);
            const std::size_t comma = place.find(", Column");
            if (comma != std::string::npos) place.replace(comma, 8, ", column");
            continue;
        }
        message = line;
        return;
    }
}

}  // namespace

std::optional<Json::Value> JsonReader::Read(std::string_view text, const std::string& file,
                                            std::vector<Problem>& problems, Mode mode) {
    Scan scan = Prescan(text, mode);
    if (!scan.message.empty()) {
        problems.push_back({file, scan.place, {}, scan.message});
        return std::nullopt;
    }
    const std::string_view source = scan.useBlanked ? std::string_view(scan.blanked) : text;

    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["allowComments"] = true;
    builder["allowTrailingCommas"] = false;
    builder["strictRoot"] = false;
    builder["allowDroppedNullPlaceholders"] = false;
    builder["allowNumericKeys"] = false;
    builder["allowSingleQuotes"] = mode == Mode::Lenient;
    // Above the scan's limit, so the library never reaches its own (which throws).
    builder["stackLimit"] = kMaxDepth + 8;
    builder["failIfExtra"] = true;
    builder["rejectDupKeys"] = true;
    builder["allowSpecialFloats"] = false;
    builder["skipBom"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    try {
        if (reader->parse(source.data(), source.data() + source.size(), &root, &errors)) return root;
    } catch (const std::exception& e) {
        problems.push_back({file, {}, {}, std::string("not valid JSON: ") + e.what()});
        return std::nullopt;
    }
    std::string place, message;
    FirstError(errors, place, message);
    problems.push_back({file, place, {}, "not valid JSON: " + (message.empty() ? errors : message)});
    return std::nullopt;
}

bool JsonReader::IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8Length(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

}  // namespace engine
