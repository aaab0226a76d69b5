/*
 * Gathers scaled frame time while in the Play state and calls back once the gathered time exceeds
 * the interval.
 */
#include "game/economy/LoopTimeInfo.h"

#include "engine/runtime/Engine.h"

namespace game {

LoopTimeInfo::LoopTimeInfo(IntervalFunction getIntervalTime, bool isStart, std::function<void()> timeBackCall)
    : TimeType(isStart ? game::TimeType::Play : game::TimeType::Init),
      key(loopIndex++),
      timeBackCall(std::move(timeBackCall)),
      getIntervalTime(std::move(getIntervalTime)) {
    if (!this->getIntervalTime) ErrLog("no interval function; the timer ends a period every frame");
}

void LoopTimeInfo::StopCounting() {
    TimeType = game::TimeType::Init;
    currentTime = 0;
}

float LoopTimeInfo::AllTime() const { return getIntervalTime ? getIntervalTime() : 0.0f; }

void LoopTimeInfo::OnUpdate() {
    if (TimeType != game::TimeType::Play) return;
    currentTime += engine::Time::deltaTime();
    const float interval = AllTime();
    if (currentTime > interval) {
        // Subtracting keeps the overshoot: with a 2 s interval and 2.3 s gathered, 0.3 s counts
        // towards the next period. It comes before the callback, so a StopCounting made there
        // leaves the time at 0.
        currentTime -= interval;
        // A copy: the callback may end this timer.
        if (std::function<void()> callback = timeBackCall) callback();
    }
}

}  // namespace game
