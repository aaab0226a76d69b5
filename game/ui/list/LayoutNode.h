#pragma once

#include "engine/math/Vector3.h"

namespace game {

/// Size and pivot of one rectangle taking part in a layout.
struct LayoutNode {
    float width = 0;
    float heigh = 0;
    engine::Vector2 pivot{0.5f, 0.5f};
};

}  // namespace game
