#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Culture-invariant number texts with the "en-US" conventions: "." as the decimal point,
// "," as the group separator (only where a format asks for groups), "-" for negatives,
// "NaN", "Infinity" and "-Infinity" for the non-finite doubles.
//
// Doubles are first reduced to 15 significant digits (floats to 7), correctly rounded from
// their exact binary value; every format then rounds those decimal digits half away from
// zero. So 0.1 + 0.2 prints as 0.3, 2.675 with "F2" as 2.68 and 0.125 with "F2" as 0.13.
// Only "G" above 15 (floats 7) digits and "E" above 14 (floats 6) decimals start from 17
// (floats 9) digits instead, enough to tell every value apart.
// A result that rounds to zero has no sign ("-0.001" with "F2" is "0.00", -0 is "0").
//
// Standard formats: a letter and an optional precision of up to two digits.
//   F  fixed point, default 2 decimals ("f0", "F2")
//   N  fixed point with "," groups of three, default 2 decimals
//   P  the value × 100 with groups and a "%" right after the number, default 2 decimals ("p0")
//   E  d.ddd…E+ddd, default 6 decimals; "e" writes a lower-case e
//   G  shortest of the given significant digits (default 15 for doubles, 7 for floats, all
//      digits for integers), scientific when the decimal exponent is below -4 or at least the
//      precision; "g" writes a lower-case e
//   R  floating point only: 15 digits (floats 7) when they read back to the same value,
//      otherwise 17 (floats 9)
//   D  integers only: at least the given number of digits ("D2": 5 gives "05")
//   X  integers only: hexadecimal of the two's complement, "x" in lower case
// Anything else that is not a letter with up to two digits is a custom format built from
// "0" (digit or zero), "#" (digit if significant), "." (decimal point), "," (groups, or a
// division by 1000 right before the point), "%" (× 100 and a "%"), "‰" (× 1000),
// "E+0"/"E-0"/"E0" exponents, "\" escapes, '…' or "…" literal text, and up to three
// sections "positive;negative;zero". Other characters are copied.
//
// `TryFormat` returns nothing for a format that does not apply (an unknown letter, "D" or
// "X" on a floating-point value, "R" on an integer; the currency format "C" is not
// supported). `Format` falls back to the general form (`ToString`) in those cases.

/// Integer types other than the three with their own overloads, bool and the character types.
template <class T>
concept OtherInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, int> &&
                       !std::same_as<T, std::int64_t> && !std::same_as<T, char> && !std::same_as<T, signed char> &&
                       !std::same_as<T, unsigned char> && !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> &&
                       !std::same_as<T, char16_t> && !std::same_as<T, char32_t> &&
                       (std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t));

/// General form with 15 significant digits: 0.3, 1234.5, 1E+16, 1.23456789012346E+20.
std::string ToString(double value);
/// General form with 7 significant digits: 0.1f gives 0.1, 16777216f gives 1.677722E+07.
std::string ToString(float value);
std::string ToString(std::int64_t value);
std::string ToString(int value);
template <OtherInteger T>
std::string ToString(T value) {
    return ToString(static_cast<std::int64_t>(value));
}

// Characters and bools would silently print as numbers (97, 1); a bool's text is in FormatArg.
std::string ToString(char) = delete;
std::string ToString(bool) = delete;
std::optional<std::string> TryFormat(char, std::string_view) = delete;
std::optional<std::string> TryFormat(bool, std::string_view) = delete;
std::string Format(char, std::string_view) = delete;
std::string Format(bool, std::string_view) = delete;

std::optional<std::string> TryFormat(double value, std::string_view format);
std::optional<std::string> TryFormat(float value, std::string_view format);
std::optional<std::string> TryFormat(std::int64_t value, std::string_view format);
/// As the 64-bit form, except that "X" writes the 32-bit two's complement.
std::optional<std::string> TryFormat(int value, std::string_view format);
template <OtherInteger T>
std::optional<std::string> TryFormat(T value, std::string_view format) {
    if constexpr (std::is_signed_v<T> && sizeof(T) <= sizeof(int)) {
        return TryFormat(static_cast<int>(value), format);
    } else {
        return TryFormat(static_cast<std::int64_t>(value), format);
    }
}

std::string Format(double value, std::string_view format);
std::string Format(float value, std::string_view format);
std::string Format(std::int64_t value, std::string_view format);
std::string Format(int value, std::string_view format);
template <OtherInteger T>
std::string Format(T value, std::string_view format) {
    if (auto text = TryFormat(value, format)) {
        return *std::move(text);
    }
    return ToString(value);
}

}  // namespace engine
