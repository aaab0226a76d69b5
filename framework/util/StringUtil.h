#pragma once

#include <string>
#include <string_view>

namespace framework {

/// Text helpers of the framework layer.
class StringUtil {
public:
    /// a + b, built with a single allocation (resource paths are made this way often).
    static std::string Concat(std::string_view a, std::string_view b);
};

}  // namespace framework
