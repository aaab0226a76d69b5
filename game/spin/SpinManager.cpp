/*
 * Keeps the count of video spins and refills it in Init alone. Init must run before the accessors
 * for the saved values and the tutorial, which dereference what it creates; OnUpdate and
 * UsePlayCount check for themselves.
 */
#include "game/spin/SpinManager.h"

#include <string>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"

namespace game {

namespace {

constexpr std::int64_t kTicksPerDay = engine::kTicksPerSecond * 86400LL;
// 9999-12-31, the last day the clock can show.
constexpr std::int64_t kMaxTicks = 3155378975999999999LL;

std::int64_t NowTicks() {
    const engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->clock().LocalTicks() : engine::SystemClock().LocalTicks();
}

}  // namespace

bool SpinManager::IsNewDay(std::int64_t lastTicks, std::int64_t nowTicks) {
    if (lastTicks <= 0 || lastTicks > kMaxTicks) return true;
    // Whole days are compared, not 24-hour spans: a refill at 23:59 allows the next one at 00:00,
    // while 00:01 and 23:59 of one date count as the same day.
    return nowTicks / kTicksPerDay > lastTicks / kTicksPerDay;
}

void SpinManager::Init(IProduceTimeInterface* produceTime) {
    ProduceTimeInterface = produceTime;
    guideManager = std::make_unique<SpinGuideInfoManager>(this);
    adPlayCountData =
        std::make_unique<SaveIntData>("adPlayCountData", maxCount, EventEnum::None, SaveRange<int>::NotNegative());
    spinLastResetTickData = std::make_unique<SaveLongData>("spinLastResetTickData", 0);
    const std::int64_t last = spinLastResetTickData->data();
    const std::int64_t now = NowTicks();
    if (IsNewDay(last, now)) {
        adPlayCountData->SetValue(maxCount);
        spinLastResetTickData->SetValue(now);
    } else if (now / kTicksPerDay < last / kTicksPerDay) {
        // The stamp is kept as well, so the next refill waits until the clock passes that day.
        WarnLog("the clock is before the day of the last refill; the spins left stay " +
                std::to_string(adPlayCountData->data()));
    }
}

void SpinManager::OnUpdate() {
    if (guideManager) guideManager->OnUpdate();
}

bool SpinManager::UsePlayCount() {
    if (!adPlayCountData || adPlayCountData->data() <= 0) {
        WarnLog("no video spin is left today");
        return false;
    }
    adPlayCountData->SetValue(adPlayCountData->data() - 1);
    return true;
}

}  // namespace game
