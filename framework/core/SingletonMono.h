#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "framework/core/BaseMono.h"
#include "framework/core/SingletonRegistry.h"

namespace framework {

/// A behaviour singleton of the framework layer. The accessor makes the object
/// "[" + short type name + "]" with a T on it when there is none; the first T created
/// becomes the instance and persists across scene loads, a later one destroys itself.
/// Destroying the instance means the application is quitting: from then on the
/// accessor answers null instead of making a new one during teardown.
template <class T>
class SingletonMono : public BaseMono {
public:
    static T* Instance() {
        if (!_Instance && !applicationIsQuitting) {
            engine::Node* node = engine::Node::Create("[" + TypeName() + "]");
            node->AddComponent<T>();  // Awake takes it as the instance
        }
        return _Instance.Get();
    }

    static std::string TypeName() { return engine::ShortName(engine::DemangleTypeName(typeid(T).name())); }

    static inline bool applicationIsQuitting = false;

    void Awake() override {
        if (_Instance) {
            LogWarning("has instance destory " + TypeName());
            engine::Node::Destroy(node());
            return;
        }
        _Instance = static_cast<T*>(this);
        isInstance_ = true;
        RegisterReset();
        node()->DontDestroyOnLoad();
        OnCreate();
    }

    void OnDestroy() override {
        // A duplicate never became the instance; its destruction ends nothing.
        if (!isInstance_) return;
        applicationIsQuitting = true;
        RegisterReset();
        OnRelease();
    }

protected:
    virtual void OnCreate() {}
    virtual void OnRelease() {}

private:
    static void RegisterReset() {
        if (resetRegistered_) return;
        resetRegistered_ = true;
        SingletonRegistry::Add([] {
            _Instance.Reset();
            applicationIsQuitting = false;
            resetRegistered_ = false;
        });
    }

    static inline engine::Weak<T> _Instance;
    static inline bool resetRegistered_ = false;
    bool isInstance_ = false;
};

}  // namespace framework
