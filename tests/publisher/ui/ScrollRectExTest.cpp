/*
 * Exercises ScrollRectEx, a list that keeps cells only for the lines in view and reuses them as it
 * scrolls. The fixture prepares an inactive list with a scroll rect, a content node and a cell
 * template; a test adjusts sizes and settings, calls Build, sets a total and then scrolls,
 * selects, adds or deletes. Results are read from the content's offset, the cells in use, the
 * callbacks recorded in `selections` and `selected`, and the log. Most tests use a view 100 wide,
 * so that one cell fills a line and an index equals its line number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "publisher/ui/CustomScrollRectIndex.h"
#include "publisher/ui/ScrollRectEx.h"

namespace publisher {
namespace {

using engine::LogLevel;
using engine::Node;
using engine::RectTransform;
using engine::Vector2;

constexpr float kFrame = 1 / 60.0f;

// A vertical list of 330 x 500 with 100 x 100 cells, built inactive so a test can
// change the settings before the list sets itself up (Build).
class ScrollRectExTest : public ::testing::Test {
protected:
    ScrollRectExTest() {
        engine::Log::ClearSinks();
        engine::Log::AddSink(log);
        listNode = Node::Create(engine, "List");
        listNode->SetActive(false);
        view = listNode->AddComponent<RectTransform>();
        view->sizeDelta = {330, 500};
        scroll = listNode->AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        scroll->movementType = engine::ScrollRect::MovementType::Clamped;
        scroll->inertia = false;
        Node* contentNode = Node::Create(engine, "Content", listNode);
        scroll->content = contentNode->AddComponent<RectTransform>();
        // The template hangs under a node of its own, not under Content, so the content's children
        // are cells alone and can be counted.
        Node* holder = Node::Create(engine, "Templates");
        cellTemplate = Node::Create(engine, "Cell", holder);
        cellTemplate->AddComponent<RectTransform>()->sizeDelta = {100, 100};
        list = listNode->AddComponent<ScrollRectEx>();
        list->ItemTemplate = cellTemplate;
        // Records each call as the index with "+" for selected or "-" for deselected, so a test
        // can compare the order of calls as well as their outcome.
        list->SelectSetter = [this](CustomScrollRectIndex* cell, bool selected) {
            selections.push_back(std::to_string(cell->Index()) + (selected ? "+" : "-"));
        };
        list->SelectCallback = [this](int index) { selected.push_back(index); };
    }
    ~ScrollRectExTest() override {
        // The list's callbacks write to `selections` and `selected`, which are declared after
        // `engine` and so are destroyed before it. Destroying the nodes here comes while both
        // still exist.
        engine.DestroyAll();
        engine::Log::ClearSinks();
    }

    // Activates the list and runs one frame, after which its set-up is done. Sizes, padding,
    // spacing and the template are meant to be in place before this call.
    void Build() {
        listNode->SetActive(true);
        engine.Step(kFrame);
    }

    std::vector<int> InUse() const {
        std::vector<int> out;
        for (CustomScrollRectIndex* cell : list->ItemsInUse()) out.push_back(cell->Index());
        // Sorted because the list promises no order for its cells in use. A duplicate index would
        // still show up, since the result is a vector and not a set.
        std::sort(out.begin(), out.end());
        return out;
    }

    // Half open: Range(2, 8) is 2 to 7, so `to - from` is the number of cells expected.
    static std::vector<int> Range(int from, int to) {
        std::vector<int> out;
        for (int i = from; i < to; ++i) out.push_back(i);
        return out;
    }

    float ContentY() const { return list->mContent->anchoredPosition().y; }

    /// Steps frames until the list stops scrolling (a bounded number of them).
    void StepUntilStill() {
        // At most 600 frames, ten seconds of game time; a scroll that never ends then fails the
        // caller's assertions instead of looping for ever.
        for (int i = 0; i < 600 && list->scrolling; ++i) engine.Step(kFrame);
    }

    std::shared_ptr<engine::MemoryLogSink> log = std::make_shared<engine::MemoryLogSink>();
    engine::Engine engine;
    Node* listNode = nullptr;
    RectTransform* view = nullptr;
    engine::ScrollRect* scroll = nullptr;
    Node* cellTemplate = nullptr;
    ScrollRectEx* list = nullptr;
    std::vector<std::string> selections;
    std::vector<int> selected;
};

TEST_F(ScrollRectExTest, SetUpPinsTheContentToTheTopEdge) {
    Build();
    ASSERT_EQ(list->mContent, scroll->content);
    EXPECT_FALSE(list->mHorizontal);
    EXPECT_EQ(list->mContent->pivot, Vector2(0, 1));
    EXPECT_EQ(list->mContent->anchorMin, Vector2(0, 1));
    EXPECT_EQ(list->mContent->anchorMax, Vector2(1, 1));
    EXPECT_EQ(list->CellSize(), Vector2(100, 100));
    EXPECT_TRUE(InUse().empty());
    EXPECT_EQ(list->SelectIndex(), -1);
    EXPECT_FALSE(log->Contains(LogLevel::Error, ""));
}

TEST_F(ScrollRectExTest, AListFiveHundredHighWithCellsOfOneHundredKeepsSixLines) {
    view->sizeDelta = {100, 500};
    Build();
    // Five cells of 100 fill the 500 of the view, and one more line covers the cell that shows
    // partly while scrolling. The content is still sized for the whole total, 100 x 100 = 10000.
    EXPECT_EQ(list->mViewLineCount, 6);
    EXPECT_EQ(list->mPerLineCellNum, 1);
    list->SetTotal(100);
    EXPECT_EQ(InUse(), Range(0, 6));
    EXPECT_FLOAT_EQ(list->mContent->sizeDelta.y, 10000);
}

struct PerLineCase {
    const char* name;
    float width;
    int perLine;
    int margin;
};

class ScrollRectExPerLineTest : public ScrollRectExTest, public ::testing::WithParamInterface<PerLineCase> {};

// With a spacing of 10, n cells need 100n + 10(n - 1). A width of 330 holds three (320) and leaves
// 10, so 5 on each side; 300 holds two (210) and leaves 90, so 45. A width of 60 still gets one
// cell per line, and its margin stays 0 instead of going negative.
TEST_P(ScrollRectExPerLineTest, FitsCellsAcrossAndCentresThem) {
    const PerLineCase& c = GetParam();
    view->sizeDelta = {c.width, 500};
    list->Spacing = {10, 0};
    Build();
    EXPECT_EQ(list->mPerLineCellNum, c.perLine);
    EXPECT_EQ(list->ExtraPadding.left, c.margin);
    EXPECT_EQ(list->ExtraPadding.right, c.margin);
    EXPECT_EQ(list->ExtraPadding.top, 0);
    EXPECT_EQ(list->ExtraPadding.bottom, 0);
    if (c.perLine > 1) {
        const Vector2 second = list->GetPosition(1);
        // Positions are cell centres: 50 is half a cell and 110 a cell plus its spacing. Width 330
        // gives 165 and width 300 gives 205. The y axis points up, so lower lines are more
        // negative.
        EXPECT_FLOAT_EQ(second.x, 50 + 110 + static_cast<float>(c.margin));
        EXPECT_FLOAT_EQ(second.y, -50);
    }
    const Vector2 nextLine = list->GetPosition(c.perLine);
    EXPECT_FLOAT_EQ(nextLine.x, 50 + static_cast<float>(c.margin));
    EXPECT_FLOAT_EQ(nextLine.y, -150);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollRectExPerLineTest,
                         ::testing::Values(PerLineCase{"Width330", 330, 3, 5}, PerLineCase{"Width300", 300, 2, 45},
                                           PerLineCase{"NarrowerThanACell", 60, 1, 0}),
                         [](const ::testing::TestParamInfo<PerLineCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ScrollRectExTest, PaddingShiftsTheCellsAndLengthensTheContent) {
    view->sizeDelta = {100, 500};
    // The order is left, right, top, bottom. The left 4 puts the centre at x = 54, and the top 20
    // adds to two lines of 110 and half a cell for y = -290.
    list->Padding = {4, 6, 20, 30};
    list->Spacing = {0, 10};
    Build();
    list->SetTotal(3);
    EXPECT_EQ(list->GetPosition(2), Vector2(54, -(50 + 220 + 20)));
    // Three lines need 300 + 20 of spacing + 50 of padding = 370, less than the view's 500.
    EXPECT_FLOAT_EQ(list->mContent->sizeDelta.y, 500) << "shorter than the view: the view's length";
    list->SetTotal(10);
    // Ten cells, nine gaps of 10, and top and bottom padding of 20 + 30 make 1140.
    EXPECT_FLOAT_EQ(list->mContent->sizeDelta.y, 1000 + 90 + 50);
    CustomScrollRectIndex* cell = list->GetItem(2);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->GetComponent<RectTransform>()->anchoredPosition(), list->GetPosition(2));
}

TEST_F(ScrollRectExTest, SetTotalZeroClearsTheSelectionAndFiveSelectsItemZero) {
    Build();
    // With nothing selected, a total above zero selects item 0 and reports it through
    // SelectCallback.
    list->SetTotal(5);
    EXPECT_EQ(list->SelectIndex(), 0);
    EXPECT_EQ(selected, std::vector<int>{0});
    list->SelectItem(3);
    list->SetTotal(0);
    EXPECT_EQ(list->SelectIndex(), -1);
    EXPECT_TRUE(InUse().empty());
    selected.clear();
    list->SetTotal(5);
    EXPECT_EQ(list->SelectIndex(), 0);
    EXPECT_EQ(selected, std::vector<int>{0});
    list->SelectItem(4);
    list->SetTotal(6);
    EXPECT_EQ(list->SelectIndex(), 4) << "a valid selection stays";
    list->SetTotal(2);
    EXPECT_EQ(list->SelectIndex(), 0) << "a selection past the new total goes back to item 0";
}

TEST_F(ScrollRectExTest, AddItemAtTheTotalAppendsAndPastItLogs) {
    Build();
    list->SetTotal(3);
    list->AddItem(3);
    EXPECT_EQ(list->Total(), 4);
    EXPECT_EQ(InUse(), Range(0, 4));
    ASSERT_TRUE(list->GetItem(3));
    EXPECT_EQ(list->GetItem(3)->GetComponent<RectTransform>()->anchoredPosition(), list->GetPosition(3));

    // Valid positions run from 0 to the total inclusive. The total is 4 here, so 5 is refused with
    // a log line and leaves the list unchanged, as does -1.
    list->AddItem(5);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Add Error Index: 5"));
    list->AddItem(-1);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Add Error Index: -1"));
    EXPECT_EQ(list->Total(), 4);
}

TEST_F(ScrollRectExTest, AddItemInFrontMovesTheCellsAndTheSelectionUp) {
    Build();
    list->SetTotal(3);
    list->SelectItem(1);
    CustomScrollRectIndex* formerOne = list->GetItem(1);
    std::vector<int> filled;
    // Set only after SetTotal has filled the first cells, so `filled` holds just the work done by
    // AddItem.
    list->ItemSetter = [&](CustomScrollRectIndex* cell) { filled.push_back(cell->Index()); };
    list->AddItem(0);
    EXPECT_EQ(list->Total(), 4);
    EXPECT_EQ(list->SelectIndex(), 2);
    // The same cell object now carries index 2: existing cells are renumbered and moved, not
    // refilled.
    EXPECT_EQ(list->GetItem(2), formerOne);
    EXPECT_EQ(InUse(), Range(0, 4));
    EXPECT_EQ(filled, std::vector<int>{0}) << "only the new cell is filled";
}

TEST_F(ScrollRectExTest, DeleteItemMovesTheCellsDownAndClearsADeletedSelection) {
    view->sizeDelta = {100, 200};  // 3 lines in use
    Build();
    list->SetTotal(6);
    EXPECT_EQ(InUse(), Range(0, 3));
    list->SelectItem(1);
    CustomScrollRectIndex* formerTwo = list->GetItem(2);
    list->DeleteItem(1);
    EXPECT_EQ(list->Total(), 5);
    EXPECT_EQ(list->SelectIndex(), -1);
    // The cell that showed item 2 now stands for item 1. That leaves index 2 without a cell, and
    // one is supplied so the view stays full.
    EXPECT_EQ(list->GetItem(1), formerTwo);
    EXPECT_EQ(InUse(), Range(0, 3)) << "the highest index in use is made again";

    // Item 3 has no cell, since only 0 to 2 are in use; a selection is kept as an index and needs
    // none. Deleting item 0 moves it to 2.
    list->SelectItem(3);
    list->DeleteItem(0);
    EXPECT_EQ(list->SelectIndex(), 2);

    // Four items remain, so the last valid index is 3. Unlike AddItem, DeleteItem refuses an index
    // equal to the total.
    list->DeleteItem(4);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Delete Error Index: 4"));
    EXPECT_EQ(list->Total(), 4);
}

TEST_F(ScrollRectExTest, ScrollingRecyclesCellsOutOfViewAndReusesThem) {
    view->sizeDelta = {100, 500};
    Build();
    std::vector<int> filled;
    list->ItemSetter = [&](CustomScrollRectIndex* cell) { filled.push_back(cell->Index()); };
    list->SetTotal(20);
    filled.clear();
    // A copy of the pointers, kept to show below that the cells in use after scrolling are these
    // same objects.
    const std::vector<CustomScrollRectIndex*> first = list->ItemsInUse();
    int otherActions = 0;
    list->OtherScrollAction.push_back([&] { ++otherActions; });

    list->mContent->SetAnchoredPosition({0, 250});
    engine.Step(kFrame);
    EXPECT_EQ(list->StartLineIndex(), 2);
    EXPECT_EQ(InUse(), Range(2, 8));
    EXPECT_EQ(filled, (std::vector<int>{6, 7}));
    EXPECT_GE(otherActions, 1);
    for (CustomScrollRectIndex* cell : list->ItemsInUse())
        EXPECT_NE(std::find(first.begin(), first.end(), cell), first.end()) << "recycled cells come back";
    EXPECT_TRUE(list->mUnUsedQueue.empty());
    EXPECT_EQ(list->mContent->node()->childCount(), 6u);
}

TEST_F(ScrollRectExTest, ScrollIndexToBeginJumpsWithSkipAction) {
    view->sizeDelta = {100, 500};
    Build();
    list->SetTotal(20);
    CustomScrollRectIndex* arrived = nullptr;
    // The final `true` skips the glide: the offset, the callback and the cells in use are all
    // settled when the call returns, with no frame stepped.
    list->ScrollIndexToBegin(
        10, [&](CustomScrollRectIndex* cell) { arrived = cell; }, true);
    EXPECT_FLOAT_EQ(ContentY(), 1000);
    EXPECT_FALSE(list->scrolling);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->Index(), 10);
    EXPECT_EQ(list->StartLineIndex(), 10);
}

struct TargetCase {
    const char* name;
    // Chooses which of the three scroll calls the test makes; each aligns the cell with a
    // different point of the view.
    int which;  // 0 begin, 1 centre, 2 end
    int index;
    float contentY;
};

class ScrollRectExTargetTest : public ScrollRectExTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(ScrollRectExTargetTest, GlidesToTheFractionOfTheViewClampedToTheContent) {
    const TargetCase& c = GetParam();
    view->sizeDelta = {100, 500};
    Build();
    list->SetTotal(20);
    int calls = 0;
    auto done = [&](CustomScrollRectIndex*) { ++calls; };
    if (c.which == 0) list->ScrollIndexToBegin(c.index, done);
    if (c.which == 1) list->ScrollIndexToCenter(c.index, done);
    if (c.which == 2) list->ScrollIndexToEnd(c.index, done);
    EXPECT_TRUE(list->scrolling);
    engine.Step(kFrame);
    StepUntilStill();
    EXPECT_FALSE(list->scrolling);
    // Exactly one call, however many frames the glide took.
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(ContentY(), c.contentY);
}

// The content is 2000 long in a view of 500, so offsets run from 0 to 1500. Begin puts item 5 at
// 500. Centre takes the middle of item 10, 1050, less half the view: 800. End takes its far edge,
// 1100, less the view: 600. Item 19 would start at 1900 and is held to 1500; item 1 would end at
// 200 - 500 = -300 and is held to 0.
INSTANTIATE_TEST_SUITE_P(Cases, ScrollRectExTargetTest,
                         ::testing::Values(TargetCase{"Begin", 0, 5, 500}, TargetCase{"Centre", 1, 10, 800},
                                           TargetCase{"End", 2, 10, 600}, TargetCase{"ClampedAtTheEnd", 0, 19, 1500},
                                           TargetCase{"ClampedAtTheStart", 2, 1, 0}),
                         [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

TEST_F(ScrollRectExTest, TheGlideRunsOnScaledTimeAndHoldsWhileTheGameIsPaused) {
    view->sizeDelta = {100, 500};
    Build();
    list->SetTotal(20);
    // At a time scale of 0 the frames still run but no game time passes, so the glide keeps its
    // place and stays pending until the scale returns to 1.
    engine.time().timeScale = 0;
    list->ScrollIndexToBegin(5);
    for (int i = 0; i < 30; ++i) engine.Step(kFrame);
    EXPECT_FLOAT_EQ(ContentY(), 0);
    EXPECT_TRUE(list->scrolling);
    engine.time().timeScale = 1;
    engine.Step(kFrame);
    EXPECT_GT(ContentY(), 0);
    StepUntilStill();
    EXPECT_FLOAT_EQ(ContentY(), 500);
}

TEST_F(ScrollRectExTest, ScrollToBeginAndEnd) {
    view->sizeDelta = {100, 500};
    Build();
    list->SetTotal(20);
    list->ScrollToEnd();
    StepUntilStill();
    EXPECT_FLOAT_EQ(ContentY(), 1500);
    list->ScrollToBegin();
    StepUntilStill();
    EXPECT_FLOAT_EQ(ContentY(), 0);
}

TEST_F(ScrollRectExTest, ScrollToSelfBringsACellCutAtTheEndIntoView) {
    // A height of 450 is not a whole number of cells, which leaves item 4 cut by the end of the
    // view.
    view->sizeDelta = {100, 450};
    Build();
    list->SetTotal(20);
    CustomScrollRectIndex* cell = list->GetItem(4);  // spans 400..500 of a 450 view
    ASSERT_TRUE(cell);
    CustomScrollRectIndex* arrived = nullptr;
    cell->ScrollToSelf([&](CustomScrollRectIndex* c) { arrived = c; });
    ASSERT_TRUE(list->scrolling);
    // Had this call replaced the glide under way, the first callback would be lost and `arrived`
    // would stay null.
    cell->ScrollToSelf();  // ignored while scrolling
    StepUntilStill();
    EXPECT_FLOAT_EQ(ContentY(), 600 - 450) << "the next cell ends the view";
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->Index(), 5);

    // The view now spans 150 to 600, so item 4 at 400 to 500 lies wholly inside it. The cell is
    // looked up again because scrolling may have given the old pointer another index.
    CustomScrollRectIndex* visible = list->GetItem(4);
    ASSERT_TRUE(visible);
    visible->ScrollToSelf();
    EXPECT_FALSE(list->scrolling) << "a fully visible cell needs nothing";

    // Item 1 spans 100 to 200 and the view starts at 150, so it is cut at the start and the offset
    // goes back to 100.
    list->ScrollToItem(1, {}, true);
    EXPECT_FLOAT_EQ(ContentY(), 100) << "a cell cut at the start goes to the start";
}

TEST_F(ScrollRectExTest, ScrollToItemWithoutACellReachesOnlyItemZero) {
    view->sizeDelta = {100, 500};
    Build();
    list->SetTotal(20);
    list->ScrollIndexToBegin(10, {}, true);
    // At an offset of 1000 the cells in use begin at item 10, and 17 lies beyond them.
    // ScrollToItem then does nothing, except for index 0, which can be reached without a cell.
    ASSERT_FALSE(list->GetItem(17));
    list->ScrollToItem(17, {}, true);
    EXPECT_FLOAT_EQ(ContentY(), 1000);
    list->ScrollToItem(0, {}, true);
    EXPECT_FLOAT_EQ(ContentY(), 0);
}

TEST_F(ScrollRectExTest, SelectionCallsTheSettersAndTheCallback) {
    Build();
    list->SetTotal(5);
    // SetTotal has already selected item 0, so that selection's records are cleared before the
    // calls under test.
    selections.clear();
    selected.clear();
    list->SelectItem(2);
    // The old cell is deselected before the new one is selected.
    EXPECT_EQ(selections, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_EQ(selected, std::vector<int>{2});
    list->SelectItem(2);
    EXPECT_EQ(selections.size(), 2u) << "selecting the selected item only calls back";
    EXPECT_EQ(selected, (std::vector<int>{2, 2}));
    list->CannelSelect();
    EXPECT_EQ(list->SelectIndex(), -1);
    EXPECT_EQ(selections.back(), "2-");
}

TEST_F(ScrollRectExTest, ACellButtonPressReportsTheClickAndSelectsWithClickAutoSelect) {
    // Added to the template before Build, so the cells made from it carry a button too.
    cellTemplate->AddComponent<engine::Button>();
    list->ClickAutoSelect = true;
    Build();
    std::vector<int> clicked;
    list->ItemClick = [&](CustomScrollRectIndex* cell) { clicked.push_back(cell->Index()); };
    list->SetTotal(5);
    CustomScrollRectIndex* cell = list->GetItem(3);
    ASSERT_TRUE(cell);
    auto* button = cell->GetComponent<engine::Button>();
    ASSERT_TRUE(button);
    button->onClick.Invoke();
    EXPECT_EQ(clicked, std::vector<int>{3});
    EXPECT_EQ(list->SelectIndex(), 3);
}

TEST_F(ScrollRectExTest, RefreshFillsEveryCellInUseLastFirst) {
    view->sizeDelta = {100, 200};
    Build();
    list->SetTotal(10);
    std::vector<int> filled;
    list->ItemSetter = [&](CustomScrollRectIndex* cell) { filled.push_back(cell->Index()); };
    selections.clear();
    list->Refresh();
    EXPECT_EQ(filled, (std::vector<int>{2, 1, 0}));
    // The selection setter runs for every refreshed cell, with "-" for those not selected, so a
    // reused cell cannot keep an earlier highlight.
    EXPECT_EQ(selections, (std::vector<std::string>{"2-", "1-", "0+"}));
}

TEST_F(ScrollRectExTest, ANewSizeCountsTheLinesAgain) {
    view->sizeDelta = {100, 200};
    Build();
    list->SetTotal(20);
    EXPECT_EQ(InUse(), Range(0, 3));
    // Changed after set-up; the list notices on the next frame. A height of 400 gives 4 + 1 = 5
    // lines and a width of 220 gives two cells per line, so ten cells are in use.
    view->sizeDelta = {220, 400};
    engine.Step(kFrame);
    EXPECT_EQ(list->mViewLineCount, 5);
    EXPECT_EQ(list->mPerLineCellNum, 2);
    EXPECT_EQ(InUse(), Range(0, 10));
    for (CustomScrollRectIndex* cell : list->ItemsInUse())
        EXPECT_EQ(cell->GetComponent<RectTransform>()->anchoredPosition(), list->GetPosition(cell->Index()))
            << "cell " << cell->Index() << " moved to its new place";
    EXPECT_FLOAT_EQ(list->mContent->sizeDelta.y, 1000) << "20 items in lines of 2";
}

TEST_F(ScrollRectExTest, ADragAcrossItsDirectionGoesToTheParent) {
    Node* outer = Node::Create(engine, "Outer");
    outer->AddComponent<RectTransform>()->sizeDelta = {750, 1334};
    auto* parent = outer->AddComponent<engine::ScrollRect>();
    parent->content = Node::Create(engine, "OuterContent", outer)->AddComponent<RectTransform>();
    list->ParentScroller = parent;
    Build();

    engine::PointerEventData across;
    across.pressPosition = {100, 100};
    // Moves 40 across and 5 along, so the larger part goes against this vertical list. The list's
    // own scroll rect is disabled for the length of the drag and enabled again by OnEndDrag.
    across.position = {140, 105};
    list->OnBeginDrag(across);
    EXPECT_TRUE(list->isToParent);
    EXPECT_TRUE(list->Dragging);
    EXPECT_FALSE(scroll->enabled());
    list->OnEndDrag(across);
    EXPECT_FALSE(list->isToParent);
    EXPECT_FALSE(list->Dragging);
    EXPECT_TRUE(scroll->enabled());

    engine::PointerEventData along;
    along.pressPosition = {100, 100};
    // The same distances swapped: the drag follows the list's direction and the list keeps it.
    along.position = {105, 140};
    list->OnBeginDrag(along);
    EXPECT_FALSE(list->isToParent);
    EXPECT_TRUE(scroll->enabled());
    list->OnEndDrag(along);
}

TEST_F(ScrollRectExTest, HorizontalListPlacesLinesAsColumns) {
    scroll->horizontal = true;
    scroll->vertical = false;
    // The height now decides how many cells make a line: two need 100 + 10 + 100 = 210 of the 230,
    // and the remaining 20 gives 10 above and 10 below.
    view->sizeDelta = {500, 230};
    list->Spacing = {0, 10};
    Build();
    EXPECT_TRUE(list->mHorizontal);
    EXPECT_EQ(list->mContent->anchorMin, Vector2(0, 0));
    EXPECT_EQ(list->mContent->anchorMax, Vector2(0, 1));
    EXPECT_EQ(list->mPerLineCellNum, 2);
    EXPECT_EQ(list->ExtraPadding.top, 10);
    EXPECT_EQ(list->ExtraPadding.left, 0);
    // Item 3 is the second cell of the second column: x is 100 + 50, and y adds half a cell, one
    // step of 110 and the margin of 10.
    EXPECT_EQ(list->GetPosition(3), Vector2(150, -(50 + 110 + 10)));
    list->SetTotal(30);
    // Thirty items in columns of two make 15 columns of 100.
    EXPECT_FLOAT_EQ(list->mContent->sizeDelta.x, 1500);
    list->ScrollIndexToBegin(4, {}, true);
    // Item 4 opens column 2, which starts at 200. A horizontal list moves its content left, so the
    // offset is negative.
    EXPECT_FLOAT_EQ(list->mContent->anchoredPosition().x, -200);
    EXPECT_EQ(list->StartLineIndex(), 2);
}

struct BrokenCase {
    const char* name;
    // True removes the cell template, false the scroll rect's content; each has an error text of
    // its own.
    bool dropTemplate;
    const char* message;
};

class ScrollRectExBrokenTest : public ScrollRectExTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(ScrollRectExBrokenTest, SaysWhatIsMissingAndStaysInert) {
    if (GetParam().dropTemplate) list->ItemTemplate = nullptr;
    else scroll->content = nullptr;
    Build();
    EXPECT_TRUE(log->Contains(LogLevel::Error, GetParam().message));
    // After the failed set-up, later calls must have no effect: no cells appear and no scroll
    // begins.
    list->SetTotal(3);
    EXPECT_TRUE(list->ItemsInUse().empty());
    list->ScrollToEnd();
    EXPECT_FALSE(list->scrolling);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollRectExBrokenTest,
                         ::testing::Values(BrokenCase{"NoTemplate", true, "no cell template"},
                                           BrokenCase{"NoContent", false, "has no content"}),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace publisher
