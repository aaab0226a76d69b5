#pragma once

#include <string>
#include <string_view>

#include "engine/text/DecimalNumber.h"

namespace engine {

/// Writes `number` by a custom numeric format ("00", "0.0", "#,##0", "0%", "0.00;(0.00);-").
/// Never fails: characters without a meaning are copied.
std::string FormatCustom(DecimalNumber number, std::string_view format);

/// Appends expChar, the sign ("-", or "+" when `positiveSign`) and at least `minDigits` digits.
void AppendExponent(std::string& out, int exponent, char expChar, int minDigits, bool positiveSign);

}  // namespace engine
