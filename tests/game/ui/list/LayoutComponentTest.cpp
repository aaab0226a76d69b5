/*
 * Checks LayoutComponent, which fills a content node with pooled cells and places one for each
 * data item. Most tests set fields on the list, call Build, pass items to SetData and compare the
 * top-left corners of the cells with hand-worked positions. Others call GetParentSize and
 * GetDirInfo directly, which read the fields at the time of the call. The rest cover the pool, a
 * single refresh, missing nodes and data set before Build. Positions are measured from the top
 * left of the content with y going up, so lower cells have negative y.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/template/TemplateLoader.h"
#include "engine/template/TemplateTestSupport.h"
#include "game/ui/list/LayoutTestSupport.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::RectTransform;
using engine::Vector2;
using test::NameCell;

class LayoutComponentTest : public test::LayoutTest {};

TEST_F(LayoutComponentTest, VerticalListFromTheTopPlacesTopEdgesByGapAndPadding) {
    list->orientation = ViewDir::Vertical;
    list->gap_y = 10;
    list->verticalAlignmentType = AlignmentType::LeftToRight;
    list->otherDirType = OtherDirType::Top;
    list->paddingInfo.top = 20;
    Build();
    list->SetData(Names(4));
    const std::vector<RectTransform*> cells = Cells();
    ASSERT_EQ(cells.size(), 4u);
    // Each top is -(20 + i * 110): the top padding, then a step of 100 for the cell and 10 for the
    // gap.
    const float tops[] = {-20, -130, -240, -350};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(TopLeft(cells[i]).y, tops[i], 1e-3f) << "cell " << i;
        EXPECT_NEAR(TopLeft(cells[i]).x, 0, 1e-3f);
        // Cells are anchored to the content's top-left corner.
        EXPECT_EQ(cells[i]->anchorMin, Vector2(0, 1));
        EXPECT_EQ(cells[i]->anchorMax, Vector2(0, 1));
        EXPECT_EQ(cells[i]->GetComponent<NameCell>()->shown, "item" + std::to_string(i));
        EXPECT_EQ(cells[i]->GetComponent<NameCell>()->shownIndex, i);
    }
    EXPECT_FALSE(log->Contains(LogLevel::Error, ""));
}

TEST_F(LayoutComponentTest, APaddingWrittenInTheTemplatePlacesTheCells) {
    // Goes through the template loader, so it also checks that the nested paddingInfo fields and
    // the node names for content and childNode are resolved.
    tpltest::TempResources res;
    res.Write("UI/PaddedList.json", R"({ "name": "PaddedList", "components": [ { "type": "RectTransform" } ],
        "children": [
            { "name": "Content", "components": [ { "type": "RectTransform", "fields": { "sizeDelta": [400, 600] } } ] },
            { "name": "Cell", "active": false, "components": [
                { "type": "RectTransform", "fields": { "sizeDelta": [100, 100] } }, { "type": "NameCell" } ] },
            { "name": "List", "components": [ { "type": "LayoutComponent", "fields": {
                "content": "Content", "childNode": "Cell", "orientation": "Vertical", "gap_y": 10,
                "verticalAlignmentType": "LeftToRight", "otherDirType": "Top",
                "paddingInfo": { "top": 20, "left": 5 } } } ] } ] })");
    engine::Node* built = engine->templates().Instantiate("UI/PaddedList", root);
    ASSERT_NE(built, nullptr);
    auto* padded = built->Find("List")->GetComponent<LayoutComponent>();
    EXPECT_FLOAT_EQ(padded->paddingInfo.top, 20);
    EXPECT_FLOAT_EQ(padded->paddingInfo.left, 5);
    // Sides the template leaves out stay 0.
    EXPECT_FLOAT_EQ(padded->paddingInfo.right, 0);
    EXPECT_FLOAT_EQ(padded->paddingInfo.bottom, 0);
    padded->SetData(Names(2));
    engine::Node* holder = built->Find("Content");
    std::vector<const RectTransform*> shown;
    // Inactive children are skipped, so idle pool cells do not count as shown.
    for (std::size_t i = 0; i < holder->childCount(); ++i)
        if (holder->GetChild(i)->activeSelf()) shown.push_back(holder->GetChild(i)->GetComponent<RectTransform>());
    ASSERT_EQ(shown.size(), 2u);
    const float tops[] = {-20, -130};
    for (std::size_t i = 0; i < 2; ++i) {
        const RectTransform* cellRect = shown[i];
        EXPECT_NEAR(TopLeft(cellRect).y, tops[i], 1e-3f) << "cell " << i;
        // With Top, the cross position of a vertical list is the left padding.
        EXPECT_NEAR(TopLeft(cellRect).x, 5, 1e-3f) << "cell " << i;
    }
}

// The expected corner of a single cell for one pair of orientation and cross placement.
struct AcrossCase {
    const char* name;
    ViewDir orientation;
    OtherDirType other;
    Vector2 expectedTopLeft;
};

// Uses WithParamInterface rather than TestWithParam because LayoutTest already brings in the gtest
// Test base, and a second one would be ambiguous.
class LayoutAcrossTest : public test::LayoutTest, public ::testing::WithParamInterface<AcrossCase> {};

TEST_P(LayoutAcrossTest, PlacesTheCellAcrossTheList) {
    const AcrossCase& c = GetParam();
    list->orientation = c.orientation;
    list->otherDirType = c.other;
    list->verticalAlignmentType = AlignmentType::LeftToRight;
    list->horizontalAlignmentType = AlignmentType::LeftToRight;
    // The order is left, right, top, bottom.
    list->paddingInfo = {5, 15, 10, 30};
    Build();
    list->SetData(Names(1));
    ASSERT_EQ(Cells().size(), 1u);
    const Vector2 p = TopLeft(Cells()[0]);
    // Across a vertical list, Mid is (400 - 100) / 2 = 150 and ignores the padding, Top is the
    // left padding 5, and Down is 400 - 100 - 15 = 285. Along the list, x starts at the left
    // padding.
    EXPECT_NEAR(p.x, c.expectedTopLeft.x, 1e-3f);
    // Across a horizontal list the same rules give -(600 - 100) / 2 = -250, -10 and -(600 - 100 -
    // 30) = -470. Along a vertical list, y starts at the top padding, -10.
    EXPECT_NEAR(p.y, c.expectedTopLeft.y, 1e-3f);
}

// Content 400 x 600, cell 100 x 100, padding left 5, right 15, top 10, bottom 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutAcrossTest,
    ::testing::Values(AcrossCase{"VerticalMid", ViewDir::Vertical, OtherDirType::Mid, {150, -10}},
                      AcrossCase{"VerticalTop", ViewDir::Vertical, OtherDirType::Top, {5, -10}},
                      AcrossCase{"VerticalDown", ViewDir::Vertical, OtherDirType::Down, {285, -10}},
                      AcrossCase{"HorizontalMid", ViewDir::Horizontal, OtherDirType::Mid, {5, -250}},
                      AcrossCase{"HorizontalTop", ViewDir::Horizontal, OtherDirType::Top, {5, -10}},
                      AcrossCase{"HorizontalDown", ViewDir::Horizontal, OtherDirType::Down, {5, -470}}),
    [](const ::testing::TestParamInfo<AcrossCase>& info) { return std::string(info.param.name); });

TEST_F(LayoutComponentTest, GridByRowsPutsItemFourInColumnOneRowOne) {
    list->orientation = GridViewDir;
    list->priorityDir = ViewDir::Horizontal;
    list->lieCount = 3;
    list->gap_x = 10;
    list->gap_y = 10;
    list->horizontalAlignmentType = AlignmentType::LeftToRight;
    list->verticalAlignmentType = AlignmentType::LeftToRight;
    Build();
    list->SetData(Names(7));
    const std::vector<RectTransform*> cells = Cells();
    ASSERT_EQ(cells.size(), 7u);
    // Item 4 in 3 columns is column 4 % 3 = 1 and row 4 / 3 = 1, each one step of 110 from the
    // corner.
    EXPECT_NEAR(TopLeft(cells[4]).x, 110, 1e-3f);
    EXPECT_NEAR(TopLeft(cells[4]).y, -110, 1e-3f);
    EXPECT_NEAR(TopLeft(cells[6]).y, -220, 1e-3f) << "7 items in 3 columns take 3 rows";
    // Copied first, because GetLineLieCount overwrites its arguments and the layout's own counts
    // should stay as they are.
    int rows = list->layoutInfo->dir.lineCount;
    int columns = list->layoutInfo->dir.lieCount;
    list->layoutInfo->dir.GetLineLieCount(7, rows, columns);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(columns, 3);
}

TEST_F(LayoutComponentTest, ReverseArrangementGivesTheFirstItemTheLastPosition) {
    list->orientation = ViewDir::Vertical;
    list->verticalAlignmentType = AlignmentType::LeftToRight;
    list->reverseArrangement = true;
    Build();
    std::vector<std::pair<std::string, float>> placed;
    // The setter reads the position of its cell, so a cell must be placed before the setter runs
    // for it.
    list->SetData<std::string>(Names(3), [&](RectTransform* rt, const std::string& item, int index) {
        placed.emplace_back(item, TopLeft(rt).y);
        // Only the positions are reversed: the calls still come in data order with the data's own
        // index.
        EXPECT_EQ(item, "item" + std::to_string(index));
    });
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].first, "item0");
    // Three cells of 100 without a gap take tops 0, -100 and -200, handed out from the last one
    // back.
    EXPECT_NEAR(placed[0].second, -200, 1e-3f);
    EXPECT_NEAR(placed[1].second, -100, 1e-3f);
    EXPECT_NEAR(placed[2].second, 0, 1e-3f);
}

TEST_F(LayoutComponentTest, SetDataWithAnEmptyListOnlyReturnsTheCellsToThePool) {
    list->orientation = ViewDir::Vertical;
    Build();
    list->SetData(Names(3));
    ASSERT_EQ(Cells().size(), 3u);
    // The element type is spelled out because an empty list gives the compiler nothing to deduce
    // it from.
    list->SetData(std::vector<std::string>{});
    EXPECT_TRUE(Cells().empty());
    ASSERT_TRUE(list->node_pool);
    EXPECT_TRUE(list->node_pool->GetList.empty());
    // The three cells in use went back to the rest, so the pool again holds the whole number made
    // ahead.
    EXPECT_EQ(list->node_pool->PoolList.size(), static_cast<std::size_t>(LayoutComponent::PoolCountAhead));
    EXPECT_TRUE(list->layoutInfo->ItemList.empty());
}

TEST_F(LayoutComponentTest, SetDataAgainReusesTheCellsAndRefreshesThem) {
    list->orientation = ViewDir::Vertical;
    Build();
    // Twelve is two more than the pool makes ahead, so cells must be created on demand.
    list->SetData(Names(12));
    EXPECT_EQ(Cells().size(), 12u) << "the pool grows beyond the 10 made ahead";
    list->SetData(std::vector<std::string>{"a", "b"});
    const std::vector<RectTransform*> cells = Cells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->GetComponent<NameCell>()->shown, "a");
    EXPECT_EQ(cells[1]->GetComponent<NameCell>()->shown, "b");
    // The second call gives back the earlier twelve before it takes two; otherwise the old cells
    // would still be listed here.
    EXPECT_EQ(list->node_pool->GetList.size(), 2u);
}

TEST_F(LayoutComponentTest, ControlParentSizeSizesTheContentBeforePlacing) {
    list->orientation = ViewDir::Vertical;
    list->gap_y = 10;
    // Left 3, right 4, top 5, bottom 6.
    list->paddingInfo = {3, 4, 5, 6};
    list->verticalAlignmentType = AlignmentType::Mid;
    list->parentControlType = ParentControlType::ControlParentSize;
    list->controlOtherOrientationSize = true;
    Build();
    list->SetData(Names(3));
    // The cross size is one cell plus its padding: 3 + 4 + 100. It follows the cell because
    // controlOtherOrientationSize is on.
    EXPECT_FLOAT_EQ(content->sizeDelta.x, 107);
    // Padding 5 + 6, one cell of 100 and two more steps of 110 make 331.
    EXPECT_FLOAT_EQ(content->sizeDelta.y, 5 + 6 + 100 + 220);
    // The layout must hold the new height and not the old 600, because Mid alignment depends on
    // the size of the content.
    EXPECT_FLOAT_EQ(list->layoutInfo->content.heigh, 331);
}

TEST_F(LayoutComponentTest, GetParentSizeByDirection) {
    list->gap_x = 10;
    list->gap_y = 20;
    list->paddingInfo = {1, 2, 3, 4};
    Build();

    list->orientation = ViewDir::Vertical;
    // Along the list the size is padding + one cell + (n - 1) steps, here 2 * (100 + 20) = 240.
    // The width stays the content's own 400 until controlOtherOrientationSize is set.
    EXPECT_EQ(list->GetParentSize(3), Vector2(400, 3 + 4 + 100 + 240));
    list->controlOtherOrientationSize = true;
    EXPECT_EQ(list->GetParentSize(3), Vector2(103, 347));

    list->orientation = ViewDir::Horizontal;
    // The horizontal step is 100 + 10, so two items add one step of 110. The height is 3 + 4 + 100
    // = 107 while the flag is still on.
    EXPECT_EQ(list->GetParentSize(2), Vector2(1 + 2 + 100 + 110, 107));
    list->controlOtherOrientationSize = false;
    EXPECT_EQ(list->GetParentSize(2), Vector2(213, 600));

    list->orientation = GridViewDir;
    list->priorityDir = ViewDir::Horizontal;
    list->lieCount = 3;
    // Seven items in 3 columns take 3 rows, so each axis adds two steps: 2 * 110 across and 2 *
    // 120 down. Both axes are sized although the flag is off.
    EXPECT_EQ(list->GetParentSize(7), Vector2(3 + 100 + 220, 7 + 100 + 240));
    list->lieCount = 0;
    // With one column, 4 items take 4 rows and add three steps of 120.
    EXPECT_EQ(list->GetParentSize(4), Vector2(103, 7 + 100 + 360)) << "a count of 0 counts as 1";

    list->orientation = ViewDir::None;
    // Without a direction the content's current size comes back unchanged.
    EXPECT_EQ(list->GetParentSize(4), Vector2(400, 600));
}

TEST_F(LayoutComponentTest, AutoLineLieDerivesTheCountFromTheContent) {
    list->orientation = GridViewDir;
    list->autoLineLie = true;
    list->gap_x = 10;
    list->gap_y = 10;
    list->paddingInfo = {20, 30, 40, 50};

    list->priorityDir = ViewDir::Horizontal;
    // Called without Build, since the count comes from the list's fields and the sizes of the
    // content and the cell.
    DirInfo across = list->GetDirInfo();
    EXPECT_EQ(across.lieCount, 3) << "floor((400 - 20 + 30) / 110)";
    // The derived count is also written back to the list and replaces the configured one.
    EXPECT_EQ(list->lieCount, 3);
    EXPECT_EQ(across.lineCount, 0);

    list->priorityDir = ViewDir::Vertical;
    DirInfo down = list->GetDirInfo();
    EXPECT_EQ(down.lineCount, 5) << "floor((600 - 40 + 50) / 110)";
    EXPECT_EQ(list->lineCount, 5);
    // The first call set the list's column count to 3, yet a grid with vertical priority reports
    // 0, because its columns depend on the number of items.
    EXPECT_EQ(down.lieCount, 0);
}

TEST_F(LayoutComponentTest, AutoLineLieWithNoCellStepKeepsTheCountAndSaysWhy) {
    list->orientation = GridViewDir;
    list->autoLineLie = true;
    list->priorityDir = ViewDir::Horizontal;
    list->lieCount = 2;
    // A cell of no size and no gap give a step of 0, which cannot be divided by. The configured
    // count of 2 is then kept and an error is logged.
    cell->sizeDelta = {0, 0};
    EXPECT_EQ(list->GetDirInfo().lieCount, 2);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "autoLineLie"));
}

TEST_F(LayoutComponentTest, GetDirInfoOfAOneDirectionListTakesItsOwnAxisOnly) {
    list->gap_x = 4;
    list->gap_y = 6;
    list->lieCount = 2;
    list->lineCount = 3;
    list->horizontalAlignmentType = AlignmentType::RightToLeft;
    list->verticalAlignmentType = AlignmentType::LeftToRight;
    list->priorityDir = ViewDir::Horizontal;

    list->orientation = ViewDir::Vertical;
    DirInfo v = list->GetDirInfo();
    // Each field is set to a value that would show if it leaked through: gap_x is 4 on the list
    // but must come out as 0 here.
    EXPECT_FLOAT_EQ(v.gap_x, 0);
    EXPECT_FLOAT_EQ(v.gap_y, 6);
    // The list says RightToLeft for this axis, but a vertical list uses its vertical alignment for
    // both.
    EXPECT_EQ(v.horizontalAlignmentType, AlignmentType::LeftToRight);
    EXPECT_EQ(v.priorityDir, ViewDir::None);
    // The grid counts 2 and 3 and the priority are dropped, because a one-direction list has no
    // use for them.
    EXPECT_EQ(v.lieCount + v.lineCount, 0);

    list->orientation = ViewDir::Horizontal;
    DirInfo h = list->GetDirInfo();
    EXPECT_FLOAT_EQ(h.gap_x, 4);
    EXPECT_FLOAT_EQ(h.gap_y, 0);
    // The mirror case: the horizontal alignment replaces the vertical one.
    EXPECT_EQ(h.verticalAlignmentType, AlignmentType::RightToLeft);

    // A direction that is neither vertical nor horizontal takes the grid path, so counts and
    // priority pass through as set.
    list->orientation = ViewDir::None;
    DirInfo other = list->GetDirInfo();
    EXPECT_EQ(other.lieCount, 2);
    EXPECT_EQ(other.lineCount, 3);
    EXPECT_EQ(other.priorityDir, ViewDir::Horizontal);
}

TEST_F(LayoutComponentTest, RefreshDataRefreshesTheCellAtThatChildPosition) {
    list->orientation = ViewDir::Vertical;
    Build();
    list->SetData(Names(3));
    std::vector<std::string> order;
    list->RefreshData<std::string>("new", 1, [&](RectTransform* rt, const std::string& info, int index) {
        order.push_back("setter " + info + " " + std::to_string(index));
        // RefreshInfo has already run on the cell, so the setter sees the new text and can
        // override what the cell shows.
        EXPECT_EQ(rt->GetComponent<NameCell>()->shown, "new") << "RefreshInfo comes first";
    });
    EXPECT_EQ(order, std::vector<std::string>{"setter new 1"});
    EXPECT_EQ(Cells()[1]->GetComponent<NameCell>()->shown, "new");
    // Its neighbour keeps its old item, so one refresh does not run through the whole list.
    EXPECT_EQ(Cells()[0]->GetComponent<NameCell>()->shown, "item0");

    // The setter may be left out. An index past the cells is logged and not treated as a request
    // to add one.
    list->RefreshData<std::string>("x", 9);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "RefreshData index out of range: 9"));
}

// Which of the two required nodes to drop, and the error that must name it.
struct MissingCase {
    const char* name;
    bool dropContent;
    const char* message;
};

class LayoutMissingTest : public test::LayoutTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(LayoutMissingTest, LogsWhatIsMissingAndBuildsNothing) {
    // Dropped before Build, because that is when the list checks its nodes and creates its layout.
    if (GetParam().dropContent) list->content = nullptr;
    else list->childNode = nullptr;
    Build();
    EXPECT_TRUE(log->Contains(LogLevel::Error, GetParam().message));
    // No layout is created after the error, and SetData then has to cope with its absence: it
    // makes neither cells nor a pool.
    EXPECT_FALSE(list->layoutInfo);
    list->SetData(Names(2));
    EXPECT_TRUE(Cells().empty());
    EXPECT_FALSE(list->node_pool);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutMissingTest,
                         ::testing::Values(MissingCase{"Content", true, "content is null"},
                                           MissingCase{"ChildNode", false, "childNode is null"}),
                         [](const ::testing::TestParamInfo<MissingCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(LayoutComponentTest, SetDataBeforeAwakeStillBuilds) {
    list->orientation = ViewDir::Vertical;
    // Data arrives before Build here, the reverse of the other tests. The later Build must neither
    // lose the two cells nor add them again.
    list->SetData(Names(2));
    Build();
    EXPECT_EQ(Cells().size(), 2u);
}

}  // namespace
}  // namespace game
