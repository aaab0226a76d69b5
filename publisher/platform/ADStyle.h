#pragma once

#include <cstdint>

namespace publisher {

/// A placement rectangle of an ad view in screen pixels. Kept for networks that lay
/// their views out themselves; the vivo adapter does not use it.
struct ADStyle {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

}  // namespace publisher
