#pragma once

#include "game/ui/list/AlignmentType.h"
#include "game/ui/list/ViewDir.h"

namespace game {

/// Direction, gaps, counts and alignment of a layout.
struct DirInfo {
    ViewDir orientation = ViewDir::None;
    float gap_x = 0;
    float gap_y = 0;
    /// Columns.
    int lieCount = 0;
    /// Rows.
    int lineCount = 0;
    AlignmentType horizontalAlignmentType = AlignmentType::Mid;
    AlignmentType verticalAlignmentType = AlignmentType::Mid;
    /// The direction a grid fills first.
    ViewDir priorityDir = ViewDir::None;

    static DirInfo VerticalDir(float gap_y, AlignmentType alignment);
    static DirInfo HorizontalDir(float gap_x, AlignmentType alignment);
    static DirInfo GridHorizontalDir(float gap_x, float gap_y, AlignmentType horizontalAlignmentType,
                                     AlignmentType verticalAlignmentType, int lieCount);
    static DirInfo GridVerticalDir(float gap_x, float gap_y, AlignmentType horizontalAlignmentType,
                                   AlignmentType verticalAlignmentType, int lineCount);

    /// Rows and columns that `allCount` items really take. Fewer than 3 items keep the
    /// given counts; a fixed count of 0 or less leaves both as they are (nothing to
    /// divide by).
    void GetLineLieCount(int allCount, int& lineCount, int& lieCount) const;
};

}  // namespace game
