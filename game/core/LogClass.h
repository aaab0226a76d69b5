#pragma once

#include <string>
#include <string_view>

namespace game {

/// Logging base of the game's plain data classes. Lines read
/// "[class]:message" or "[class],[object]:message"; information lines can be
/// switched off as a whole with isShowLog, warnings and errors always go out.
class LogClass {
public:
    virtual ~LogClass() = default;

    static inline bool isShowLog = true;

    static std::string LogMessage(std::string_view message, std::string_view className);
    static std::string LogMessage(std::string_view message, std::string_view className, std::string_view transformName);

    static void Log(std::string_view message, std::string_view className);
    static void Log(std::string_view message, std::string_view className, std::string_view transformName);
    static void WarnLog(std::string_view message, std::string_view className);
    static void WarnLog(std::string_view message, std::string_view className, std::string_view transformName);
    static void ErrLog(std::string_view message, std::string_view className);
    static void ErrLog(std::string_view message, std::string_view className, std::string_view transformName);

    /// Under logName, or the full type name ("game::WorldInfo") when it is empty.
    void Log(std::string_view message) const;
    void WarnLog(std::string_view message) const;
    void ErrLog(std::string_view message) const;

    std::string logName;

protected:
    std::string LogClassName() const;
};

}  // namespace game
