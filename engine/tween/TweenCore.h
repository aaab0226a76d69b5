#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

/// How a looping tween starts each new cycle.
enum class LoopType {
    Restart,      // jump back to the start value
    Yoyo,         // play backwards every second cycle
    Incremental,  // continue from the end value, adding the change again
};

/// The timing and callbacks every tween shares: a delay, `loops` cycles of `duration`
/// seconds (-1: forever), easing, and the callbacks OnStart, OnUpdate, OnStepComplete,
/// OnComplete and OnKill. Subclasses capture their start values in Startup (when the
/// tween first runs, after its delay) and write the eased value in Apply.
///
/// A tween with a target dies quietly when the target is destroyed: no callback runs
/// and the target is never touched again.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings (set before the tween starts).
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    /// Replaces `ease` when set; receives and returns the 0..1 progress.
    std::function<float(float)> customEase;
    /// Ease used for Ease::Unset; the manager sets its default here when it takes the tween.
    Ease defaultEase = Ease::OutQuad;
    /// Runs on unscaled time, so a time scale of 0 does not stop it.
    bool independentUpdate = false;
    /// Killed (and forgotten by the manager) once complete.
    bool autoKill = true;
    /// The end value is an offset from the start value.
    bool relative = false;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    void SetTarget(const Object* target);
    const Object* target() const { return target_; }
    /// No target, or a target that is still alive.
    bool TargetAlive() const { return !targetAlive_ || *targetAlive_; }

    bool active() const { return active_; }
    bool playing() const { return active_ && playing_ && !complete_; }
    bool complete() const { return complete_; }
    bool started() const { return started_; }
    /// Seconds played after the delay, all loops together.
    float position() const { return position_; }
    int completedLoops() const { return completedLoops_; }
    /// duration × loops; infinite for endless loops.
    float FullDuration() const;

    /// One frame of `dt` seconds: the delay first, then the tween itself.
    void Advance(float dt);
    /// Jumps to `time` seconds after the delay (callbacks run as the jump passes them).
    void Goto(float time, bool andPlay);
    /// Jumps to the end; nothing for endless loops.
    void Complete();
    void Kill(bool complete);
    /// Ends the tween without any callback (its target is gone or the scene is closing).
    void Abandon();
    /// Back to the start value, waiting out the delay again.
    void Restart();
    void Pause() { playing_ = false; }
    /// Cycles already played that an incremental loop builds on.
    int IncrementalCycles(int loopIndex) const { return loopType == LoopType::Incremental ? loopIndex : 0; }
    void Play() { playing_ = true; }

    /// Owned by a sequence: the manager leaves it alone and it is never auto-killed.
    bool nested() const { return nested_; }
    void SetNested() { nested_ = true; }

    /// Moves to `pos` seconds after the delay: starts up, applies and runs callbacks.
    void SetPosition(float pos);

protected:
    TweenCore() = default;
    virtual void Startup() {}
    /// Writes the value for eased progress `eased` of cycle `loopIndex` (from 0);
    /// incremental loops offset the value by the cycles already played.
    virtual void Apply(float eased, int loopIndex) = 0;
    /// `quiet`: no callbacks may run (Abandon).
    virtual void OnKilled(bool /*quiet*/) {}

private:
    float EasedProgress(float t) const;

    const Object* target_ = nullptr;
    std::shared_ptr<bool> targetAlive_;
    bool active_ = true;
    bool playing_ = true;
    bool complete_ = false;
    bool started_ = false;
    bool nested_ = false;
    float delayElapsed_ = 0;
    float position_ = 0;
    int completedLoops_ = 0;
};

}  // namespace engine
