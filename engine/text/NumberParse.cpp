#include "engine/text/NumberParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>

namespace engine {

namespace {

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
    text = Trim(text);
    // from_chars takes a '-' but no '+'; a second sign must still fail.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    Integer value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

/// A decimal number checked by hand, so that from_chars never sees what it would accept
/// beyond the invariant grammar (hexadecimal, "inf", "nan").
struct CheckedDecimal {
    bool valid = false;
    bool negative = false;
    std::string_view unsignedText;  // the text after any sign
    /// Decimal exponent of the first non-zero digit, to tell overflow from underflow.
    long long magnitude = 0;
};

CheckedDecimal CheckDecimal(std::string_view text) {
    CheckedDecimal checked;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        checked.negative = text[i] == '-';
        ++i;
    }
    checked.unsignedText = text.substr(i);
    long long integerDigits = 0;  // significant digits before the point
    long long leadingZeros = 0;   // zeros after the point before the first non-zero digit
    bool seenNonZero = false;
    int mantissaDigits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++mantissaDigits) {
        if (text[i] != '0' || seenNonZero) {
            seenNonZero = true;
            ++integerDigits;
        }
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]); ++i, ++mantissaDigits) {
            if (!seenNonZero) {
                if (text[i] == '0') {
                    ++leadingZeros;
                } else {
                    seenNonZero = true;
                }
            }
        }
    }
    if (mantissaDigits == 0) {
        return checked;
    }
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        if (i == text.size() || !IsDigit(text[i])) {
            return checked;
        }
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            if (exponent < 1'000'000'000) {  // far beyond any double; stop before overflow
                exponent = exponent * 10 + (text[i] - '0');
            }
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    if (i != text.size()) {
        return checked;
    }
    checked.valid = true;
    checked.magnitude = integerDigits > 0 ? integerDigits - 1 + exponent : -leadingZeros - 1 + exponent;
    return checked;
}

/// The largest magnitude ToString writes for the type. For double that is the maximum
/// rounded up to 15 digits, 1.79769313486232E+308, which lies beyond the maximum itself.
template <class Floating>
constexpr long double LargestWritten() {
    if constexpr (std::is_same_v<Floating, double>) {
        return 1.79769313486232e308L;
    } else {
        return std::numeric_limits<Floating>::max();
    }
}

template <class Floating>
std::optional<Floating> ParseFloating(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "NaN")) {
        return std::numeric_limits<Floating>::quiet_NaN();
    }
    if (EqualsIgnoreCase(text, "Infinity") || EqualsIgnoreCase(text, "+Infinity")) {
        return std::numeric_limits<Floating>::infinity();
    }
    if (EqualsIgnoreCase(text, "-Infinity")) {
        return -std::numeric_limits<Floating>::infinity();
    }
    const CheckedDecimal checked = CheckDecimal(text);
    if (!checked.valid) {
        return std::nullopt;
    }
    const std::string_view digits = checked.unsignedText;
    Floating value{};
    const auto result =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
    if (result.ptr != digits.data() + digits.size()) {
        return std::nullopt;
    }
    if (result.ec == std::errc::result_out_of_range) {
        if (checked.magnitude < 0) {
            value = 0;
        } else {
            // The general form of the maximum must read back, not overflow.
            // A text beyond even the wide type ("1e5000") leaves `wide` unset: too large too.
            long double wide = 0;
            const auto wideResult =
                std::from_chars(digits.data(), digits.data() + digits.size(), wide, std::chars_format::general);
            if (wideResult.ec != std::errc() || !(wide <= LargestWritten<Floating>())) {
                return std::nullopt;  // too large for the type
            }
            value = std::numeric_limits<Floating>::max();
        }
    } else if (result.ec != std::errc()) {
        return std::nullopt;
    }
    return checked.negative ? -value : value;
}

}  // namespace

std::optional<std::int64_t> TryParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }

std::optional<std::int32_t> TryParseInt32(std::string_view text) { return ParseInteger<std::int32_t>(text); }

std::optional<double> TryParseDouble(std::string_view text) { return ParseFloating<double>(text); }

std::optional<float> TryParseFloat(std::string_view text) { return ParseFloating<float>(text); }

std::optional<bool> TryParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "True")) {
        return true;
    }
    if (EqualsIgnoreCase(text, "False")) {
        return false;
    }
    return std::nullopt;
}

}  // namespace engine
