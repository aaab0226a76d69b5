#pragma once

#include <functional>

#include "game/core/LogClass.h"
#include "game/economy/TimeType.h"

namespace game {

/// A repeating timer on the game's scaled frame time. The owner calls OnUpdate once
/// per frame; at most one period ends per frame and the rest carries over.
class LoopTimeInfo : public LogClass {
public:
    using IntervalFunction = std::function<float()>;

    /// Serial numbers of the timers, one per timer made.
    static inline int loopIndex = 0;

    /// `getIntervalTime` gives the period in seconds and is asked anew each frame.
    LoopTimeInfo(IntervalFunction getIntervalTime, bool isStart, std::function<void()> timeBackCall);

    game::TimeType TimeType;
    int key;
    float currentTime = 0;
    std::function<void()> timeBackCall;
    IntervalFunction getIntervalTime;

    /// Counts on from the time already gathered.
    void StartCounting() { TimeType = game::TimeType::Play; }
    /// Stops counting and keeps the time gathered.
    void PauseCounting() { TimeType = game::TimeType::Pause; }
    /// Stops counting and clears the time gathered.
    void StopCounting();

    float LeftTime() const { return AllTime() - currentTime; }
    float AllTime() const;
    float CurrentTime() const { return currentTime; }

    void OnUpdate();
};

}  // namespace game
