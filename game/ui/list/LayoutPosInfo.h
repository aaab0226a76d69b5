#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "game/ui/list/DirInfo.h"
#include "game/ui/list/Item.h"
#include "game/ui/list/LayoutNode.h"
#include "game/ui/list/PaddingInfo.h"
#include "game/ui/list/ParentControlType.h"

namespace game {

/// Everything a layout needs to place its cells, and the placed cells.
struct LayoutPosInfo {
    DirInfo dir;
    PaddingInfo paddingInfo;
    LayoutNode content;
    LayoutNode childLayoutNode;
    ParentControlType parentControlType = ParentControlType::None;
    std::vector<Item> ItemList;

    float SpaceX() const { return dir.gap_x + childLayoutNode.width; }
    float SpaceY() const { return dir.gap_y + childLayoutNode.heigh; }

    /// `count` items of the cell's size, placed.
    void SetDate(int count);
    /// Places every item (top-left corners, origin at the content's top-left corner).
    void SetChildPosition();
    /// The content size the items need (the content itself when the gaps stretch).
    engine::Vector2 GetParentRect() const;
    void Clear_Item() { ItemList.clear(); }
};

}  // namespace game
