/*
 * Runs the clock and life of one tween. Advance spends frame time on the delay and hands the rest
 * to SetPosition, which Goto and Complete use as well. SetPosition starts the tween once, works
 * out cycle and progress, calls Apply and then the callbacks, testing active_ again in between
 * because a callback may kill the tween. Kill and Abandon clear active_ for good.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void TweenCore::SetTarget(const Object* target) {
    target_ = target;
    targetAlive_ = target ? target->AliveToken() : nullptr;
}

float TweenCore::FullDuration() const {
    // Tested before loops, so an endless tween without length has length 0, not infinity, and can
    // complete.
    if (duration <= 0) return 0;
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return duration * static_cast<float>(std::max(1, loops));
}

float TweenCore::EasedProgress(float t) const {
    if (customEase) return customEase(std::clamp(t, 0.0f, 1.0f));
    return EvaluateEase(ease == Ease::Unset ? defaultEase : ease, t);
}

void TweenCore::Advance(float dt) {
    if (!active_ || !playing_ || complete_) return;
    if (!TargetAlive()) {
        Abandon();
        return;
    }
    auto keep = shared_from_this();
    if (delayElapsed_ < delay) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay) return;
        // Time left over from the delay goes to the tween: with delay 0.5, 0.4 elapsed and dt
        // 0.25, it moves to 0.15.
        dt = delayElapsed_ - delay;
        delayElapsed_ = delay;
    }
    SetPosition(position_ + dt);
}

void TweenCore::SetPosition(float pos) {
    if (!active_) return;
    if (!TargetAlive()) {
        Abandon();
        return;
    }
    auto keep = shared_from_this();
    if (!started_) {
        started_ = true;
        Startup();
        if (onStart) onStart();
        if (!active_) return;
    }
    // A tween without length cannot cycle: it completes at once.
    const int loopCount = duration <= 0 ? 1 : (loops < 0 ? -1 : std::max(1, loops));
    const float full = FullDuration();
    pos = std::max(0.0f, pos);
    const bool completes = loopCount > 0 && pos >= full;
    if (completes) pos = full;
    position_ = pos;

    int loopIndex = 0;
    float progress = 1;
    if (completes) {
        // The end counts as progress 1 of the last cycle: 3 loops of 2 s at position 6 give index
        // 2, not a new cycle 3. Before that, position 5 gives index 2 and progress 0.5.
        loopIndex = loopCount - 1;
    } else if (duration > 0) {
        loopIndex = static_cast<int>(std::floor(pos / duration));
        progress = (pos - static_cast<float>(loopIndex) * duration) / duration;
        if (loopCount > 0 && loopIndex >= loopCount) {  // float rounding at the very end
            loopIndex = loopCount - 1;
            progress = 1;
        }
    }
    const int before = completedLoops_;
    completedLoops_ = completes ? loopCount : loopIndex;

    float t = progress;
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) t = 1 - t;
    Apply(EasedProgress(t), loopIndex);
    if (!active_) return;
    if (onUpdate) onUpdate();
    // Runs once for each cycle finished by this step, even several at a time; a jump back runs
    // none.
    for (int i = before; i < completedLoops_ && active_; ++i)
        if (onStepComplete) onStepComplete();
    if (!active_) return;
    if (!completes) {
        complete_ = false;
        return;
    }
    // Moving to the end again applies the value but does not repeat onComplete; moving back first
    // clears the flag.
    if (complete_) return;
    complete_ = true;
    if (onComplete) onComplete();
    // A nested tween stays active, since its sequence may rewind and replay it.
    if (active_ && autoKill && !nested_) Kill(false);
}

void TweenCore::Goto(float time, bool andPlay) {
    if (!active_) return;
    delayElapsed_ = delay;
    SetPosition(time);
    if (active_) playing_ = andPlay;
}

void TweenCore::Complete() {
    if (!active_ || (loops < 0 && duration > 0)) return;
    delayElapsed_ = delay;
    SetPosition(FullDuration());
}

void TweenCore::Kill(bool complete) {
    if (!active_) return;
    auto keep = shared_from_this();
    if (complete) {
        Complete();
        if (!active_) return;
    }
    active_ = false;
    OnKilled(false);
    if (onKill && TargetAlive()) onKill();
}

void TweenCore::Abandon() {
    if (!active_) return;
    active_ = false;
    OnKilled(true);
}

void TweenCore::Restart() {
    if (!active_) return;
    delayElapsed_ = 0;
    complete_ = false;
    playing_ = true;
    // Startup does not run again, so the start values captured the first time are reused. A tween
    // that has not started has nothing to put back.
    if (started_) {
        position_ = 0;
        completedLoops_ = 0;
        if (TargetAlive()) Apply(EasedProgress(0), 0);
    }
}

}  // namespace engine
