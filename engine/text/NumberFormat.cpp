/*
 * Turns numbers into text by a format string. ParseStandard first tells a letter with digits from
 * a custom format, which goes to FormatCustom. For most standard formats a finite value becomes a
 * DecimalNumber, FormatStandard rounds its own copy and writes the sign, and the Append functions
 * lay out digits that are already rounded. "D" and "X" skip that form and work on the integer
 * itself. An empty optional means the letter does not apply to the type, and `Format` then falls
 * back to ToString.
 */
#include "engine/text/NumberFormat.h"

#include <charconv>
#include <cmath>

#include "engine/text/CustomNumberFormat.h"
#include "engine/text/DecimalNumber.h"

namespace engine {

namespace {

constexpr int kDoublePrecision = 15;
constexpr int kDoubleRoundTripPrecision = 17;
constexpr int kFloatPrecision = 7;
constexpr int kFloatRoundTripPrecision = 9;
// The digit counts of the largest 32-bit and 64-bit values, so "G" without a precision neither
// rounds an integer nor switches it to an exponent.
constexpr int kInt32Precision = 10;
constexpr int kInt64Precision = 19;
constexpr int kDefaultFixedDecimals = 2;
constexpr int kDefaultExponentDecimals = 6;
constexpr int kGroupSize = 3;

/// A standard format: a letter with an optional precision of at most two digits.
struct StandardFormat {
    char letter = 'G';
    int digits = -1;  // -1 when none was given
};

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

/// Nothing when `format` is a custom format.
std::optional<StandardFormat> ParseStandard(std::string_view format) {
    // An empty format acts as "G" without a precision.
    if (format.empty()) {
        return StandardFormat{};
    }
    if (!IsAsciiLetter(format[0])) {
        return std::nullopt;
    }
    StandardFormat result{format[0], -1};
    std::size_t i = 1;
    if (i < format.size() && IsAsciiDigit(format[i])) {
        result.digits = format[i++] - '0';
        while (i < format.size() && IsAsciiDigit(format[i])) {
            result.digits = result.digits * 10 + (format[i++] - '0');
            // Stops once the precision has two digits, which also keeps it from overflowing.
            // "F100" therefore has a character left over and counts as custom, while the leading
            // zeros of "F005" do no harm and give 5.
            if (result.digits >= 10) {
                break;
            }
        }
    }
    if (i != format.size()) {
        return std::nullopt;
    }
    return result;
}

// `cur` is the index of the next unused digit; the caller goes on from it for the decimals. A
// number below 1 writes "0" and uses no digit.
void AppendIntegerPart(std::string& out, const DecimalNumber& number, int& cur, bool groups) {
    if (number.scale <= 0) {
        out += '0';
        return;
    }
    for (int i = 0; i < number.scale; ++i) {
        // `scale - i` is the number of integer digits still to write, so 1234567 (scale 7) gets
        // its commas at i = 1 and i = 4.
        if (groups && i > 0 && (number.scale - i) % kGroupSize == 0) {
            out += ',';
        }
        // Trailing zeros are not stored, so 1200 runs out of digits after "12" and is filled up
        // here.
        out += cur < number.count ? number.digits[cur++] : '0';
    }
}

// Expects a number already rounded to `decimals`; further digits would simply be cut off.
void AppendFixed(std::string& out, const DecimalNumber& number, int decimals, bool groups) {
    int cur = 0;
    AppendIntegerPart(out, number, cur, groups);
    if (decimals <= 0) {
        return;
    }
    out += '.';
    // A negative scale means zeros between the point and the first digit: 0.05 is the digit 5 with
    // scale -1, so one zero comes first.
    if (number.scale < 0) {
        const int zeros = std::min(-number.scale, decimals);
        out.append(static_cast<std::size_t>(zeros), '0');
        decimals -= zeros;
    }
    for (; decimals > 0; --decimals) {
        out += cur < number.count ? number.digits[cur++] : '0';
    }
}

// `digits` includes the one before the point, so "E2" arrives as 3 and writes 1234.5 as 1.23E+003.
// With 1 there is no point at all.
void AppendScientific(std::string& out, const DecimalNumber& number, int digits, char expChar) {
    int cur = 0;
    out += cur < number.count ? number.digits[cur++] : '0';
    if (digits != 1) {
        out += '.';
    }
    while (--digits > 0) {
        out += cur < number.count ? number.digits[cur++] : '0';
    }
    // One digit stands before the point, hence `scale - 1`. Zero has scale 0 and would otherwise
    // get the exponent -1.
    AppendExponent(out, number.IsZero() ? 0 : number.scale - 1, expChar, 3, true);
}

void AppendGeneral(std::string& out, const DecimalNumber& number, int maxDigits, char expChar) {
    int digPos = number.scale;
    bool scientific = false;
    // 0.0001 has scale -3 and stays as it is; 0.00001 has scale -4 and becomes 1E-05. At the upper
    // end 1E+15 has scale 16, one more than the 15 digits of a double.
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    int cur = 0;
    if (digPos > 0) {
        do {
            out += cur < number.count ? number.digits[cur++] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    // After the loop above `digPos` is 0, so a point is written only if digits remain. A negative
    // `digPos` comes from a small number and stands for the zeros after the point.
    if (cur < number.count || digPos < 0) {
        out += '.';
        for (; digPos < 0; ++digPos) {
            out += '0';
        }
        while (cur < number.count) {
            out += number.digits[cur++];
        }
    }
    if (scientific) {
        AppendExponent(out, number.scale - 1, expChar, 2, true);
    }
}

/// The standard formats shared by every numeric type; nothing for a letter without one.
std::optional<std::string> FormatStandard(DecimalNumber number, StandardFormat format) {
    std::string out;
    int digits = format.digits;
    switch (format.letter) {
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            if (digits < 0) {
                digits = kDefaultFixedDecimals;
            }
            // Rounding must come before the sign test, here and in the other cases, because it can
            // turn the number into an unsigned zero. 1234.567 with "N1" keeps 4 + 1 digits and
            // gives 1,234.6.
            number.Round(number.scale + digits);
            if (number.negative) {
                out += '-';
            }
            AppendFixed(out, number, digits, Upper(format.letter) == 'N');
            return out;
        }
        case 'E':
        case 'e': {
            if (digits < 0) {
                digits = kDefaultExponentDecimals;
            }
            // From decimals to significant digits: the digit before the point counts too.
            ++digits;
            number.Round(digits);
            if (number.negative) {
                out += '-';
            }
            AppendScientific(out, number, digits, format.letter);
            return out;
        }
        case 'G':
        case 'g': {
            // "G0" means the same as "G": the precision stored when the value was converted.
            if (digits < 1) {
                digits = number.precision;
            }
            number.Round(digits);
            if (number.negative) {
                out += '-';
            }
            AppendGeneral(out, number, digits, format.letter == 'G' ? 'E' : 'e');
            return out;
        }
        case 'P':
        case 'p': {
            if (digits < 0) {
                digits = kDefaultFixedDecimals;
            }
            // Moving the scale multiplies by 100 without touching a digit: 0.125 goes from scale 0
            // to 2 and "P1" writes 12.5%. Zero is left alone because it must keep scale 0.
            if (!number.IsZero()) {
                number.scale += 2;
            }
            number.Round(number.scale + digits);
            if (number.negative) {
                out += '-';
            }
            AppendFixed(out, number, digits, true);
            out += '%';
            return out;
        }
        default: return std::nullopt;
    }
}

std::optional<std::string> FormatFloating(double value, std::string_view format, bool isFloat) {
    const int precision = isFloat ? kFloatPrecision : kDoublePrecision;
    const int roundTripPrecision = isFloat ? kFloatRoundTripPrecision : kDoubleRoundTripPrecision;
    const std::optional<StandardFormat> standard = ParseStandard(format);
    // Non-finite values have no digits to convert, so they are answered before any conversion and
    // whatever the format, even for a letter that would otherwise give nothing.
    if (std::isnan(value)) {
        return std::string("NaN");
    }
    if (std::isinf(value)) {
        return std::string(value > 0 ? "Infinity" : "-Infinity");
    }
    if (!standard) {
        return FormatCustom(DecimalNumber::FromDouble(value, precision), format);
    }
    switch (Upper(standard->letter)) {
        case 'R': {
            const DecimalNumber shortForm = DecimalNumber::FromDouble(value, precision);
            const double back = shortForm.ToDouble();
            // A float is compared as a float: 0.1f widened to double differs from the double 0.1
            // that the short form reads back as, yet both are the same float.
            const bool same = isFloat ? static_cast<float>(back) == static_cast<float>(value) : back == value;
            const DecimalNumber number = same ? shortForm : DecimalNumber::FromDouble(value, roundTripPrecision);
            // Passing the number's own precision keeps all its digits. 0.1 + 0.2 fails the
            // 15-digit test and is written as 0.30000000000000004.
            return FormatStandard(number, {'G', number.precision});
        }
        // "E14" shows 15 significant digits, which a double's default precision still covers;
        // "E15" is the first to need more.
        case 'E': {
            // More digits than the type's default asked for: convert with all the type has.
            const int digits = standard->digits > precision - 1 ? roundTripPrecision : precision;
            return FormatStandard(DecimalNumber::FromDouble(value, digits), *standard);
        }
        case 'G': {
            const int digits = standard->digits > precision ? roundTripPrecision : precision;
            return FormatStandard(DecimalNumber::FromDouble(value, digits), *standard);
        }
        // These stay at the default precision however many decimals are asked for; the rest are
        // zeros, so 1.0 / 3 with "F20" ends in five of them.
        case 'F':
        case 'N':
        case 'P': return FormatStandard(DecimalNumber::FromDouble(value, precision), *standard);
        default: return std::nullopt;
    }
}

std::string ToHex(std::uint64_t value, int minDigits, bool upper) {
    const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    char buffer[16];
    int length = 0;
    // Collects the lowest hex digit first, at most 16 for 64 bits, and the last loop reverses
    // them. Running at least once gives zero its "0".
    do {
        buffer[length++] = alphabet[value & 0xF];
        value >>= 4;
    } while (value != 0);
    std::string out;
    if (minDigits > length) {
        out.append(static_cast<std::size_t>(minDigits - length), '0');
    }
    while (length > 0) {
        out += buffer[--length];
    }
    return out;
}

std::optional<std::string> FormatInteger(std::int64_t value, std::string_view format, bool is32) {
    const std::optional<StandardFormat> standard = ParseStandard(format);
    const int precision = is32 ? kInt32Precision : kInt64Precision;
    if (!standard) {
        return FormatCustom(DecimalNumber::FromInteger(value, precision), format);
    }
    switch (Upper(standard->letter)) {
        case 'D': {
            std::string out;
            if (value < 0) {
                out += '-';
            }
            const std::uint64_t magnitude = value < 0 ? ~static_cast<std::uint64_t>(value) + 1
                                                      : static_cast<std::uint64_t>(value);
            char buffer[24];
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
            const int length = static_cast<int>(end - buffer);
            // The sign does not count towards the width: -5 with "D3" is -005. Without a precision
            // `digits` is -1 and nothing is padded.
            if (standard->digits > length) {
                out.append(static_cast<std::size_t>(standard->digits - length), '0');
            }
            out.append(buffer, end);
            return out;
        }
        case 'X': {
            // Narrowing to 32 bits first drops the extended sign, so the int -1 is FFFFFFFF and
            // not sixteen digits.
            const std::uint64_t bits = is32 ? static_cast<std::uint32_t>(static_cast<std::int32_t>(value))
                                            : static_cast<std::uint64_t>(value);
            return ToHex(bits, standard->digits, standard->letter == 'X');
        }
        case 'F':
        case 'N':
        case 'P':
        case 'E':
        case 'G': return FormatStandard(DecimalNumber::FromInteger(value, precision), *standard);
        default: return std::nullopt;
    }
}

}  // namespace

// Gives the text of an empty format directly. No Round is needed, as the conversion already left
// at most 15 digits.
std::string ToString(double value) {
    if (!std::isfinite(value)) {
        return *FormatFloating(value, {}, false);
    }
    std::string out;
    const DecimalNumber number = DecimalNumber::FromDouble(value, kDoublePrecision);
    if (number.negative) {
        out += '-';
    }
    AppendGeneral(out, number, kDoublePrecision, 'E');
    return out;
}

// An empty format is "G", which FormatStandard handles, so the optional holds a text for every
// float.
std::string ToString(float value) { return *FormatFloating(value, {}, true); }

std::string ToString(std::int64_t value) {
    char buffer[24];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string ToString(int value) { return ToString(static_cast<std::int64_t>(value)); }

std::optional<std::string> TryFormat(double value, std::string_view format) {
    return FormatFloating(value, format, false);
}

// Widening a float to double is exact; the flag alone selects the float's digit counts.
std::optional<std::string> TryFormat(float value, std::string_view format) {
    return FormatFloating(value, format, true);
}

std::optional<std::string> TryFormat(std::int64_t value, std::string_view format) {
    return FormatInteger(value, format, false);
}

std::optional<std::string> TryFormat(int value, std::string_view format) { return FormatInteger(value, format, true); }

// Falls back when the letter does not apply: 2.5 with "D2" gives "2.5".
std::string Format(double value, std::string_view format) {
    if (auto text = TryFormat(value, format)) {
        return *std::move(text);
    }
    return ToString(value);
}

std::string Format(float value, std::string_view format) {
    if (auto text = TryFormat(value, format)) {
        return *std::move(text);
    }
    return ToString(value);
}

std::string Format(std::int64_t value, std::string_view format) {
    if (auto text = TryFormat(value, format)) {
        return *std::move(text);
    }
    return ToString(value);
}

std::string Format(int value, std::string_view format) {
    if (auto text = TryFormat(value, format)) {
        return *std::move(text);
    }
    return ToString(value);
}

}  // namespace engine
