/*
 * Tests how StoreScrollView flattens store sections into a list of slots and shows them in a
 * VirtualList. ResetData takes sections built by Section and lays them out as title, cell and
 * filler slots according to how many cells fit in a row. TypesOf turns that layout into a short
 * string for comparison. Slot positions in Data and item positions in the grid differ, because a
 * section's run of title slots takes up a single grid item. The fixture's rows array supplies the
 * store rows, which are compared by address.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VirtualList.h"
#include "game/ui/list/LayoutTestSupport.h"
#include "game/ui/list/StoreScrollView.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::Node;
using engine::RectTransform;

constexpr float kFrame = 1 / 60.0f;

// Keeps the row pointer and index it was last given, so a test can see which slot reached which
// cell.
class FakeStoreCell : public engine::Behaviour, public ILayoutGroupInterface<const StoreConfigInfo*> {
public:
    const StoreConfigInfo* row = nullptr;
    int index = -1;
    void RefreshInfo(const StoreConfigInfo* const& data, int i) override {
        row = data;
        index = i;
    }
};

// Writes one letter per slot: T for a title, a dot for a filler and C for a cell. A title, two
// cells and a filler at 3 per row read "TTTCC.".
std::string TypesOf(const std::vector<StoreInfoModel>& data) {
    std::string out;
    for (const StoreInfoModel& m : data)
        out += m.Type == StoreCellType::Title ? 'T' : m.Type == StoreCellType::Filler ? '.' : 'C';
    return out;
}

// A 300 x 1000 grid of 100 x 100 store cells (3 per row) with 100 high title lines.
class StoreScrollViewTest : public test::LayoutTest {
protected:
    StoreScrollViewTest() {
        if (!engine->components().Find("FakeStoreCell")) engine->components().Register<FakeStoreCell>("FakeStoreCell");
        viewNode = Node::Create(*engine, "Store");
        viewNode->SetActive(false);
        viewRect = viewNode->AddComponent<RectTransform>();
        viewRect->sizeDelta = {300, 1000};
        auto* scroll = viewNode->AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        Node* contentNode = Node::Create(*engine, "Content", viewNode);
        auto* rt = contentNode->AddComponent<RectTransform>();
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0, 1};
        rt->sizeDelta = {0, 0};
        scroll->content = rt;

        Node* holder = Node::Create(*engine, "Templates");
        Node* cell = Node::Create(*engine, "StoreCell", holder);
        cell->AddComponent<RectTransform>()->sizeDelta = {100, 100};
        Node* bg = Node::Create(*engine, "BG", cell);
        // This node and the title node below start switched off, so a test that finds them active
        // knows the view turned them on.
        bg->SetActive(false);
        Node::Create(*engine, "Child", bg)->AddComponent<FakeStoreCell>();
        Node* title = Node::Create(*engine, "TitleLine", holder);
        title->AddComponent<RectTransform>()->sizeDelta = {300, 100};
        Node* panel = Node::Create(*engine, "TitlePanel", title);
        Node* titleNode = Node::Create(*engine, "title", panel);
        titleNode->SetActive(false);
        Node::Create(*engine, "Text", titleNode)->AddComponent<engine::Text>();

        grid = viewNode->AddComponent<engine::VirtualList>();
        grid->cellSize = {100, 100};
        // With 0 the number per line is left to the grid, which gets 300 / 100 = 3 from its width.
        grid->cellsPerLine = 0;
        grid->cellTemplate = cell;
        store = viewNode->AddComponent<StoreScrollView>();
        store->titleTemplate = title;
        viewNode->SetActive(true);
        engine->Step(kFrame);

        for (int i = 0; i < 6; ++i) {
            rows[i].ID = i + 1;
            rows[i].StoreType = StoreType::GoldEarn;
        }
        // The one row of another type; tests use it for the different treatment of PassAD.
        rows[4].StoreType = StoreType::PassAD;
    }

    static StoreTypeModel Section(const std::string& name, std::vector<const StoreConfigInfo*> sectionRows) {
        StoreTypeModel model;
        model.name = name;
        for (const StoreConfigInfo* row : sectionRows)
            model.storeInfoModels.push_back({row, nullptr, 0, StoreCellType::Cell});
        return model;
    }

    Node* viewNode = nullptr;
    RectTransform* viewRect = nullptr;
    engine::VirtualList* grid = nullptr;
    StoreScrollView* store = nullptr;
    // Sections and slots point into this array, so it has to stay in place for as long as the
    // store uses them.
    StoreConfigInfo rows[6];
};

TEST_F(StoreScrollViewTest, ResetDataOpensSectionsWithATitleRowAndFillsRows) {
    // Gold's four cells need two fillers to complete their second line. In Ads the PassAD row at
    // slot 12 is followed by two fillers, so the next row starts a new line at slot 15.
    store->ResetData({Section("Gold", {&rows[0], &rows[1], &rows[2], &rows[3]}), Section("Ads", {&rows[4], &rows[5]})});
    EXPECT_EQ(store->_LastKnownNumberOfCellsPerGroup, 3);
    EXPECT_EQ(TypesOf(store->Data),
              "TTTCCCC.."
              "TTTC..C");
    for (std::size_t i = 0; i < store->Data.size(); ++i) EXPECT_EQ(store->Data[i].Id, static_cast<int>(i));
    EXPECT_EQ(store->Data[3].storeConfigInfo, &rows[0]);
    ASSERT_TRUE(store->Data[12].ParentCategory);
    EXPECT_EQ(store->Data[12].ParentCategory->name, "Ads");
    // There are 16 slots, and each of the two titles folds three of them into one item: 16 - 2 * 2
    // = 12.
    EXPECT_EQ(grid->itemCount(), 12) << "a section's title placeholders are one title line";
    EXPECT_FALSE(log->Contains(LogLevel::Error, ""));
}

TEST_F(StoreScrollViewTest, ShownSlotsGetTheirTitleOrStoreRow) {
    // Grid items map to slots as 0 to the Gold title (slots 0-2), 1 to 3, 2 to 4, 3 to the filler
    // 5, 4 to the Ads title (slots 6-8) and 5 to 9. The four lines are 400 high and fit in the
    // 1000 high view, so scrolling is not needed.
    store->ResetData({Section("Gold", {&rows[0], &rows[1]}), Section("Ads", {&rows[4]})});
    ASSERT_EQ(TypesOf(store->Data),
              "TTTCC."
              "TTTC..");
    Node* title = grid->GetCell(0);
    ASSERT_TRUE(title);
    Node* titleNode = title->Find("TitlePanel/title");
    ASSERT_TRUE(titleNode);
    EXPECT_TRUE(titleNode->activeSelf());
    EXPECT_EQ(titleNode->Find("Text")->GetComponent<engine::Text>()->text(), "Gold");

    Node* first = grid->GetCell(1);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Find("BG")->activeSelf());
    auto* cell = first->GetComponentInChildren<FakeStoreCell>(true);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->row, &rows[0]);
    // The index handed to the cell is the slot in Data, 3, and not the grid item, 1.
    EXPECT_EQ(cell->index, 3);
    EXPECT_TRUE(cell->node()->activeSelf());

    EXPECT_FALSE(grid->GetCell(3)) << "a filler is an empty slot";

    Node* passAd = grid->GetCell(5);
    ASSERT_TRUE(passAd);
    auto* passCell = passAd->GetComponentInChildren<FakeStoreCell>(true);
    // The row is still handed over, although the cell object itself stays switched off.
    EXPECT_EQ(passCell->row, &rows[4]);
    EXPECT_FALSE(passCell->node()->activeSelf()) << "the store cell object stays off for a PassAD row";
}

TEST_F(StoreScrollViewTest, ANarrowerGridRebuildsTheSlotsForItsCellsPerRow) {
    store->ResetData({Section("Gold", {&rows[0], &rows[1], &rows[2]})});
    EXPECT_EQ(TypesOf(store->Data), "TTTCCC");
    // ResetData is not called again: the view has to notice the new width while the frames run. At
    // 200 wide two cells fit, so the title takes two slots and the third cell needs one filler.
    viewRect->sizeDelta = {200, 1000};
    engine->Step(kFrame);
    engine->Step(kFrame);
    EXPECT_EQ(store->_LastKnownNumberOfCellsPerGroup, 2);
    EXPECT_EQ(TypesOf(store->Data), "TTCCC.");
}

TEST_F(StoreScrollViewTest, AnEmptyStoreHasNoSlots) {
    store->ResetData({});
    EXPECT_TRUE(store->Data.empty());
    EXPECT_EQ(grid->itemCount(), 0);
    // With no items at all, even grid item 0 has no slot, which is reported as -1.
    EXPECT_EQ(store->DataIndexOf(0), -1);
}

}  // namespace
}  // namespace game
