/*
 * Checks a list that makes cells only for the lines in view plus one, and reuses them as it
 * scrolls. Setting the item count sizes the content, picks the shown indexes and calls bindCell
 * for the cells that need an item. The fixture logs those calls in `binds` and keeps the last
 * index per cell in `boundTo`, so a test can tell a reused cell from a new one. Layout fields and
 * kinds are set before SetItemCount, which lays the items out. Item rectangles are measured from
 * the content's top left corner with y going down into negatives, and their y is the lower edge.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "UiTestSupport.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VirtualList.h"
#include "support/TestNames.h"

using namespace engine;
using namespace engine::test;

namespace {

// A 400 x 500 list in the middle of a 750 x 1334 screen at scale 1: the view spans
// screen y 417..917 and x 175..575.
class VirtualListTest : public UiTest {
protected:
    VirtualListTest() {
        // Block exists only in the tests, so the component registry has to learn of it before the
        // list copies a cell template that carries one.
        engine.components().Register<Block>("Block").Base<Graphic>();
        Canvas* canvas = MakeCanvas("Canvas");
        view = MakeBlock("List", canvas->node(), {0, 0}, {400, 500});
        view->node()->AddComponent<RectMask2D>();
        scroll = view->node()->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        scroll->inertia = false;
        // Stretched to the view's width and given no height: the list sets the height from its
        // lines.
        content = MakeRect("Content", view->node(), {0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
        scroll->content = content;
        cellTemplate = MakeBlock("Cell", content->node(), {0, 0}, {100, 100})->node();
        // The template is itself a child of the content. Left active, it would be drawn as a stray
        // cell.
        cellTemplate->SetActive(false);
        list = view->node()->AddComponent<VirtualList>();
        list->cellSize = {400, 100};
        list->cellTemplate = cellTemplate;
        list->bindCell = [this](Node* cell, int index) {
            boundTo[cell] = index;
            binds.push_back(index);
        };
    }

    // Half open: Range(0, 6) is 0 to 5, matching the pairs that LineItems returns.
    std::vector<int> Range(int from, int to) {
        std::vector<int> out;
        for (int i = from; i < to; ++i) out.push_back(i);
        return out;
    }
    // Scrolls without running a frame. The position comes first, then the scroll's bounds, and the
    // list last, so that it picks its cells from the new offset.
    void ScrollTo(float y) {
        content->SetAnchoredPosition({0, y});
        scroll->UpdateBounds();
        list->UpdateVisible();
    }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    VirtualList* list = nullptr;
    Node* cellTemplate = nullptr;
    std::map<Node*, int> boundTo;
    std::vector<int> binds;
};

TEST_F(VirtualListTest, KeepsTheVisibleLinesPlusOne) {
    list->SetItemCount(500);
    EXPECT_EQ(list->VisibleIndexes(), Range(0, 6)) << "5 lines show in 500, one more waits";
    EXPECT_EQ(list->activeCellCount(), 6);
    EXPECT_EQ(list->createdCellCount(), 6);
    // The height counts the lines that have no cell too, so the scroll range is that of the full
    // list.
    EXPECT_NEAR(content->rect().height, 500 * 100, 1e-2f) << "the content holds every line";
}

TEST_F(VirtualListTest, BindsEachCellToTheItemItShowsAndPlacesIt) {
    list->SetItemCount(500);
    EXPECT_EQ(binds, Range(0, 6));
    for (int index : list->VisibleIndexes()) {
        Node* cell = list->GetCell(index);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(boundTo[cell], index);
        EXPECT_TRUE(cell->activeInHierarchy());
        const Rect r = RectTransform::ScreenRectOf(cell);
        // Item 0 hangs from the view's top at 917 and so starts at 817. Item 5 starts at 317,
        // wholly below the view's lower edge at 417: it is the one that waits.
        EXPECT_TRUE(NearRect(r, {175, 917 - 100.0f * (index + 1), 400, 100}, 0.01f)) << "item " << index;
    }
}

TEST_F(VirtualListTest, ScrollingRecyclesCellsInsteadOfMakingNewOnes) {
    list->SetItemCount(500);
    // Forgets the first six binds, so that what follows shows only what scrolling caused.
    binds.clear();
    ScrollTo(300);
    EXPECT_EQ(list->VisibleIndexes(), Range(3, 9));
    EXPECT_EQ(binds, Range(6, 9)) << "only the items that came into view are bound";
    EXPECT_EQ(list->createdCellCount(), 6) << "the cells of items 0..2 were reused";
    for (int index : list->VisibleIndexes()) EXPECT_EQ(boundTo[list->GetCell(index)], index);

    // Half a line off, six lines touch the view instead of five, so a seventh cell has to be made.
    ScrollTo(250);  // lines 2..7 overlap the view, and one more
    EXPECT_EQ(list->VisibleIndexes(), Range(2, 9));
    EXPECT_EQ(list->createdCellCount(), 7);

    // 500 lines of 100 less the view's 500 is 49500. No line follows the last, so five cells are
    // in use and the other two of the seven are switched off, not destroyed.
    ScrollTo(49500);  // the end: the last five lines
    EXPECT_EQ(list->VisibleIndexes(), Range(495, 500));
    EXPECT_EQ(list->createdCellCount(), 7);
    int inactive = 0;
    for (std::size_t i = 0; i < content->node()->childCount(); ++i)
        if (!content->node()->GetChild(i)->activeSelf()) ++inactive;
    EXPECT_EQ(inactive, 1 + 2) << "the template and two idle cells";
}

TEST_F(VirtualListTest, DraggingTheListShowsTheItemsThatScrollIn) {
    list->SetItemCount(100);
    input().queue().PushTouchDown(0, {375, 500});
    engine.Step(1 / 60.0f);
    // The drag begins here, and the next move carries the content 720 - 520 = 200. With inertia
    // off the release adds nothing.
    input().queue().PushTouchMove(0, {375, 520});
    engine.Step(1 / 60.0f);
    input().queue().PushTouchMove(0, {375, 720});  // 200 up: items 2..7 and one more
    engine.Step(1 / 60.0f);
    input().queue().PushTouchUp(0, {375, 720});
    engine.Step(1 / 60.0f);
    EXPECT_EQ(list->VisibleIndexes(), Range(2, 8));
}

TEST_F(VirtualListTest, AGridFillsLinesWithCellsPerLine) {
    list->cellSize = {100, 100};
    list->spacing = {10, 10};
    list->cellsPerLine = 3;
    list->SetItemCount(7);
    ASSERT_EQ(list->lineCount(), 3);
    EXPECT_EQ(list->LineItems(0), (std::pair{0, 3}));
    EXPECT_EQ(list->LineItems(1), (std::pair{3, 6}));
    EXPECT_EQ(list->LineItems(2), (std::pair{6, 7}));
    // Each step is cell plus spacing, 100 + 10. Column 1 starts at x 110; row 1 starts 110 down
    // and ends at 210, which gives y -210.
    EXPECT_TRUE(NearRect(list->GetItemRect(4), {110, -210, 100, 100})) << "column 1 of row 1";
    // Spacing lies between lines only, so three lines have two gaps: 320, less than the view, and
    // all seven items show.
    EXPECT_NEAR(content->rect().height, 3 * 100 + 2 * 10, 1e-3f);
    EXPECT_EQ(list->VisibleIndexes(), Range(0, 7));
}

struct FitCase {
    float width;
    int perLine;
};

class GridFit : public VirtualListTest, public ::testing::WithParamInterface<FitCase> {};

// n cells need n * 100 + (n - 1) * 10. Three need exactly 330, so 319 holds two, and four need
// 430, which 440 holds. A width of 50 holds none in full but still gets one, so a line is never
// empty.
TEST_P(GridFit, FitsAsManyCellsAsTheWidthHolds) {
    view->sizeDelta = {GetParam().width, 500};
    list->cellSize = {100, 100};
    list->spacing = {10, 10};
    // 0 asks the list to work the number out from the width.
    list->cellsPerLine = 0;
    list->SetItemCount(12);
    EXPECT_EQ(list->perLine(), GetParam().perLine);
    EXPECT_EQ(list->LineItems(0).second, GetParam().perLine);
}

INSTANTIATE_TEST_SUITE_P(Table, GridFit,
                         ::testing::Values(FitCase{330, 3}, FitCase{319, 2}, FitCase{300, 2}, FitCase{100, 1},
                                           FitCase{50, 1}, FitCase{440, 4}),
                         [](const auto& info) { return "Width" + test_names::Number(info.param.width); });

TEST_F(VirtualListTest, AResizedViewportChangesTheLines) {
    list->cellSize = {100, 100};
    list->cellsPerLine = 0;
    list->SetItemCount(12);
    EXPECT_EQ(list->perLine(), 4);
    // The width is a plain field, and the list notices the change in the next frame. 250 holds two
    // cells, so 12 items take six lines.
    view->sizeDelta = {250, 500};
    engine.Step(1 / 60.0f);
    EXPECT_EQ(list->perLine(), 2);
    EXPECT_EQ(list->lineCount(), 6);
    // The narrower view is still centred and starts at x 250. Item 3 is now column 1 of row 1: 250
    // + 100 across and 917 - 200 for its lower edge.
    EXPECT_TRUE(NearRect(RectTransform::ScreenRectOf(list->GetCell(3)), {250 + 100, 917 - 200, 100, 100}, 0.01f));
}

TEST_F(VirtualListTest, TitleRowsTakeAWholeLineAndFillersStayEmpty) {
    Node* title = MakeBlock("Title", content->node(), {0, 0}, {10, 10})->node();
    title->SetActive(false);
    enum { Cell = 0, Title = 1, Filler = 2 };
    // A section title, four cells, a filler, another title and two cells.
    const std::vector<int> kinds{Title, Cell, Cell, Cell, Cell, Filler, Title, Cell, Cell};
    list->cellSize = {100, 100};
    list->cellsPerLine = 3;
    list->paddingLeft = list->paddingRight = 20;
    // The title kind takes a line of its own, 40 high. The filler has no template: it uses up a
    // place in its line but gets no cell.
    list->SetKind(Title, title, true, 40);
    list->SetKind(Filler, nullptr);
    // Set before the count, because the kinds decide where lines break.
    list->kindOf = [&](int i) { return kinds[static_cast<std::size_t>(i)]; };
    list->SetItemCount(static_cast<int>(kinds.size()));

    ASSERT_EQ(list->lineCount(), 5);
    const std::vector<std::pair<int, int>> lines{{0, 1}, {1, 4}, {4, 6}, {6, 7}, {7, 9}};
    for (int l = 0; l < 5; ++l) EXPECT_EQ(list->LineItems(l), lines[static_cast<std::size_t>(l)]) << "line " << l;
    // 400 less 20 of padding on both sides is 360. Below the title the lines end at 140, 240, 280
    // and 380, which gives the lower edges checked next.
    EXPECT_TRUE(NearRect(list->GetItemRect(0), {20, -40, 360, 40})) << "the title spans the list";
    EXPECT_TRUE(NearRect(list->GetItemRect(4), {20, -240, 100, 100})) << "the cells start under it";
    EXPECT_TRUE(NearRect(list->GetItemRect(6), {20, -280, 360, 40}));
    EXPECT_EQ(list->GetCell(5), nullptr) << "a filler has no cell";
    ASSERT_NE(list->GetCell(0), nullptr);
    EXPECT_EQ(list->GetCell(0)->name(), "Title") << "a title comes from the title template";
    EXPECT_EQ(list->GetCell(1)->name(), "Cell");
    EXPECT_TRUE(NearRect(RectTransform::ScreenRectOf(list->GetCell(0)), {195, 877, 360, 40}, 0.01f));
    EXPECT_NEAR(content->rect().height, 40 + 100 + 100 + 40 + 100, 1e-3f);
}

// A kind without a SetKind call must not leave a hole: its items get cells like the first kind.
// Three items ask for kind 7, but the error is logged once, not once per item.
TEST_F(VirtualListTest, AKindNeverSetIsReportedAndShownAsTheFirstKind) {
    list->kindOf = [](int) { return 7; };
    list->SetItemCount(3);
    EXPECT_EQ(list->VisibleIndexes(), Range(0, 3));
    EXPECT_EQ(log->Count("kind 7 was never set"), 1u);
}

TEST_F(VirtualListTest, CountChangesRebindAndBadCountsAreRefused) {
    list->SetItemCount(20);
    list->SetItemCount(2);
    EXPECT_EQ(list->VisibleIndexes(), Range(0, 2));
    // A negative count is refused and changes nothing, so the list keeps its two items. 0 is a
    // valid count and empties it.
    list->SetItemCount(-1);
    EXPECT_EQ(list->itemCount(), 2);
    EXPECT_TRUE(Logged(LogLevel::Error, "item count -1 is below 0"));
    list->SetItemCount(0);
    EXPECT_TRUE(list->VisibleIndexes().empty());
    EXPECT_EQ(list->lineCount(), 0);
}

TEST_F(VirtualListTest, RefreshBindsTheShownCellsAgain) {
    list->SetItemCount(50);
    binds.clear();
    // Binds the six cells in place, for data that changed while the count did not.
    list->Refresh();
    EXPECT_EQ(binds, Range(0, 6));
    binds.clear();
    list->RefreshItem(3);
    list->RefreshItem(40);  // not shown: nothing to bind
    EXPECT_EQ(binds, (std::vector<int>{3}));
}

TEST_F(VirtualListTest, ScrollToIndexBringsTheItemToTheTop) {
    list->SetItemCount(100);
    list->ScrollToIndex(42);
    EXPECT_NEAR(content->anchoredPosition().y, 4200, 1e-2f);
    EXPECT_EQ(list->VisibleIndexes(), Range(42, 48));
    // Item 99 would need 9900, but the content ends at 10000 - 500 = 9500, so it shows as the last
    // of five lines and not at the top.
    list->ScrollToIndex(99);  // as far as the content goes
    EXPECT_NEAR(content->anchoredPosition().y, 9500, 1e-2f);
    EXPECT_EQ(list->VisibleIndexes(), Range(95, 100));
}

TEST_F(VirtualListTest, AHorizontalListRunsLeftToRight) {
    // The list's axis and the scroll's axes are separate settings and have to agree, so all three
    // change together before the count is set.
    list->axis = RectAxis::Horizontal;
    scroll->horizontal = true;
    scroll->vertical = false;
    list->cellSize = {100, 500};
    list->SetItemCount(30);
    EXPECT_EQ(list->VisibleIndexes(), Range(0, 5)) << "4 columns show in 400, one more waits";
    // Columns run from the view's left edge at 175, and a cell 500 high fills the view from 417
    // up.
    EXPECT_TRUE(NearRect(RectTransform::ScreenRectOf(list->GetCell(2)), {175 + 200, 417, 100, 500}, 0.01f));
    EXPECT_NEAR(content->rect().width, 3000, 1e-2f);
}

}  // namespace
