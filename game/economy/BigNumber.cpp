#include "game/economy/BigNumber.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Rounding.h"

namespace game {

namespace {

constexpr int kLetterCount = static_cast<int>(BigNumber::unitList2.size());
// The formatting loop stops here: beyond it lie only infinities.
constexpr int kLastDividedIndex = 309;

}  // namespace

std::string BigNumber::GetUnit(int index) {
    if (index >= 0 && index < static_cast<int>(unitList.size())) return std::string(unitList[index]);
    if (index < 0) {
        engine::Log::Error("发送错误");
        return std::string();
    }
    const int k = index - static_cast<int>(unitList.size());
    const int first = k / kLetterCount;
    const int second = k % kLetterCount;
    if (first >= kLetterCount) {
        engine::Log::Error("数值超出范围");
        return "aaa";
    }
    std::string unit;
    unit.reserve(2);
    unit.append(unitList2[first]).append(unitList2[second]);
    return unit;
}

std::string BigNumber::ToValue(int index, double value) const {
    if (index == 0) value = num;
    if (notation_ == NumberNotation::Units) return UnitText(index, value);
    return Format(value * std::pow(1000.0, index), notation_);
}

std::string BigNumber::Format(double value, NumberNotation notation) {
    if (notation == NumberNotation::Units || !(value >= 1000) || !std::isfinite(value)) return UnitText(0, value);
    // Engineering exponents are multiples of three; the mantissa then keeps three
    // significant digits whatever its size.
    const int step = notation == NumberNotation::Engineering ? 3 : 1;
    int exponent = static_cast<int>(std::floor(std::log10(value)));
    exponent -= exponent % step;
    double mantissa = value / std::pow(10.0, exponent);
    // log10 and pow are not exact at the edges: put the mantissa back into [1, 10^step).
    if (mantissa >= std::pow(10.0, step)) {
        mantissa /= std::pow(10.0, step);
        exponent += step;
    } else if (mantissa < 1) {
        mantissa *= std::pow(10.0, step);
        exponent -= step;
    }
    auto digits = [](double m) { return m >= 100 ? 0 : m >= 10 ? 1 : 2; };
    double rounded = engine::Round(mantissa, digits(mantissa));
    if (rounded >= std::pow(10.0, step)) {  // 9.996e3 rounds to 1e4, 999.6e3 to 1e6
        exponent += step;
        rounded = engine::Round(rounded / std::pow(10.0, step), 2);
    }
    return engine::ToString(rounded) + "e" + std::to_string(exponent);
}

std::string BigNumber::UnitText(int index, double value) {
    while (value >= 1000 && index <= kLastDividedIndex) {
        value /= 1000;
        ++index;
    }
    std::string unit = GetUnit(index);
    // The unit is chosen before rounding, so 999.996 prints as "1000" and 999999 as "1000K".
    const int decimals = (!unit.empty() && value > 100) ? 1 : 2;
    std::string text = engine::ToString(engine::Round(value, decimals));
    text += unit;
    return text;
}

}  // namespace game
