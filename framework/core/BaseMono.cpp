/*
 * Hands a behaviour's log parts to FrameworkLog together with its ShortTypeName().
 */
#include "framework/core/BaseMono.h"

namespace framework {

void BaseMono::Write(engine::LogLevel level, std::initializer_list<std::string_view> parts) const {
    FrameworkLog::Write(level, ShortTypeName(), parts);
}

}  // namespace framework
