/*
 * Checks how DirInfo describes the direction of a list and works out the rows and columns of a
 * grid. The parameterised test feeds item and configured counts through GetLineLieCount, and the
 * other test reads back the fields set by the four builder functions. In these names a line is a
 * row and a lie is a column.
 */
#include <gtest/gtest.h>

#include "game/ui/list/DirInfo.h"

namespace game {
namespace {

// One grid count: the rows and columns as configured and as expected after the call. The name
// becomes part of the test name, so it must be unique and use letters, digits or underscores.
struct CountCase {
    const char* name;
    ViewDir priority;
    int items;
    int rows;
    int columns;
    int expectedRows;
    int expectedColumns;
};

class GetLineLieCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(GetLineLieCountTest, GivesRowsAndColumns) {
    const CountCase& c = GetParam();
    DirInfo info;
    info.orientation = GridViewDir;
    info.priorityDir = c.priority;
    // Local copies, because GetLineLieCount takes the configured counts and writes its results
    // into the same two variables.
    int rows = c.rows;
    int columns = c.columns;
    info.GetLineLieCount(c.items, rows, columns);
    EXPECT_EQ(rows, c.expectedRows);
    EXPECT_EQ(columns, c.expectedColumns);
}

// The priority direction fixes one count and the other is rounded up: 7 items in 3 columns need 3
// rows. A fixed count larger than the items shrinks to them, so 4 items in 6 columns give 1 row of
// 4. Two items, another priority or a fixed count of zero leave both values as they came in; for
// zero there is nothing to divide by.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetLineLieCountTest,
    ::testing::Values(CountCase{"HorizontalSevenInThreeColumnsTakeThreeRows", ViewDir::Horizontal, 7, 0, 3, 3, 3},
                      CountCase{"HorizontalFewerItemsThanColumns", ViewDir::Horizontal, 4, 0, 6, 1, 4},
                      CountCase{"HorizontalExactRows", ViewDir::Horizontal, 6, 0, 3, 2, 3},
                      CountCase{"VerticalSevenInThreeRowsTakeThreeColumns", ViewDir::Vertical, 7, 3, 0, 3, 3},
                      CountCase{"VerticalFewerItemsThanRows", ViewDir::Vertical, 3, 5, 0, 3, 1},
                      CountCase{"TwoItemsKeepTheConfiguredCountsHorizontal", ViewDir::Horizontal, 2, 5, 4, 5, 4},
                      CountCase{"TwoItemsKeepTheConfiguredCountsVertical", ViewDir::Vertical, 2, 5, 4, 5, 4},
                      CountCase{"OtherPriorityChangesNothing", ViewDir::None, 9, 2, 2, 2, 2},
                      CountCase{"ZeroColumnsLeavesBothAlone", ViewDir::Horizontal, 5, 0, 0, 0, 0},
                      CountCase{"ZeroRowsLeavesBothAlone", ViewDir::Vertical, 5, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST(DirInfoTest, BuildersSetOrientationGapsAlignmentsCountsAndPriority) {
    // A one-direction list takes a single alignment, and the vertical builder stores it for both
    // axes.
    const DirInfo v = DirInfo::VerticalDir(7, AlignmentType::RightToLeft);
    EXPECT_EQ(v.orientation, ViewDir::Vertical);
    EXPECT_FLOAT_EQ(v.gap_y, 7);
    EXPECT_FLOAT_EQ(v.gap_x, 0);
    EXPECT_EQ(v.horizontalAlignmentType, AlignmentType::RightToLeft);
    EXPECT_EQ(v.verticalAlignmentType, AlignmentType::RightToLeft);
    EXPECT_EQ(v.priorityDir, ViewDir::None);
    EXPECT_EQ(v.lieCount, 0);
    EXPECT_EQ(v.lineCount, 0);

    const DirInfo h = DirInfo::HorizontalDir(3, AlignmentType::LeftToRight);
    EXPECT_EQ(h.orientation, ViewDir::Horizontal);
    EXPECT_FLOAT_EQ(h.gap_x, 3);
    EXPECT_FLOAT_EQ(h.gap_y, 0);
    EXPECT_EQ(h.verticalAlignmentType, AlignmentType::LeftToRight);

    // A horizontal grid fixes the columns and leaves lineCount 0, since the rows follow from the
    // number of items.
    const DirInfo gh = DirInfo::GridHorizontalDir(1, 2, AlignmentType::LeftToRight, AlignmentType::Mid, 4);
    EXPECT_EQ(gh.orientation, GridViewDir);
    EXPECT_EQ(gh.priorityDir, ViewDir::Horizontal);
    EXPECT_EQ(gh.lieCount, 4);
    EXPECT_EQ(gh.lineCount, 0);
    EXPECT_EQ(gh.horizontalAlignmentType, AlignmentType::LeftToRight);
    EXPECT_EQ(gh.verticalAlignmentType, AlignmentType::Mid);

    const DirInfo gv = DirInfo::GridVerticalDir(1, 2, AlignmentType::Mid, AlignmentType::RightToLeft, 5);
    // The mirror case: the rows are fixed at 5 and the columns are left at 0.
    EXPECT_EQ(gv.priorityDir, ViewDir::Vertical);
    EXPECT_EQ(gv.lineCount, 5);
    EXPECT_EQ(gv.lieCount, 0);
    EXPECT_FLOAT_EQ(gv.gap_x, 1);
    EXPECT_FLOAT_EQ(gv.gap_y, 2);
}

}  // namespace
}  // namespace game
