/*
 * Puts tagged lines into the engine log. The static overloads build the text with LogMessage and
 * pass it to the engine's Info, Warning or Error; the member overloads take the object's name from
 * LogClassName and forward to the static ones. Only the Info path consults isShowLog.
 */
#include "game/core/LogClass.h"

#include <typeinfo>

#include "engine/log/Log.h"
#include "engine/scene/Object.h"

namespace game {

std::string LogClass::LogMessage(std::string_view message, std::string_view className) {
    std::string s;
    // The 3 covers "[" and "]:", so class A with message hi reserves 1 + 2 + 3 = 6 characters for
    // [A]:hi.
    s.reserve(className.size() + message.size() + 3);
    s.append("[").append(className).append("]:").append(message);
    return s;
}

std::string LogClass::LogMessage(std::string_view message, std::string_view className, std::string_view transformName) {
    std::string s;
    s.reserve(className.size() + transformName.size() + message.size() + 6);
    s.append("[").append(className).append("],[").append(transformName).append("]:").append(message);
    return s;
}

void LogClass::Log(std::string_view message, std::string_view className) {
    if (isShowLog) engine::Log::Info(LogMessage(message, className));
}
void LogClass::Log(std::string_view message, std::string_view className, std::string_view transformName) {
    if (isShowLog) engine::Log::Info(LogMessage(message, className, transformName));
}
void LogClass::WarnLog(std::string_view message, std::string_view className) {
    engine::Log::Warning(LogMessage(message, className));
}
void LogClass::WarnLog(std::string_view message, std::string_view className, std::string_view transformName) {
    engine::Log::Warning(LogMessage(message, className, transformName));
}
void LogClass::ErrLog(std::string_view message, std::string_view className) {
    engine::Log::Error(LogMessage(message, className));
}
void LogClass::ErrLog(std::string_view message, std::string_view className, std::string_view transformName) {
    engine::Log::Error(LogMessage(message, className, transformName));
}

std::string LogClass::LogClassName() const {
    // typeid on *this gives the dynamic type, so a subclass logs under its own name without
    // overriding anything.
    return logName.empty() ? engine::DemangleTypeName(typeid(*this).name()) : logName;
}

// LogClassName() runs before isShowLog is tested, so the name is worked out even when the line is
// dropped.
void LogClass::Log(std::string_view message) const { Log(message, LogClassName()); }
void LogClass::WarnLog(std::string_view message) const { WarnLog(message, LogClassName()); }
void LogClass::ErrLog(std::string_view message) const { ErrLog(message, LogClassName()); }

}  // namespace game
