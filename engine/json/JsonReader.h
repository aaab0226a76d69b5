#pragma once

// The JSON library is the document model of the engine and of the layers that read
// data; include this from .cpp files and private helper headers, not public headers.

#include <json/json.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Problem.h"

namespace engine {

/// The one reader of JSON data: templates, animations, materials, configuration
/// tables, the localisation settings and the language sheet source all go through it,
/// so every file follows the same rules:
///
/// - a document is one JSON value of any type (each loader checks the root it needs);
/// - comments are allowed, "// to the end of the line" and "/* ... */": templates and
///   animations carry notes for whoever edits them;
/// - a key given twice in one object is an error (the second would silently win);
/// - anything but whitespace and comments after the value is an error;
/// - objects and arrays nest at most `kMaxDepth` levels; a deeper file is an error at
///   the place it goes too deep. The depth is checked before the document is built, so
///   no file, however deep, can exhaust the stack;
/// - the text must be UTF-8 (a leading byte-order mark is skipped);
/// - an empty file, or one of only whitespace and comments, is an error.
///
/// `Mode::Lenient` is for the remote configuration, which is written by hand on a
/// server: it also allows 'single-quoted' strings and "#" remarks to the end of the
/// line. Everything else is as above.
///
/// A file that breaks a rule gives one problem naming the file and the line and column
/// (counted in bytes from 1):
/// {"Config/Sound.json", "line 3, column 5", "", "not valid JSON: Missing ',' or '}' in
/// object declaration"}.
class JsonReader {
public:
    enum class Mode { Strict, Lenient };

    /// Deep enough for any template tree (a node level is two JSON levels).
    static constexpr int kMaxDepth = 200;

    /// The document in `text`, read from `file`; nothing when it breaks a rule, with
    /// the problem appended to `problems`.
    static std::optional<Json::Value> Read(std::string_view text, const std::string& file,
                                           std::vector<Problem>& problems, Mode mode = Mode::Strict);

    /// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or values
    /// past U+10FFFF).
    static bool IsValidUtf8(std::string_view text);
};

}  // namespace engine
