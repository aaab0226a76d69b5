#include "game/economy/BigNumber.h"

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
