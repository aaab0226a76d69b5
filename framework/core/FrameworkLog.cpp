/*
 * Builds the framework's tagged log lines and passes them to the engine log.
 */
#include "framework/core/FrameworkLog.h"

namespace framework {

std::string FrameworkLog::Text(std::string_view typeName, std::initializer_list<std::string_view> parts) {
    std::string text = "<b>";
    text += typeName;
    text += "</b>";
    bool first = true;
    for (std::string_view part : parts) {
        // The separator goes before each part but the first, so "a", "b" after I18N gives
        // "<b>I18N</b>a b".
        if (!first) text += ' ';
        text += part;
        first = false;
    }
    return text;
}

void FrameworkLog::Write(engine::LogLevel level, std::string_view typeName,
                         std::initializer_list<std::string_view> parts) {
    engine::Log::Write(level, Text(typeName, parts));
}

}  // namespace framework
