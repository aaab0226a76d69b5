#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/log/Log.h"

namespace framework {

/// Anything a framework log line can take as one of its parts.
template <class T>
concept LogPart = std::convertible_to<const T&, std::string_view>;

/// The framework layer's log lines: "<b>" + type name + "</b>" followed by the parts
/// joined with single spaces ("<b>I18N</b>Sheet missing: Sheets/Language").
class FrameworkLog {
public:
    static std::string Text(std::string_view typeName, std::initializer_list<std::string_view> parts);
    static void Write(engine::LogLevel level, std::string_view typeName, std::initializer_list<std::string_view> parts);
};

}  // namespace framework
