/*
 * Writes a decimal number by a pattern such as "#,##0.00;(0.00)", going over the chosen section
 * twice. FindSection picks the section, ScanSection counts its placeholders, scaling and exponent
 * into a SectionLayout, and FormatCustom scales and rounds the number, then walks the section
 * again to write digits and literal text. Both passes must agree on quotes, escapes and exponents,
 * because positions counted in the first steer the digits in the second.
 */
#include "engine/text/CustomNumberFormat.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view kPerMille = "\xE2\x80\xB0";  // U+2030 in UTF-8
constexpr int kGroupSize = 3;

// `at` must not lie past the end, where substr throws; callers pass the index of a character they
// have just read.
bool IsPerMilleAt(std::string_view format, std::size_t at) { return format.substr(at, kPerMille.size()) == kPerMille; }

/// Start of section `section` (0 positive, 1 negative, 2 zero), or 0 when the format has no
/// such section or it is empty, so that the first section serves instead.
std::size_t FindSection(std::string_view format, int section) {
    if (section == 0) {
        return 0;
    }
    std::size_t src = 0;
    while (src < format.size()) {
        const char ch = format[src++];
        switch (ch) {
            case '\'':
            case '"':
                // Quoted text is skipped so that a ';' inside it does not end a section; an
                // unclosed quote runs to the end of the format.
                while (src < format.size() && format[src++] != ch) {}
                break;
            case '\\':
                if (src < format.size()) {
                    ++src;
                }
                break;
            case ';':
                if (--section != 0) {
                    break;
                }
                // An empty section counts as absent: in "0;;z" section 1 finds another ';' at once
                // and yields 0, while section 2 still finds "z".
                if (src < format.size() && format[src] != ';') {
                    return src;
                }
                return 0;
            default: break;
        }
    }
    return 0;
}

/// What one section asks for, read before any digit is written.
struct SectionLayout {
    int digitCount = 0;        // "0" and "#" placeholders
    int decimalPos = -1;       // placeholders before the point
    // INT_MAX means no "0" was seen; it is never below decimalPos, so no integer digit is forced.
    int firstDigit = INT_MAX;  // placeholders before the first "0"
    int lastDigit = 0;         // placeholders up to and including the last "0"
    bool scientific = false;
    bool thousandSeps = false;
    int scaleAdjust = 0;  // powers of ten from "%", "‰" and scaling commas
};

// Reads up to the next unquoted ';' or the end. For "#,##0.00" it finds digitCount 6, decimalPos
// 4, firstDigit 3, lastDigit 6 and thousandSeps set.
SectionLayout ScanSection(std::string_view format, std::size_t src) {
    SectionLayout layout;
    int thousandPos = -1;
    int thousandCount = 0;
    while (src < format.size() && format[src] != ';') {
        const char ch = format[src++];
        switch (ch) {
            case '#': ++layout.digitCount; break;
            case '0':
                if (layout.firstDigit == INT_MAX) {
                    layout.firstDigit = layout.digitCount;
                }
                ++layout.digitCount;
                layout.lastDigit = layout.digitCount;
                break;
            case '.':
                if (layout.decimalPos < 0) {
                    layout.decimalPos = layout.digitCount;
                }
                break;
            case ',':
                // Commas before the first placeholder or after the point have no effect.
                if (layout.digitCount > 0 && layout.decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == layout.digitCount) {
                            ++thousandCount;
                            break;
                        }
                        // A comma at a new position proves the earlier one was not right before
                        // the point, so that one asked for groups.
                        layout.thousandSeps = true;
                    }
                    thousandPos = layout.digitCount;
                    thousandCount = 1;
                }
                break;
            case '%': layout.scaleAdjust += 2; break;
            case '\'':
            case '"':
                while (src < format.size() && format[src++] != ch) {}
                break;
            case '\\':
                if (src < format.size()) {
                    ++src;
                }
                break;
            case 'E':
            case 'e':
                // An 'E' is an exponent only if a "0" follows, directly or after a sign; its zeros
                // are skipped here so they are not counted as digit placeholders.
                if ((src < format.size() && format[src] == '0') ||
                    (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') && format[src + 1] == '0')) {
                    while (++src < format.size() && format[src] == '0') {}
                    layout.scientific = true;
                }
                break;
            default:
                if (IsPerMilleAt(format, src - 1)) {
                    layout.scaleAdjust += 3;
                    // The first of the three bytes is already consumed, so only the other two are
                    // skipped.
                    src += kPerMille.size() - 1;
                }
                break;
        }
    }
    // Without a point, all placeholders stand for integer digits.
    if (layout.decimalPos < 0) {
        layout.decimalPos = layout.digitCount;
    }
    if (thousandPos >= 0) {
        // Commas right before the point divide by 1000 each; elsewhere they ask for groups.
        if (thousandPos == layout.decimalPos) {
            // In "0,," both commas sit at position 1, which is also decimalPos, so scaleAdjust
            // drops by 6 and 1234567 is written as "1".
            layout.scaleAdjust -= thousandCount * 3;
        } else {
            layout.thousandSeps = true;
        }
    }
    return layout;
}

}  // namespace

