#pragma once

namespace publisher {

/// Margins of a scroll list, in whole units.
struct ScrollPadding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

}  // namespace publisher
