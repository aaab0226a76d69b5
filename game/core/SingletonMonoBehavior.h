#pragma once

#include <string>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "game/core/BaseMonBehaviour.h"

namespace game {

/// A manager that lives on a scene object. The accessor takes the live one from
/// the scene or makes one under the persistent node "----------Manager---------";
/// a second copy destroys itself when it is created.
template <class T>
class SingletonMonoBehavior : public BaseMonBehaviour {
public:
    static constexpr const char* DontDestroyNodeName = "----------Manager---------";

    static T* Instance();
    /// The instance if one is alive, without creating one.
    static T* Existing() { return _Instance.Get(); }

    void Awake() override;
    virtual void Init() {}

private:
    static inline engine::Weak<T> _Instance;
};

template <class T>
T* SingletonMonoBehavior<T>::Instance() {
    if (T* live = _Instance.Get()) return live;
    engine::Engine* engine = engine::Engine::Current();
    if (T* found = engine->FindObjectOfType<T>()) {
        _Instance = found;
        return found;
    }
    engine::Node* holder = engine->FindNodeDeep(DontDestroyNodeName, true);
    if (!holder) {
        holder = engine::Node::Create(*engine, DontDestroyNodeName);
        holder->DontDestroyOnLoad();
    }
    engine::Node* node =
        engine::Node::Create(*engine, engine::ShortName(engine::DemangleTypeName(typeid(T).name())), holder);
    // Awake runs inside AddComponent and finds the new behaviour through the scene search.
    T* made = node->AddComponent<T>();
    if (made->IsAlive()) _Instance = made;
    return _Instance.Get();
}

template <class T>
void SingletonMonoBehavior<T>::Awake() {
    BaseMonBehaviour::Awake();
    if (Instance() != static_cast<T*>(this)) {
        WarnLog("has instance destory " + ShortTypeName());
        engine::Node::Destroy(node());
        return;
    }
    Init();
}

}  // namespace game
