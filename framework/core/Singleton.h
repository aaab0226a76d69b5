#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/Object.h"
#include "framework/core/FrameworkLog.h"
#include "framework/core/SingletonRegistry.h"

namespace framework {

/// The framework layer's plain singleton: created with its parameterless constructor
/// the first time it is read and kept for the process (SingletonRegistry undoes it in
/// tests). Its log lines carry the short name of T: "<b>SheetManager</b>part part".
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!_Instance) {
            _Instance = new T();
            SingletonRegistry::Add([] {
                delete _Instance;
                _Instance = nullptr;
            });
        }
        return *_Instance;
    }
    static bool HasInstance() { return _Instance != nullptr; }

    template <LogPart... Parts>
    static void Log(const Parts&... parts) {
        FrameworkLog::Write(engine::LogLevel::Info, TypeName(), {std::string_view(parts)...});
    }
    template <LogPart... Parts>
    static void LogInfo(const Parts&... parts) {
        FrameworkLog::Write(engine::LogLevel::Info, TypeName(), {std::string_view(parts)...});
    }
    template <LogPart... Parts>
    static void LogWarning(const Parts&... parts) {
        FrameworkLog::Write(engine::LogLevel::Warning, TypeName(), {std::string_view(parts)...});
    }
    template <LogPart... Parts>
    static void LogError(const Parts&... parts) {
        FrameworkLog::Write(engine::LogLevel::Error, TypeName(), {std::string_view(parts)...});
    }

    static std::string TypeName() { return engine::ShortName(engine::DemangleTypeName(typeid(T).name())); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* _Instance = nullptr;
};

}  // namespace framework
