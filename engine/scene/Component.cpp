/*
 * Turns activation, enabling and destruction into lifecycle callbacks. enableCalled_ pairs each
 * OnEnable with one OnDisable, and it changes before StateChanged and the callback, so code called
 * from either sees the new state.
 */
#include "engine/scene/Component.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace engine {

Component::~Component() = default;

Engine& Component::engine() const { return node_->engine(); }

bool Component::isActiveAndEnabled() const { return enabled_ && IsAlive() && node_ && node_->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value || !IsAlive()) return;
    enabled_ = value;
    // Here only the flag changes; HandleActivated reads it once the node becomes active.
    if (!node_ || !node_->activeInHierarchy() || !awoken_) return;
    if (value && !enableCalled_) {
        enableCalled_ = true;
        StateChanged();
        OnEnable();
    } else if (!value && enableCalled_) {
        enableCalled_ = false;
        StateChanged();
        OnDisable();
    }
}

void Component::HandleActivated() {
    if (!awoken_) {
        awoken_ = true;
        Awake();
        // Awake may have destroyed this component or deactivated its node, and OnEnable must not
        // follow then.
        if (!IsAlive() || !node_->activeInHierarchy()) return;
    }
    if (enabled_ && !enableCalled_) {
        enableCalled_ = true;
        StateChanged();
        OnEnable();
    }
}

void Component::HandleDeactivated() {
    if (enableCalled_) {
        enableCalled_ = false;
        StateChanged();
        OnDisable();
    }
    // Outside the check above, so a disabled behaviour's routines stop too when its node is
    // deactivated.
    if (auto* b = dynamic_cast<Behaviour*>(this)) engine().routines().StopAll(b);
}

void Component::HandleDestroy() {
    if (!IsAlive()) return;
    if (enableCalled_) {
        enableCalled_ = false;
        StateChanged();
        OnDisable();
    }
    bool ranAwake = awoken_;
    MarkDestroyed();
    StateChanged();
    if (ranAwake) OnDestroy();
    if (auto* b = dynamic_cast<Behaviour*>(this)) {
        engine().routines().StopAll(b);
        engine().UnregisterBehaviour(b);
    }
}

}  // namespace engine