// Exponent 4 with minDigits 2 and positiveSign gives "E+04"; -7 with minDigits 1 gives "E-7".
void AppendExponent(std::string& out, int exponent, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    if (exponent < 0) {
        out += '-';
        exponent = -exponent;
    } else if (positiveSign) {
        out += '+';
    }
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, exponent).ptr;
    const int length = static_cast<int>(end - buffer);
    if (length < minDigits) {
        out.append(static_cast<std::size_t>(minDigits - length), '0');
    }
    out.append(buffer, end);
}

// `number` is taken by value because scaling and rounding change it. A zero looks for section 2, a
// negative number for section 1, and either falls back to the first section.
std::string FormatCustom(DecimalNumber number, std::string_view format) {
    std::size_t section = FindSection(format, number.IsZero() ? 2 : number.negative ? 1 : 0);
    SectionLayout layout;
    while (true) {
        layout = ScanSection(format, section);
        if (number.IsZero()) {
            break;
        }
        number.scale += layout.scaleAdjust;
        // Scientific layouts keep one significant digit per placeholder. Otherwise the integer
        // digits plus the decimal placeholders are kept: 1234.567 with "0.00" keeps 4 + 3 - 1 = 6
        // digits, giving 1234.57.
        number.Round(layout.scientific ? layout.digitCount : number.scale + layout.digitCount - layout.decimalPos);
        if (number.IsZero()) {
            // Rounded away entirely: the zero section (or the first one) writes it.
            const std::size_t zeroSection = FindSection(format, 2);
            if (zeroSection != section) {
                section = zeroSection;
                // The new section needs its own layout. The number is now zero, so the next pass
                // stops before scaling or rounding it a second time.
                continue;
            }
        }
        break;
    }

    const int decimalPos = layout.decimalPos;
    // From here positions count from the point: integer places down to 1, decimals from 0
    // downwards. "#,##0.00" gives firstDigit 1 (at least one integer digit) and lastDigit -2 (two
    // forced decimals).
    const int firstDigit = layout.firstDigit < decimalPos ? decimalPos - layout.firstDigit : 0;
    const int lastDigit = layout.lastDigit > decimalPos ? decimalPos - layout.lastDigit : 0;
    bool scientific = layout.scientific;
    // digPos counts the integer positions still to write; adjust is how many more integer
    // digits the number has than the format has placeholders (negative: fewer).
    int digPos = scientific ? decimalPos : std::max(number.scale, decimalPos);
    // 1234 with "0" gives 3, so three extra digits are written first; 5 with "000" gives -2, so
    // two placeholders have no digit of their own.
    int adjust = scientific ? 0 : number.scale - decimalPos;

    // Positions (counted from the point) after which a group separator goes, last first.
    std::vector<int> separatorAfter;
    if (layout.thousandSeps) {
        const int totalDigits = digPos + std::min(adjust, 0);
        // Only digits really written count: 5 with "#,##0" has one and gets no separator, while
        // "0,000" forces four and gives "0,005".
        const int numDigits = std::max(firstDigit, totalDigits);
        for (int groupEnd = kGroupSize; numDigits > groupEnd; groupEnd += kGroupSize) {
            separatorAfter.push_back(groupEnd);
        }
    }
    auto separatorDue = [&] {
        // Must run before digPos is lowered for the digit just written. With 1234, digPos is 4 at
        // the "1", one above the group end 3, so the comma follows it.
        if (layout.thousandSeps && digPos > 1 && !separatorAfter.empty() && digPos == separatorAfter.back() + 1) {
            separatorAfter.pop_back();
            return true;
        }
        return false;
    };

    std::string out;
    // A negative section of its own replaces the automatic minus sign, so "(0)" shows the sign by
    // its brackets alone.
    if (number.negative && section == 0) {
        out += '-';
    }
    bool decimalWritten = false;
    int cur = 0;
    std::size_t src = section;
    while (src < format.size() && format[src] != ';') {
        char ch = format[src++];
        // The point is included for formats such as ".00", where 12.5 has no integer placeholder
        // and "12" must come out before the point.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // More integer digits than placeholders: the first placeholder writes them all.
            while (adjust > 0) {
                out += cur < number.count ? number.digits[cur++] : '0';
                if (separatorDue()) {
                    out += ',';
                }
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char digit = '\0';
                if (adjust < 0) {
                    ++adjust;
                    // Places beyond the number's digits are filled only from the first "0" on; an
                    // earlier "#" writes nothing.
                    digit = digPos <= firstDigit ? '0' : '\0';
                } else if (cur < number.count) {
                    digit = number.digits[cur++];
                } else {
                    // Once the digits run out, zeros fill the remaining integer places and forced
                    // decimals: 1.5 becomes "1.50" with "0.00" but stays "1.5" with "0.0#".
                    digit = digPos > lastDigit ? '0' : '\0';
                }
                if (digit != '\0') {
                    out += digit;
                    if (separatorDue()) {
                        out += ',';
                    }
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) {
                    break;  // a repeated point is not echoed
                }
                // The point appears only if a decimal will follow, so 3 with "0.##" gives "3", not
                // "3.".
                if (lastDigit < 0 || (decimalPos < layout.digitCount && cur < number.count)) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case '%': out += '%'; break;
            // Commas already took effect through the layout and are not echoed.
            case ',': break;
            case '\'':
            case '"':
                while (src < format.size() && format[src] != ch) {
                    out += format[src++];
                }
                if (src < format.size()) {
                    ++src;
                }
                break;
            case '\\':
                if (src < format.size()) {
                    out += format[src++];
                }
                break;
            case 'E':
            case 'e': {
                // Without a pending exponent the 'E' is literal, and so are the sign and zeros
                // after it, which must not be taken as placeholders.
                if (!scientific) {
                    out += ch;
                    if (src < format.size() && (format[src] == '+' || format[src] == '-')) {
                        out += format[src++];
                    }
                    while (src < format.size() && format[src] == '0') {
                        out += format[src++];
                    }
                    break;
                }
                bool positiveSign = false;
                int minDigits = 0;
                if (src < format.size() && format[src] == '0') {
                    // The loop below steps over the current character before counting, so a "0"
                    // found here is counted first; a sign is stepped over uncounted.
                    ++minDigits;
                } else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0') {
                    positiveSign = true;
                } else if (src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0') {
                    // "E-0": a sign only for negative exponents, the default.
                } else {
                    out += ch;
                    break;
                }
                while (++src < format.size() && format[src] == '0') {
                    ++minDigits;
                }
                minDigits = std::min(minDigits, 10);
                // 12345 with "0.00E+00" has scale 5 and one integer placeholder, so the exponent
                // is 4 and the result "1.23E+04".
                const int exponent = number.IsZero() ? 0 : number.scale - decimalPos;
                AppendExponent(out, exponent, ch, minDigits, positiveSign);
                // Only one exponent is written; a later one in the section is echoed as text.
                scientific = false;
                break;
            }
            default:
                if (IsPerMilleAt(format, src - 1)) {
                    out += kPerMille;
                    src += kPerMille.size() - 1;
                } else {
                    out += ch;
                }
                break;
        }
    }
    return out;
}

}  // namespace engine
