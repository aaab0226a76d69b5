#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTweener.h"

namespace engine {

class Engine;

/// The tween entry points that are not about one node (those are in TweenShortcuts.h).
/// Tweens run on the current engine's TweenManager.
class DOTween {
public:
    /// Tweens whatever the getter reads and the setter writes, from its value when the
    /// tween starts to `endValue` (float, double, Vector2, Vector3, Color):
    ///   DOTween::To([&] { return size; }, [&](float v) { size = v; }, 8.0f, 0.5f);
    template <class T, class Getter, class Setter>
    static Tween To(Getter getter, Setter setter, T endValue, float duration) {
        auto core = std::make_shared<ValueTweener<T>>(std::function<T()>(std::move(getter)),
                                                      std::function<void(T)>(std::move(setter)), endValue);
        core->duration = duration;
        return Register(core, nullptr, "DOTween.To");
    }

    static engine::Sequence Sequence();
    /// Runs `callback` after `delay` seconds, by default on unscaled time.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
    /// Kills the running tweens of `target`; returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);

    /// Hands a tween to the manager of `engine` (the current one when null). Without
    /// an engine the error names `what` and the tween stays inert.
    static Tween Register(const std::shared_ptr<TweenCore>& core, Engine* engine, const char* what);
};

}  // namespace engine
