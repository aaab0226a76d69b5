/*
 * Measures a buff against the local clock: the saved end tick decides whether it is active, and
 * adding time moves that tick. The tick arithmetic is clamped between 0 and the highest 64-bit
 * value before the end is saved, and listeners get the change event after the save.
 */
#include "game/economy/BuffInfo.h"

#include <cmath>
#include <limits>

#include "engine/runtime/Engine.h"
#include "engine/text/NumberFormat.h"
#include "game/core/EventManager.h"
#include "game/economy/DateTimeText.h"

namespace game {

namespace {

std::int64_t LocalNowTicks() { return engine::Engine::Current()->clock().LocalTicks(); }

// `from` moved by `seconds`; a result outside the tick range stays at its limit.
std::int64_t TicksAfter(std::int64_t from, float seconds) {
    constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    const double ticks = std::round(static_cast<double>(seconds) * static_cast<double>(engine::kTicksPerSecond));
    std::int64_t result = 0;
    // The negated comparison also catches not-a-number and keeps the cast within 64 bits. Adding
    // 1.5 s to `from` moves it by 15,000,000 ticks.
    if (!(std::fabs(ticks) < 9.0e18) || __builtin_add_overflow(from, static_cast<std::int64_t>(ticks), &result))
        return ticks > 0 ? highest : 0;
    return result < 0 ? 0 : result;
}

}  // namespace

BuffInfo::BuffInfo(BuffType type, IBuffInterface* buffInterface)
    : type(type), endTimeInfo("buff_" + EnumName(type), 0), buffInterface(buffInterface) {
    logName = "BuffInfo";
}

bool BuffInfo::IsActive() const { return LocalNowTicks() < BuffEndTime(); }

float BuffInfo::GetBuffRatio() const { return buffInterface ? buffInterface->GetBuffRatio(type) : 0.0f; }

bool BuffInfo::AddBuffTime(float second) {
    if (!std::isfinite(second)) {
        ErrLog("buff " + EnumName(type) + " time to add is not a number: " + engine::ToString(second));
        return false;
    }
    const std::int64_t now = LocalNowTicks();
    // An expired buff starts from now, so the time since it ran out is not deducted. At now == end
    // both branches give the same end.
    if (now > BuffEndTime()) {
        endTimeInfo.SetValue(TicksAfter(now, second));
    } else {
        endTimeInfo.SetValue(TicksAfter(BuffEndTime(), second));
        Log("endDate:" + DateTimeText(BuffEndTime()));
    }
    EventManager::Instance().EmitEvent(EventEnum::BuffInfoChange, type);
    return true;
}

}  // namespace game
