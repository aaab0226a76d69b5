/*
 * Checks the coordinates that LayoutPosInfo works out for lists and grids, with plain numbers and
 * no scene nodes. Info fills in the inputs, SetDate turns an item count into ItemList, and
 * ExpectPositions compares that list with hand-worked points. Direction, padding and control type
 * are set before SetDate, because the positions are derived from them there. Points are measured
 * from the content's top-left corner, with x growing to the right and y going negative downwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/ui/list/LayoutPosInfo.h"

namespace game {
namespace {

// The sizes behind the expected numbers: with 100 x 100 cells a gap of 10 gives a step of 110. As
// the tests below show, padding is given in the order left, right, top, bottom.
LayoutPosInfo Info(DirInfo dir, PaddingInfo padding = {}, ParentControlType control = ParentControlType::None) {
    LayoutPosInfo info;
    info.dir = dir;
    info.paddingInfo = padding;
    info.content = {400, 600, {0.5f, 0.5f}};
    info.childLayoutNode = {100, 100, {0.5f, 0.5f}};
    info.parentControlType = control;
    return info;
}

// A size mismatch returns from this helper before the loop can index past the end of ItemList, but
// the calling test carries on.
void ExpectPositions(const LayoutPosInfo& info, const std::vector<engine::Vector2>& expected) {
    ASSERT_EQ(info.ItemList.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(info.ItemList[i].index, static_cast<int>(i));
        EXPECT_NEAR(info.ItemList[i].position.x, expected[i].x, 1e-4f) << "item " << i;
        EXPECT_NEAR(info.ItemList[i].position.y, expected[i].y, 1e-4f) << "item " << i;
    }
}

TEST(LayoutPosInfoTest, VerticalFromTheTopPlacesTopEdgesByGapAndPadding) {
    LayoutPosInfo info = Info(DirInfo::VerticalDir(10, AlignmentType::LeftToRight), {0, 0, 20, 0});
    info.SetDate(4);
    ExpectPositions(info, {{0, -20}, {0, -130}, {0, -240}, {0, -350}});
}

TEST(LayoutPosInfoTest, VerticalFromTheBottomClimbs) {
    LayoutPosInfo info = Info(DirInfo::VerticalDir(10, AlignmentType::RightToLeft), {0, 0, 0, 5});
    info.SetDate(2);
    // y0 = 100 - 600 + 5, step +110
    ExpectPositions(info, {{0, -495}, {0, -385}});
}

TEST(LayoutPosInfoTest, VerticalMidCentresTheNeededRect) {
    LayoutPosInfo info = Info(DirInfo::VerticalDir(10, AlignmentType::Mid));
    info.SetDate(3);
    // needed height 100 + 110 * 2 = 320, so y0 = -(600 - 320) / 2
    ExpectPositions(info, {{0, -140}, {0, -250}, {0, -360}});
}

TEST(LayoutPosInfoTest, HorizontalAlignments) {
    LayoutPosInfo left = Info(DirInfo::HorizontalDir(10, AlignmentType::LeftToRight), {7, 0, 0, 0});
    left.SetDate(3);
    ExpectPositions(left, {{7, 0}, {117, 0}, {227, 0}});

    // Item 0 is the rightmost one: it starts at 400 - 100 - 8 = 292 and the next lies 110 further
    // left.
    LayoutPosInfo right = Info(DirInfo::HorizontalDir(10, AlignmentType::RightToLeft), {0, 8, 0, 0});
    right.SetDate(2);
    ExpectPositions(right, {{292, 0}, {182, 0}});

    // Two cells without a gap need 200 of the 400, which leaves a margin of 100 before item 0.
    LayoutPosInfo mid = Info(DirInfo::HorizontalDir(0, AlignmentType::Mid));
    mid.SetDate(2);
    ExpectPositions(mid, {{100, 0}, {200, 0}});
}

// With 3 items per row, item 4 falls in column 4 % 3 = 1 and row 4 / 3 = 1, and item 6 in column 0
// of row 2.
TEST(LayoutPosInfoTest, GridByRowsPutsItemFourInColumnOneRowOne) {
    LayoutPosInfo info =
        Info(DirInfo::GridHorizontalDir(10, 10, AlignmentType::LeftToRight, AlignmentType::LeftToRight, 3));
    info.SetDate(7);
    EXPECT_NEAR(info.ItemList[4].position.x, 110, 1e-4f);
    EXPECT_NEAR(info.ItemList[4].position.y, -110, 1e-4f);
    EXPECT_NEAR(info.ItemList[6].position.x, 0, 1e-4f);
    EXPECT_NEAR(info.ItemList[6].position.y, -220, 1e-4f) << "the seventh item starts the third row";
    // The partly filled third row counts in full, so both sides come to 3 * 100 + 2 * 10 = 320.
    const engine::Vector2 needed = info.GetParentRect();
    EXPECT_FLOAT_EQ(needed.x, 320);
    EXPECT_FLOAT_EQ(needed.y, 320);
}

// For this direction the 2 limits the items in a column, so item 2 wraps to the top of the next
// column at x = 110.
TEST(LayoutPosInfoTest, GridByColumnsFillsDownFirst) {
    LayoutPosInfo info =
        Info(DirInfo::GridVerticalDir(10, 10, AlignmentType::LeftToRight, AlignmentType::LeftToRight, 2));
    info.SetDate(3);
    ExpectPositions(info, {{0, 0}, {0, -110}, {110, 0}});
}

// A count of 0 has to be handled apart, since it cannot serve as a divisor.
TEST(LayoutPosInfoTest, GridWithoutRowsPutsEveryItemInColumnZero) {
    LayoutPosInfo info =
        Info(DirInfo::GridVerticalDir(10, 10, AlignmentType::LeftToRight, AlignmentType::LeftToRight, 0));
    info.SetDate(3);
    ExpectPositions(info, {{0, 0}, {0, -110}, {0, -220}});
}

TEST(LayoutPosInfoTest, AutoSpacingStretchesTheGapsToFillTheContent) {
    LayoutPosInfo info =
        Info(DirInfo::GridHorizontalDir(0, 0, AlignmentType::LeftToRight, AlignmentType::LeftToRight, 3), {},
             ParentControlType::AutoSpacingByParentSize);
    info.SetDate(6);
    // 3 columns in 400: gap 50; 2 rows in 600: gap 400
    ExpectPositions(info, {{0, 0}, {150, 0}, {300, 0}, {0, -500}, {150, -500}, {300, -500}});
    const engine::Vector2 needed = info.GetParentRect();
    EXPECT_FLOAT_EQ(needed.x, 400);
    EXPECT_FLOAT_EQ(needed.y, 600);
}

// The gap comes from the 3 columns in use, (400 - 300) / 2 = 50; counting all 4 configured columns
// would give 0.
TEST(LayoutPosInfoTest, AutoSpacingWithASingleRowKeepsTheConfiguredGap) {
    LayoutPosInfo info =
        Info(DirInfo::GridHorizontalDir(0, 7, AlignmentType::LeftToRight, AlignmentType::LeftToRight, 4), {},
             ParentControlType::AutoSpacingByParentSize);
    info.SetDate(3);
    // 3 columns in 400: gap 50; one row, nothing to stretch
    ExpectPositions(info, {{0, 0}, {150, 0}, {300, 0}});
}

// The gap is (600 - 3 * 100) / 2 = 150, so the step is 250 and the last cell ends at the content's
// bottom edge.
TEST(LayoutPosInfoTest, AutoSpacingOfAOneDirectionListUsesTheItemCount) {
    LayoutPosInfo info = Info(DirInfo::VerticalDir(0, AlignmentType::LeftToRight), {0, 0, 0, 0},
                              ParentControlType::AutoSpacingByParentSize);
    info.SetDate(3);
    ExpectPositions(info, {{0, 0}, {0, -250}, {0, -500}});
}

// The stored position is the top-left corner and the pivot's y counts from the bottom: x = 10 +
// 100 * 0.25 = 35, y = -20 - 50 * (1 - 0.2) = -60.
TEST(LayoutPosInfoTest, ItemPositionIsThePivotPoint) {
    Item item;
    item.childViewInfo = {100, 50, {0.25f, 0.2f}};
    item.position = {10, -20};
    EXPECT_FLOAT_EQ(item.GetPosition().x, 35);
    EXPECT_FLOAT_EQ(item.GetPosition().y, -60);
}

TEST(LayoutPosInfoTest, SetDateReplacesTheItems) {
    LayoutPosInfo info = Info(DirInfo::VerticalDir(0, AlignmentType::LeftToRight));
    info.SetDate(5);
    info.SetDate(2);
    EXPECT_EQ(info.ItemList.size(), 2u);
    info.Clear_Item();
    EXPECT_TRUE(info.ItemList.empty());
}

}  // namespace
}  // namespace game
