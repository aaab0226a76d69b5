/*
 * Tests how ScrollView carries changes in its data to the cells of a VirtualList. The fixture
 * builds the scroll area, the row template and the view, then activates them and runs one frame.
 * Tests edit the items through Data() and read the outcome back with Shown, which asks the virtual
 * list for its visible cells and looks at the NameCell inside each. Most of them run no further
 * frame, so the cells have to follow the data within the call itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VirtualList.h"
#include "game/ui/list/LayoutTestSupport.h"
#include "game/ui/list/ScrollView.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::Node;
using engine::RectTransform;
using test::NameCell;

constexpr float kFrame = 1 / 60.0f;

// A 400 x 500 scroll area whose virtual list shows 100 high rows of NameCell.
class ScrollViewTest : public test::LayoutTest {
protected:
    ScrollViewTest() {
        viewNode = Node::Create(*engine, "View");
        // Kept inactive until the scroll rect, content, template and view are all wired, then
        // activated as a whole.
        viewNode->SetActive(false);
        viewNode->AddComponent<RectTransform>()->sizeDelta = {400, 500};
        scroll = viewNode->AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        // Without inertia the content does not drift on after a test has placed it.
        scroll->inertia = false;
        scroll->movementType = engine::ScrollRect::MovementType::Clamped;
        Node* contentNode = Node::Create(*engine, "Content", viewNode);
        auto* rt = contentNode->AddComponent<RectTransform>();
        // Anchored across the top edge with a top-left pivot, the content takes the view's width,
        // and a positive y scrolls down the list.
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0, 1};
        rt->sizeDelta = {0, 0};
        scroll->content = rt;
        row = Node::Create(*engine, "Row", contentNode);
        row->AddComponent<RectTransform>()->sizeDelta = {400, 100};
        // NameCell sits on a child, so the view has to search below the cell's root to find it.
        Node::Create(*engine, "Label", row)->AddComponent<NameCell>();
        row->SetActive(false);
        virtualList = viewNode->AddComponent<engine::VirtualList>();
        virtualList->cellSize = {400, 100};
        virtualList->cellTemplate = row;
        view = viewNode->AddComponent<ScrollView<std::string>>();
        viewNode->SetActive(true);
        engine->Step(kFrame);
    }

    /// What each shown cell displays, by item index.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (int index : virtualList->VisibleIndexes()) {
            Node* cell = virtualList->GetCell(index);
            NameCell* label = cell ? cell->GetComponentInChildren<NameCell>(true) : nullptr;
            out.push_back(label ? std::to_string(label->shownIndex) + ":" + label->shown : "none");
        }
        return out;
    }

    Node* viewNode = nullptr;
    Node* row = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::VirtualList* virtualList = nullptr;
    ScrollView<std::string>* view = nullptr;
};

TEST_F(ScrollViewTest, ShowsEachItemInItsCellThroughTheCellInterface) {
    view->Data().ResetItems({"a", "b", "c"});
    EXPECT_EQ(virtualList->itemCount(), 3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0:a", "1:b", "2:c"}));
    Node* cell = virtualList->GetCell(1);
    ASSERT_TRUE(view->HolderOf(cell));
    EXPECT_EQ(view->HolderOf(cell)->root, cell);
    EXPECT_EQ(view->HolderOf(cell)->childNode, cell->GetComponentInChildren<NameCell>(true));
    EXPECT_FALSE(log->Contains(LogLevel::Error, ""));
}

TEST_F(ScrollViewTest, ChangesToTheDataReachTheCellsAtOnce) {
    view->Data().ResetItems({"a", "b"});
    view->Data().Add("c");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0:a", "1:b", "2:c"}));
    view->Data().Insert(0, "z");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0:z", "1:a", "2:b", "3:c"}));
    view->Data().RemoveAt(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0:z", "1:b", "2:c"}));
    view->Data().Set(2, "y");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0:z", "1:b", "2:y"}));
    // Index 9 lies beyond the end, and 3 is one past the last of three items. The calls return
    // false and the size stays 3.
    EXPECT_FALSE(view->Data().Insert(9, "x"));
    EXPECT_FALSE(view->Data().RemoveAt(3));
    EXPECT_FALSE(view->Data().Set(3, "x"));
    EXPECT_EQ(view->Data().size(), 3u);
    view->Data().Clear();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ScrollViewTest, ScrolledCellsShowTheirNewItems) {
    std::vector<std::string> items;
    for (int i = 0; i < 30; ++i) items.push_back("n" + std::to_string(i));
    view->Data().ResetItems(items);
    // Row 1000 / 100 = 10 becomes the first visible one. This is within range, as 30 rows are 3000
    // high and the view 500. Bounds and visible cells are then updated by hand, in that order,
    // because no frame is run.
    scroll->content->SetAnchoredPosition({0, 1000});
    scroll->UpdateBounds();
    virtualList->UpdateVisible();
    const std::vector<int> visible = virtualList->VisibleIndexes();
    ASSERT_FALSE(visible.empty());
    EXPECT_EQ(visible.front(), 10);
    for (const std::string& s : Shown()) {
        const auto colon = s.find(':');
        // An entry such as "10:n10" has to agree on both sides of the colon, so a cell still
        // showing its earlier item fails here.
        EXPECT_EQ("n" + s.substr(0, colon), s.substr(colon + 1));
    }
}

TEST_F(ScrollViewTest, ACellWithoutTheInterfaceIsReported) {
    // Taken off the template before there are any items, so that the cells made for them lack the
    // interface too.
    Node::Destroy(row->GetComponentInChildren<NameCell>(true));
    view->Data().ResetItems({"a", "b"});
    EXPECT_TRUE(log->Contains(LogLevel::Error, "no ILayoutGroupInterface"));
}

}  // namespace
}  // namespace game
