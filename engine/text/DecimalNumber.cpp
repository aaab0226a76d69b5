/*
 * Converts doubles and integers to decimal digits, rounds those digits and reads them back as a
 * double. The factories fill the digits and set `scale` to the position of the decimal point,
 * counted from the first digit. Every path that changes the digits afterwards ends in
 * TrimTrailingZeros, which restores the one stored form the formatters rely on.
 */
#include "engine/text/DecimalNumber.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

// The array has one element more than kMaxDigits, so the NUL fits even behind a full set of
// digits.
void TrimTrailingZeros(DecimalNumber& number) {
    while (number.count > 0 && number.digits[number.count - 1] == '0') {
        --number.count;
    }
    number.digits[number.count] = '\0';
    if (number.count == 0) {
        number.scale = 0;
        number.negative = false;
    }
}

}  // namespace

DecimalNumber DecimalNumber::FromDouble(double value, int precision) {
    DecimalNumber number;
    number.precision = precision;
    if (value == 0.0) {
        return number;
    }
    // 1234.5 at precision 15 is written as "1.23450000000000e+03": the digits trim to 12345 and
    // the exponent 3 becomes scale 4, meaning 0.12345 × 10^4.
    number.negative = std::signbit(value);
    // Scientific form "d.ddde±x" gives exactly `precision` correctly rounded digits.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, precision - 1);
    const char* p = buffer;
    while (p < result.ptr && *p != 'e') {
        if (*p != '.' && number.count < kMaxDigits) {
            number.digits[number.count++] = *p;
        }
        ++p;
    }
    int exponent = 0;
    if (p < result.ptr) {
        ++p;
        const bool negativeExponent = *p == '-';
        if (*p == '+' || *p == '-') {
            ++p;
        }
        // from_chars reads no leading '+', which to_chars writes for exponents from zero up, so
        // the sign was skipped by hand.
        std::from_chars(p, result.ptr, exponent);
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    number.scale = exponent + 1;
    TrimTrailingZeros(number);
    return number;
}

DecimalNumber DecimalNumber::FromInteger(std::int64_t value, int precision) {
    DecimalNumber number;
    number.precision = precision;
    number.negative = value < 0;
    // Negate in unsigned arithmetic so the most negative value has a magnitude too.
    const std::uint64_t magnitude = value < 0 ? ~static_cast<std::uint64_t>(value) + 1
                                              : static_cast<std::uint64_t>(value);
    const auto result = std::to_chars(number.digits.data(), number.digits.data() + kMaxDigits, magnitude);
    number.count = static_cast<int>(result.ptr - number.digits.data());
    // Taken before trimming, so the dropped zeros still count: 1200 keeps the digits "12" with
    // scale 4.
    number.scale = number.count;
    if (magnitude == 0) {
        number.count = 0;
    }
    TrimTrailingZeros(number);
    return number;
}

// `position` counts from the first stored digit, not from the decimal point, so callers wanting
// decimals pass `scale` plus their number.
void DecimalNumber::Round(int position) {
    int i = 0;
    while (i < position && i < count) {
        ++i;
    }
    if (i == position && i < count && digits[i] >= '5') {
        // Nines that would carry are dropped rather than set to zero: 2.996 at position 3 becomes
        // "3", scale 1.
        while (i > 0 && digits[i - 1] == '9') {
            --i;
        }
        if (i > 0) {
            ++digits[i - 1];
        } else {
            // The carry ran past the first digit, as in 9.99 at position 2: the result is a single
            // 1 with scale 2, which is 10.
            ++scale;
            digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && digits[i - 1] == '0') {
            --i;
        }
    }
    count = i;
    TrimTrailingZeros(*this);
}

double DecimalNumber::ToDouble() const {
    if (count == 0) {
        return 0.0;
    }
    char buffer[64];
    char* p = buffer;
    if (negative) {
        *p++ = '-';
    }
    *p++ = '0';
    *p++ = '.';
    for (int i = 0; i < count; ++i) {
        *p++ = digits[i];
    }
    *p++ = 'e';
    p = std::to_chars(p, buffer + sizeof buffer, scale).ptr;
    double value = 0.0;
    const auto result = std::from_chars(buffer, p, value);
    // from_chars leaves `value` unset here, so the scale decides between infinity and zero. The
    // largest double cut to 15 digits lies above the maximum and takes this path.
    if (result.ec == std::errc::result_out_of_range) {
        return (negative ? -1.0 : 1.0) * (scale > 0 ? HUGE_VAL : 0.0);
    }
    return value;
}

}  // namespace engine
