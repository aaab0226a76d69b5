#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace engine {

class Node;
class Engine;

/// Something attached to a node. Every component follows one lifecycle:
///
///   Awake        once, when its node is first active in the hierarchy
///                (at AddComponent when the node already is);
///   OnEnable     each time it becomes enabled and its node active;
///   Start        once, at the start of the first frame in which it is enabled
///                and active (a component added during a frame starts on the next);
///   FixedUpdate / Update / LateUpdate   every frame while enabled and active
///                (behaviours only, in creation order);
///   OnDisable    each time it stops being enabled-and-active, and before OnDestroy;
///   OnDestroy    once, when it or its node is destroyed, if Awake ran;
///   OnApplicationPause(bool)  when the application goes to the background and back.
class Component : public Object {
public:
    ~Component() override;

    Node* node() const { return node_; }
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    /// Enabled, alive, and its node active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool awoken() const { return awoken_; }

    template <class T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

protected:
    Component() = default;

private:
    friend class Node;
    friend class Engine;
    friend class Behaviour;

    // Called by Node as its activation changes; they run the lifecycle steps above.
    void HandleActivated();
    void HandleDeactivated();
    void HandleDestroy();
    virtual void StateChanged() {}

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
};

}  // namespace engine
