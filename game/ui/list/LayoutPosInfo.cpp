/*
 * Computes the top-left corner of each cell from the direction, gaps, padding and sizes held in
 * the struct. SetDate rebuilds ItemList and then calls SetChildPosition, which picks a start point
 * and a signed step per axis and multiplies the step by the cell's row or column. GetParentRect
 * supplies the extent used for centring and reads the item count from ItemList, so the items must
 * exist first.
 */
#include "game/ui/list/LayoutPosInfo.h"

#include <algorithm>

namespace game {

void LayoutPosInfo::SetDate(int count) {
    Clear_Item();
    for (int i = 0; i < count; ++i) {
        Item item;
        item.childViewInfo = childLayoutNode;
        item.index = i;
        ItemList.push_back(item);
    }
    SetChildPosition();
}

void LayoutPosInfo::SetChildPosition() {
    const int n = static_cast<int>(ItemList.size());
    const float w = childLayoutNode.width;
    const float h = childLayoutNode.heigh;
    float sx = dir.gap_x;
    float sy = dir.gap_y;
    // Local copies, so the configured counts in `dir` survive for the next item count.
    int rows = dir.lineCount;
    int columns = dir.lieCount;
    dir.GetLineLieCount(n, rows, columns);

    if (parentControlType == ParentControlType::AutoSpacingByParentSize && n > 1) {
        // Without a fill direction the items form one line, so all `n` count along either axis.
        // The free room is shared among the gaps: 4 cells of 100 in a width of 500 with padding of
        // 5 on each side leave 90, or 30 per gap.
        const bool byCounts = dir.priorityDir == ViewDir::Horizontal || dir.priorityDir == ViewDir::Vertical;
        const int across = byCounts ? columns : n;
        const int down = byCounts ? rows : n;
        // A single line or column has no gap to stretch: it keeps the configured one.
        if (across > 1)
            sx = (content.width - w * across - paddingInfo.left - paddingInfo.right) / static_cast<float>(across - 1);
        if (down > 1)
            sy = (content.heigh - h * down - paddingInfo.top - paddingInfo.bottom) / static_cast<float>(down - 1);
    }

    const engine::Vector2 r = GetParentRect();
    float x0 = 0, dx = 0;
    if (HasHorizontalBit(dir.orientation)) {
        switch (dir.horizontalAlignmentType) {
            case AlignmentType::Mid:
                // Without padding, 3 cells of 100 with a gap of 20 take 340; in a width of 400 the
                // first starts at 30 and the next at 150.
                x0 = (content.width - r.x) / 2;
                dx = sx + w;
                break;
            case AlignmentType::LeftToRight:
                x0 = paddingInfo.left;
                dx = sx + w;
                break;
            case AlignmentType::RightToLeft:
                x0 = content.width - w - paddingInfo.right;
                dx = -(sx + w);
                break;
        }
    }
    float y0 = 0, dy = 0;
    if (HasVerticalBit(dir.orientation)) {
        switch (dir.verticalAlignmentType) {
            case AlignmentType::Mid:
                y0 = -(content.heigh - r.y) / 2;
                dy = -(sy + h);
                break;
            case AlignmentType::LeftToRight:
                y0 = -paddingInfo.top;
                dy = -(sy + h);
                break;
            case AlignmentType::RightToLeft:
                // The first cell rests on the bottom padding and later ones climb. With a content
                // 300 high, a cell of 100 and a bottom padding of 10, its top is at -190 and its
                // lower edge at -290.
                y0 = h - content.heigh + paddingInfo.bottom;
                dy = sy + h;
                break;
        }
    }

    for (int i = 0; i < n; ++i) {
        int column = i;
        int row = i;
        // With 4 columns filled row by row, item 6 lands in column 2, row 1; with 4 rows filled
        // column by column, it lands in column 1, row 2. The checks against 0 guard the divisions.
        // In a plain list both numbers equal `i`, and an axis outside the orientation has a step
        // of 0.
        if (dir.priorityDir == ViewDir::Horizontal) {
            column = columns > 0 ? i % columns : 0;
            row = columns > 0 ? i / columns : 0;
        } else if (dir.priorityDir == ViewDir::Vertical) {
            column = rows > 0 ? i / rows : 0;
            row = rows > 0 ? i % rows : i;
        }
        ItemList[i].index = i;
        ItemList[i].position = {x0 + dx * static_cast<float>(column), y0 + dy * static_cast<float>(row)};
    }
}

engine::Vector2 LayoutPosInfo::GetParentRect() const {
    if (parentControlType == ParentControlType::AutoSpacingByParentSize) return {content.width, content.heigh};
    const int n = static_cast<int>(ItemList.size());
    const float w0 = paddingInfo.left + paddingInfo.right + childLayoutNode.width;
    const float h0 = paddingInfo.top + paddingInfo.bottom + childLayoutNode.heigh;
    if (dir.orientation == ViewDir::Horizontal) return {w0 + SpaceX() * static_cast<float>(n - 1), h0};
    if (dir.orientation == ViewDir::Vertical) return {w0, h0 + SpaceY() * static_cast<float>(n - 1)};
    if (dir.orientation == GridViewDir) {
        int rows = dir.lineCount;
        int columns = dir.lieCount;
        dir.GetLineLieCount(n, rows, columns);
        return {w0 + SpaceX() * static_cast<float>(columns - 1), h0 + SpaceY() * static_cast<float>(rows - 1)};
    }
    return {w0, h0};
}

}  // namespace game
