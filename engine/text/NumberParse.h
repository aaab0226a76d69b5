#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Culture-invariant parsing of the texts that ToString writes (saved values, table cells).
// Every parser allows white space (space, tab, line breaks) around the text and answers
// nothing for anything else that is not exactly one number: empty or blank text, group
// separators ("1,5"), trailing characters ("12abc"), a value out of the type's range.

/// Optional sign and decimal digits: "42", " -7 ", "+3".
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<std::int32_t> TryParseInt32(std::string_view text);

/// Optional sign, digits with an optional "." (".5" and "5." included) and an optional
/// exponent ("1E+16", "2.5e-3"); also "NaN", "Infinity" and "-Infinity" in any letter case.
/// The nearest double is returned; a magnitude too small for the type gives a signed zero,
/// one too large gives nothing, except that "1.79769313486232E+308" (the largest double as
/// ToString writes it, just above the largest double) reads as the largest double.
std::optional<double> TryParseDouble(std::string_view text);
/// As TryParseDouble, rounded once, straight to the nearest float.
std::optional<float> TryParseFloat(std::string_view text);

/// "True" or "False" in any letter case, as bool.ToString writes them.
std::optional<bool> TryParseBool(std::string_view text);

}  // namespace engine
