#pragma once

#include <array>
#include <cstdint>

namespace engine {

/// A finite number held as decimal digits: |value| = 0.d1 d2 ... dn × 10^scale.
/// Trailing zeros are never stored, and zero has no digits, scale 0 and no sign.
/// The formatters work on this form so that every format rounds the same digits.
struct DecimalNumber {
    static constexpr int kMaxDigits = 20;  // enough for any 64-bit integer and 17-digit doubles

    std::array<char, kMaxDigits + 1> digits{};  // ASCII digits, NUL after the last one
    int count = 0;
    int scale = 0;
    bool negative = false;
    /// Significant digits of the source; the "G" format's default precision.
    int precision = 0;

    /// `value` rounded to `precision` significant digits (1 to 17), correctly rounded from
    /// its exact binary value. `value` must be finite; -0 becomes 0.
    static DecimalNumber FromDouble(double value, int precision);
    static DecimalNumber FromInteger(std::int64_t value, int precision);

    bool IsZero() const { return count == 0; }
    /// The digit at `index`, or NUL past the last stored digit.
    char DigitAt(int index) const { return index >= 0 && index < count ? digits[index] : '\0'; }

    /// Keeps the first `position` stored digits (none when `position` <= 0) and rounds what is
    /// dropped half away from zero on the decimal digits; a result of zero loses its sign.
    void Round(int position);

    /// The nearest double to the stored digits.
    double ToDouble() const;
};

}  // namespace engine
