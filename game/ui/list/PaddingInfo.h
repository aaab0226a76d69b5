/*
 * Four edge distances for a list, zero until set.
 */
#pragma once

namespace game {

struct PaddingInfo {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static PaddingInfo Zero() { return {}; }
};

}  // namespace game
