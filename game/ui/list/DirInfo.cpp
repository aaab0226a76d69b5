/*
 * Builds layout directions for lists and grids and works out how many rows and columns a grid
 * fills. The factories fix one count at most, and GetLineLieCount derives the other from the
 * number of items. LayoutComponent and LayoutPosInfo both use that method, so content size and
 * cell positions agree.
 */
#include "game/ui/list/DirInfo.h"

#include <algorithm>

namespace game {

namespace {

// Rounds up, so a partly filled row still counts: 7 items by 3 gives (7 + 3 - 1) / 3 = 3. `b` must
// be above 0, which the caller checks first.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

DirInfo DirInfo::VerticalDir(float gap_y, AlignmentType alignment) {
    DirInfo info;
    info.orientation = ViewDir::Vertical;
    info.gap_y = gap_y;
    info.horizontalAlignmentType = alignment;
    info.verticalAlignmentType = alignment;
    return info;
}

DirInfo DirInfo::HorizontalDir(float gap_x, AlignmentType alignment) {
    DirInfo info;
    info.orientation = ViewDir::Horizontal;
    info.gap_x = gap_x;
    info.horizontalAlignmentType = alignment;
    info.verticalAlignmentType = alignment;
    return info;
}

DirInfo DirInfo::GridHorizontalDir(float gap_x, float gap_y, AlignmentType horizontalAlignmentType,
                                   AlignmentType verticalAlignmentType, int lieCount) {
    DirInfo info;
    info.orientation = GridViewDir;
    info.gap_x = gap_x;
    info.gap_y = gap_y;
    info.horizontalAlignmentType = horizontalAlignmentType;
    info.verticalAlignmentType = verticalAlignmentType;
    // Only the columns are fixed here; lineCount stays 0 until GetLineLieCount fills in the
    // caller's own copy.
    info.lieCount = lieCount;
    info.priorityDir = ViewDir::Horizontal;
    return info;
}

DirInfo DirInfo::GridVerticalDir(float gap_x, float gap_y, AlignmentType horizontalAlignmentType,
                                 AlignmentType verticalAlignmentType, int lineCount) {
    DirInfo info;
    info.orientation = GridViewDir;
    info.gap_x = gap_x;
    info.gap_y = gap_y;
    info.horizontalAlignmentType = horizontalAlignmentType;
    info.verticalAlignmentType = verticalAlignmentType;
    info.lineCount = lineCount;
    info.priorityDir = ViewDir::Vertical;
    return info;
}

void DirInfo::GetLineLieCount(int allCount, int& lines, int& lies) const {
    if (allCount < 3) return;
    if (priorityDir == ViewDir::Vertical) {
        if (lines <= 0) return;
        lies = CeilDiv(allCount, lines);
        // Unused rows are cut: 3 items in 5 rows give 1 column and 3 rows.
        lines = std::min(lines, allCount);
    } else if (priorityDir == ViewDir::Horizontal) {
        if (lies <= 0) return;
        lies = std::min(lies, allCount);
        lines = CeilDiv(allCount, lies);
    }
}

}  // namespace game
