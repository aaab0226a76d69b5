#pragma once

#include "engine/math/Vector3.h"
#include "game/ui/list/LayoutNode.h"

namespace game {

/// One placed cell of a layout.
struct Item {
    LayoutNode childViewInfo;
    int index = 0;
    /// The cell's top-left corner from the content's top-left corner, y negative downwards.
    engine::Vector2 position;

    /// The cell's pivot point.
    engine::Vector2 GetPosition() const {
        return {position.x + childViewInfo.width * childViewInfo.pivot.x,
                position.y - childViewInfo.heigh * (1 - childViewInfo.pivot.y)};
    }
};

}  // namespace game
