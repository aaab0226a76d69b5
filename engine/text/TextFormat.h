#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/text/NumberFormat.h"

namespace engine {

/// One value for a composite format: text, a 32- or 64-bit integer, a double, a float or a
/// bool, formatted the way the value's own type formats itself.
class FormatArg {
public:
    enum class Kind { String, Int32, Int64, Double, Float, Bool };

    FormatArg(std::string_view text) : kind_(Kind::String), text_(text) {}
    FormatArg(const char* text) : kind_(Kind::String), text_(text != nullptr ? text : "") {}
    FormatArg(const std::string& text) : kind_(Kind::String), text_(text) {}
    FormatArg(std::string&& text) : kind_(Kind::String), text_(std::move(text)) {}
    FormatArg(int value) : kind_(Kind::Int32), integer_(value) {}
    FormatArg(std::int64_t value) : kind_(Kind::Int64), integer_(value) {}
    FormatArg(double value) : kind_(Kind::Double), double_(value) {}
    FormatArg(float value) : kind_(Kind::Float), float_(value) {}
    FormatArg(bool value) : kind_(Kind::Bool), bool_(value) {}
    // A character would silently become its code as a number.
    FormatArg(char) = delete;
    template <OtherInteger T>
    FormatArg(T value)
        : kind_(std::is_signed_v<T> && sizeof(T) <= sizeof(int) ? Kind::Int32 : Kind::Int64),
          integer_(static_cast<std::int64_t>(value)) {}

    Kind GetKind() const { return kind_; }

    /// The value written by `format` (empty: the general form). Text and bools ignore the
    /// format ("True"/"False"); nothing when the format does not apply to a number.
    std::optional<std::string> ToText(std::string_view format) const;

private:
    Kind kind_;
    std::string text_;
    std::int64_t integer_ = 0;
    double double_ = 0.0;
    float float_ = 0.0f;
    bool bool_ = false;
};

/// The outcome of a composite format. It never throws: on a bad composite `text` holds the
/// composite itself, unchanged, so a caller can log `error` and still show something.
struct FormatResult {
    std::string text;
    std::string error;  // empty on success

    bool Ok() const { return error.empty(); }
};

/// Fills a composite format such as "{0}", "+{0}", "{1:f2}", "{0:00}:{1:00}", "{0:p0}",
/// "{0,5}" (right-aligned in 5 characters), "{0,-5}" (left-aligned), "{0,6:f1}";
/// "{{" and "}}" stand for single braces, also inside an item's format. Widths count
/// characters, not UTF-8 bytes.
/// Errors: a "{" without an index or without its "}", a lone "}", an index without an
/// argument, a numeric format that does not apply to its argument.
FormatResult FormatString(std::string_view composite, const std::vector<FormatArg>& args);

template <class... Args>
FormatResult FormatString(std::string_view composite, const Args&... args) {
    return FormatString(composite, std::vector<FormatArg>{FormatArg(args)...});
}

}  // namespace engine
