/*
 * Turns the list settings into pooled cells placed under the content. Prepare takes a snapshot of
 * the settings in layoutInfo and creates the pool; SetData then clears the old cells, may resize
 * the content through GetParentSize, lets layoutInfo compute the positions and calls PlaceCell for
 * each item. Settings changed after Prepare reach the snapshot only through ResetLayoutView, which
 * SetData itself calls just after resizing the content.
 */
#include "game/ui/list/LayoutComponent.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

LayoutNode NodeOf(const engine::RectTransform* rect) { return {rect->sizeDelta.x, rect->sizeDelta.y, rect->pivot}; }

}  // namespace

void LayoutComponent::Awake() {
    BaseMonBehaviour::Awake();
    Prepare();
}

bool LayoutComponent::Prepare() {
    // With a pool in place the snapshot is not retaken; only the two references are checked again,
    // because PlaceCell uses the content unchecked.
    if (node_pool) return content && childNode;
    layoutInfo = GetLayoutInfo();
    // No pool is made on this path, so the next SetData runs the whole preparation again.
    if (!layoutInfo) return false;
    node_pool = BasePoolComponent::Init(childNode->node(), content->node(), node(), PoolCountAhead);
    if (!node_pool) {
        ErrLog("no pool for the cells");
        return false;
    }
    return true;
}

void LayoutComponent::ClearAllChildNode() {
    if (BasePoolComponent* pool = node_pool.Get()) pool->RecycleAllNode();
}

void LayoutComponent::ResetLayoutView() { layoutInfo = GetLayoutInfo(); }

DirInfo LayoutComponent::GetDirInfo() {
    DirInfo info;
    info.gap_x = gap_x;
    info.gap_y = gap_y;
    info.horizontalAlignmentType = horizontalAlignmentType;
    info.verticalAlignmentType = verticalAlignmentType;
    if (orientation == ViewDir::Vertical) {
        // This replaces the whole struct: gap_x falls back to 0 and both alignments become the
        // vertical one.
        info = DirInfo::VerticalDir(gap_y, verticalAlignmentType);
    } else if (orientation == ViewDir::Horizontal) {
        info = DirInfo::HorizontalDir(gap_x, horizontalAlignmentType);
    } else if (orientation == GridViewDir) {
        info.orientation = GridViewDir;
        info.priorityDir = priorityDir;
        if (priorityDir == ViewDir::Vertical) {
            if (autoLineLie && content && childNode) {
                // A step of 0 or less cannot be divided by, so the configured count then stays.
                // Without padding, a content 320 high with cells of 90 and a gap of 10 has a step
                // of 100 and gets 3 rows. The result overwrites the lineCount setting itself, so
                // GetParentSize can change it too, as it calls this method.
                const float step = childNode->sizeDelta.y + gap_y;
                if (step > 0)
                    lineCount = static_cast<int>(
                        std::floor((content->sizeDelta.y - paddingInfo.top + paddingInfo.bottom) / step));
                else ErrLog("autoLineLie needs a cell height plus gap_y above 0, keeps lineCount ", lineCount);
            }
            info.lineCount = lineCount;
        } else if (priorityDir == ViewDir::Horizontal) {
            if (autoLineLie && content && childNode) {
                // Same rule for columns: without padding, a width of 450 with cells of 100 and a
                // gap of 20 gives floor(450 / 120) = 3, stored in lieCount.
                const float step = childNode->sizeDelta.x + gap_x;
                if (step > 0)
                    lieCount = static_cast<int>(
                        std::floor((content->sizeDelta.x - paddingInfo.left + paddingInfo.right) / step));
                else ErrLog("autoLineLie needs a cell width plus gap_x above 0, keeps lieCount ", lieCount);
            }
            info.lieCount = lieCount;
        } else {
            info.lineCount = lineCount;
            info.lieCount = lieCount;
        }
    } else {
        info.orientation = orientation;
        info.priorityDir = priorityDir;
        info.lineCount = lineCount;
        info.lieCount = lieCount;
    }
    return info;
}

std::optional<LayoutPosInfo> LayoutComponent::GetLayoutInfo() {
    if (!content) {
        ErrLog("content is null");
        return std::nullopt;
    }
    if (!childNode) {
        ErrLog("childNode is null");
        return std::nullopt;
    }
    // This changes the template itself. Layout positions count from the content's top-left corner,
    // so the anchors must sit there; PlaceCell sets the same anchors on each cell.
    childNode->anchorMin = {0, 1};
    childNode->anchorMax = {0, 1};
    LayoutPosInfo info;
    info.dir = GetDirInfo();
    info.content = NodeOf(content);
    info.childLayoutNode = NodeOf(childNode);
    info.paddingInfo = paddingInfo;
    info.parentControlType = parentControlType;
    return info;
}

