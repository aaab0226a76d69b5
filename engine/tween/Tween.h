#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Node;
class Object;

/// What game code holds of a running tween: settings chain, control and queries.
///
///   Tween t = DOMove(node, target, 0.2f).SetEase(Ease::OutBounce).OnComplete([] { ... });
///   t.Kill();   // stop it where it is
///
/// An empty handle, or one whose tween has ended, ignores every call and reports
/// !IsActive(). Settings take effect when made before the tween's first frame.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease);
    /// A curve of our own (progress 0..1 in, eased progress out).
    Tween& SetEase(std::function<float(float)> curve);
    Tween& SetDelay(float seconds);
    /// `loops` cycles; -1 loops forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// true: runs on unscaled time, unaffected by the time scale.
    Tween& SetUpdate(bool independentUpdate);
    Tween& SetAutoKill(bool autoKill);
    Tween& SetRelative(bool relative = true);
    /// Ties the tween's life to `target`: it ends quietly when the target is destroyed.
    Tween& SetTarget(const Object* target);
    Tween& SetLink(const Node* node);

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    /// Stops the tween; with complete, it first jumps to its end (OnComplete runs).
    void Kill(bool complete = false);
    void Complete();
    /// Jumps to `time` seconds (after the delay); keeps playing with andPlay, else pauses.
    void Goto(float time, bool andPlay = false);
    void Pause();
    void Play();
    void Restart();

    bool IsActive() const { return core_ && core_->active(); }
    bool IsPlaying() const { return core_ && core_->playing(); }
    bool IsComplete() const { return core_ && core_->complete(); }
    /// Seconds played after the delay: all loops, or only the current one.
    float Elapsed(bool includeLoops = true) const;
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const { return core_ ? core_->completedLoops() : 0; }
    explicit operator bool() const { return IsActive(); }

    const std::shared_ptr<TweenCore>& core() const { return core_; }

private:
    std::shared_ptr<TweenCore> core_;
};

}  // namespace engine
