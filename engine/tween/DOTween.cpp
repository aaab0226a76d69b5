/*
 * Creates tweens and hands them to an engine's TweenManager, returning handles that share the
 * core. Register is the common path for new tweens, while the kill functions go straight to the
 * current engine's manager and return 0 when no engine is running.
 */
#include "engine/tween/DOTween.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Tween DOTween::Register(const std::shared_ptr<TweenCore>& core, Engine* engine, const char* what) {
    if (!engine) engine = Engine::Current();
    if (!engine) {
        // The caller still gets a handle around the abandoned core, so calling code needs no
        // separate branch for this case.
        Log::Error(std::string(what) + ": no engine is running, the tween does nothing");
        core->Abandon();
        return Tween(core);
    }
    TweenManager::Of(*engine).Add(core);
    return Tween(core);
}

engine::Sequence DOTween::Sequence() {
    auto core = std::make_shared<SequenceCore>();
    Register(core, nullptr, "DOTween.Sequence");
    return engine::Sequence(core);
}

Tween DOTween::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    // The value goes from 0 to 0 and the setter does nothing: the tween serves only as a timer
    // whose completion runs the callback.
    auto core = std::make_shared<ValueTweener<float>>([] { return 0.0f; }, [](float) {}, 0.0f);
    // A negative delay becomes 0, and so does NaN, since std::max keeps its first argument when
    // the comparison is false.
    core->duration = std::max(0.0f, delay);
    core->ease = Ease::Linear;
    core->independentUpdate = ignoreTimeScale;
    core->onComplete = std::move(callback);
    return Register(core, nullptr, "DOTween.DelayedCall");
}

int DOTween::Kill(const Object* target, bool complete) {
    Engine* engine = Engine::Current();
    return engine && target ? TweenManager::Of(*engine).Kill(target, complete) : 0;
}

int DOTween::KillAll(bool complete) {
    Engine* engine = Engine::Current();
    return engine ? TweenManager::Of(*engine).KillAll(complete) : 0;
}

}  // namespace engine
