/*
 * Passes settings, callbacks and control calls to the shared TweenCore; an empty handle ignores
 * them. Setters return the handle for chaining and write straight into the core. Just two of them
 * depend on its state: SetLoops does nothing on a nested tween, and SetRelative does nothing once
 * the tween has started.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (core_) {
        core_->ease = ease;
        // The core prefers customEase over ease, so an earlier curve has to go before the new ease
        // can show.
        core_->customEase = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
    if (core_) core_->customEase = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (core_) core_->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // A sequence works out its length from the loop count when it takes the tween, so the count is
    // frozen after that.
    if (core_ && !core_->nested()) {
        // Any negative count becomes -1 (endless), and 0 becomes one cycle.
        core_->loops = loops < 0 ? -1 : std::max(1, loops);
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool independentUpdate) {
    if (core_) core_->independentUpdate = independentUpdate;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (core_ && !core_->started()) core_->relative = relative;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (core_) core_->SetTarget(target);
    return *this;
}

// Shares the single target slot with SetTarget, so the later of the two calls wins.
Tween& Tween::SetLink(const Node* node) { return SetTarget(node); }

Tween& Tween::OnStart(std::function<void()> callback) {
    if (core_) core_->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_) core_->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (core_) core_->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (core_) core_->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}

void Tween::Complete() {
    if (core_) core_->Complete();
}

void Tween::Goto(float time, bool andPlay) {
    if (core_) core_->Goto(time, andPlay);
}

void Tween::Pause() {
    if (core_) core_->Pause();
}

void Tween::Play() {
    if (core_) core_->Play();
}

void Tween::Restart() {
    if (core_) core_->Restart();
}

float Tween::Elapsed(bool includeLoops) const {
    if (!core_) return 0;
    if (includeLoops || core_->duration <= 0) return core_->position();
    // At the end fmod would give 0: 3 loops of 2 s stop at position 6, and 2 is reported. On the
    // way, position 5 gives 1.
    if (core_->complete()) return core_->duration;
    return std::fmod(core_->position(), core_->duration);
}

float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0;
    return includeLoops ? core_->FullDuration() : core_->duration;
}

}  // namespace engine
