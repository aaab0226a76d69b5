/*
 * Joins two pieces of text, reserving their combined length first so neither append reallocates.
 */
#include "framework/util/StringUtil.h"

namespace framework {

std::string StringUtil::Concat(std::string_view a, std::string_view b) {
    std::string joined;
    joined.reserve(a.size() + b.size());
    joined.append(a).append(b);
    return joined;
}

}  // namespace framework
