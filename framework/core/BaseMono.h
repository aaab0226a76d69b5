#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"
#include "framework/core/FrameworkLog.h"

namespace framework {

/// Behaviour base of the framework layer. Its log lines carry the short name of the
/// concrete behaviour: "<b>I18NText</b>part part".
class BaseMono : public engine::Behaviour {
public:
    template <LogPart... Parts>
    void Log(const Parts&... parts) const {
        Write(engine::LogLevel::Info, {std::string_view(parts)...});
    }
    template <LogPart... Parts>
    void LogInfo(const Parts&... parts) const {
        Write(engine::LogLevel::Info, {std::string_view(parts)...});
    }
    template <LogPart... Parts>
    void LogWarning(const Parts&... parts) const {
        Write(engine::LogLevel::Warning, {std::string_view(parts)...});
    }
    template <LogPart... Parts>
    void LogError(const Parts&... parts) const {
        Write(engine::LogLevel::Error, {std::string_view(parts)...});
    }

private:
    void Write(engine::LogLevel level, std::initializer_list<std::string_view> parts) const;
};

}  // namespace framework