// The first cell is counted alone and each further one adds a cell plus a gap: 4 cells 100 high
// with a gap of 10 and padding of 5 at both ends need 10 + 100 + 3 * 110 = 440. Across the list
// the content keeps its size unless controlOtherOrientationSize fits it to one cell.
engine::Vector2 LayoutComponent::GetParentSize(int count) {
    if (!content || !childNode) return {};
    const engine::Vector2 current = content->sizeDelta;
    const float w = childNode->sizeDelta.x;
    const float h = childNode->sizeDelta.y;
    const PaddingInfo& p = paddingInfo;
    if (orientation == ViewDir::Vertical) {
        const float width = controlOtherOrientationSize ? p.left + p.right + w : current.x;
        return {width, p.top + p.bottom + h + (h + gap_y) * static_cast<float>(count - 1)};
    }
    if (orientation == ViewDir::Horizontal) {
        const float height = controlOtherOrientationSize ? p.top + p.bottom + h : current.y;
        return {p.left + p.right + w + (w + gap_x) * static_cast<float>(count - 1), height};
    }
    if (orientation == GridViewDir) {
        const DirInfo info = GetDirInfo();
        // The count that is not configured is 0, and starting from 1 keeps the `- 1` below from
        // going negative. For 10 items in 4 columns, GetLineLieCount then turns the rows into 3.
        int rows = std::max(1, info.lineCount);
        int columns = std::max(1, info.lieCount);
        info.GetLineLieCount(count, rows, columns);
        return {p.left + p.right + w + (w + gap_x) * static_cast<float>(columns - 1),
                p.top + p.bottom + h + (h + gap_y) * static_cast<float>(rows - 1)};
    }
    return current;
}

// Shifts a cell only across the list's direction; grid positions pass through unchanged. In a
// vertical list with a content 300 wide and cells of 100, Mid adds 150 - 50 = 100. In a horizontal
// list y runs negative downwards, so the same sizes give -100.
engine::Vector2 LayoutComponent::GetWorldPos(engine::Vector2 position) const {
    if (!content || !childNode) return position;
    const engine::Rect box = content->rect();
    const engine::Rect cell = childNode->rect();
    if (orientation == ViewDir::Vertical) {
        switch (otherDirType) {
            case OtherDirType::Mid: position.x += box.width / 2 - cell.width / 2; break;
            case OtherDirType::Top: position.x += paddingInfo.left; break;
            case OtherDirType::Down: position.x += box.width - cell.width - paddingInfo.right; break;
        }
    } else if (orientation == ViewDir::Horizontal) {
        switch (otherDirType) {
            case OtherDirType::Mid: position.y += cell.height / 2 - box.height / 2; break;
            case OtherDirType::Top: position.y += -paddingInfo.top; break;
            case OtherDirType::Down: position.y += cell.height - box.height + paddingInfo.bottom; break;
        }
    }
    return position;
}

engine::RectTransform* LayoutComponent::PlaceCell(const Item& item) {
    BasePoolComponent* pool = node_pool.Get();
    if (!pool) return nullptr;
    engine::Node* cellNode = pool->GetNode(content->node());
    if (!cellNode) return nullptr;
    auto* cell = cellNode->GetComponent<engine::RectTransform>();
    if (!cell) {
        ErrLog("cell has no RectTransform: ", cellNode->name());
        // The node already left the pool, so it goes back before the failure is reported to
        // SetData, which then stops placing cells.
        pool->RecycleNode(cellNode);
        return nullptr;
    }
    // A reused node may still carry an earlier position, so it is cleared before the anchors and
    // the final position are set.
    cellNode->SetLocalPosition({});
    cell->anchorMin = {0, 1};
    cell->anchorMax = {0, 1};
    cell->SetAnchoredPosition(GetWorldPos(item.GetPosition()));
    return cell;
}

// The index is the child order under the content, and RefreshData also passes it on as the data
// index, so the two must match. reverseArrangement changes where cells stand, not the order in
// which SetData takes them.
engine::RectTransform* LayoutComponent::CellAt(int index) {
    if (!content || index < 0 || static_cast<std::size_t>(index) >= content->node()->childCount()) {
        ErrLog("RefreshData index out of range: ", index);
        return nullptr;
    }
    return content->node()->GetChild(static_cast<std::size_t>(index))->GetComponent<engine::RectTransform>();
}

}  // namespace game
