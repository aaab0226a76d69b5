#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/Object.h"
#include "game/core/EventEnum.h"
#include "game/core/EventHandler.h"
#include "game/core/ISingleton.h"
#include "game/core/LogClass.h"
#include "game/core/SingletonRegistry.h"

namespace game {

template <class... Args>
bool RegisterPermanentEvent(EventEnum eventType, EventHandler<Args...> handler);

/// A plain manager created on first access and kept for the whole process.
template <class T>
class Singleton : public ISingleton {
public:
    static T& Instance() {
        if (!_instance) {
            _instance = new T();
            SingletonRegistry::Add([] {
                delete _instance;
                _instance = nullptr;
            });
        }
        return *_instance;
    }
    static bool HasInstance() { return _instance != nullptr; }

protected:
    /// Registers a handler with the bus at once, for the life of the process:
    /// RegEvent(EventEnum::SwitchForeground, &OffLineManager::OnForeground).
    template <class M>
    void RegEvent(EventEnum eventType, M method) {
        if constexpr (std::is_member_function_pointer_v<M>)
            RegisterPermanentEvent(eventType, MakeHandler(static_cast<typename MemberClass<M>::type*>(this), method));
        else RegisterPermanentEvent(eventType, MakeHandler(this, method));
    }

    void Log(std::string_view message) const { LogClass::Log(message, TypeName()); }
    void WarnLog(std::string_view message) const { LogClass::WarnLog(message, TypeName()); }
    void ErrLog(std::string_view message) const { LogClass::ErrLog(message, TypeName()); }

private:
    std::string TypeName() const { return engine::DemangleTypeName(typeid(*this).name()); }
    static inline T* _instance = nullptr;
};

}  // namespace game

// The bus is itself a singleton; it defines RegisterPermanentEvent.
#include "game/core/EventManager.h"
