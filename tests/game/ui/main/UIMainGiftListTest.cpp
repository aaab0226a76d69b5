/*
 * Checks that the main bar's gift cells mirror the gift manager's list and that pressing a cell
 * opens the window for its gift. Gifts are made through the manager with a steered random source,
 * so the list order is known beforehand. Tests of the list read the live cells from top to bottom,
 * while tests of a single cell bind a gift to the template cell directly. The windows take their
 * gift off the list, which must also remove its cell from the bar.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/gift/GiftMgr.h"
#include "game/gift/GiftTest.h"
#include "game/gift/windows/UIGift.h"
#include "game/gift/windows/UIRandomGift.h"
#include "game/ui/list/LayoutComponent.h"
#include "game/ui/main/MainInterfaceTestSupport.h"
#include "game/ui/main/UIMain_GiftChild.h"
#include "game/ui/windows/UINew.h"

namespace game::test {
namespace {

using G = GiftType;

/// The main bar from the shipped template over the worlds, with a sprite table of the
/// three gift pictures and a gift manager whose timers never start on their own.
class UIMainGiftListTest : public MainInterfaceTest {
protected:
    // The sprite table has to be written before LoadConfig reads it. The log is cleared last, so
    // messages from the setup cannot satisfy or spoil a test's log checks.
    UIMainGiftListTest() {
        resources.Write("SpriteConfig.json", R"({"type": "SpriteConfig", "records": [
            {"ImageName": "New", "ImageSprite": "Sprites/TestNew.png"},
            {"ImageName": "GoldProduct", "ImageSprite": "Sprites/TestGoldProduct.png"},
            {"ImageName": "Gift", "ImageSprite": "Sprites/TestGift.png"}]})");
        ConfigManager::Instance().LoadConfig();
        StartWorlds();
        GiftMgr::Instance().Init(&giftInterface);
        log->Clear();
    }

    /// Gifts made the way the manager makes them, in this order.
    void MakeGifts(const std::vector<G>& types) {
        for (G type : types) {
            // Production gifts have their own creation call, so they need neither the random
            // source nor the first-gift flag.
            if (type == G::GoldProduct) {
                GiftMgr::Instance().CreateGoldGift();
                continue;
            }
            // The first random gift is always a box; the draw picks the kind of the others.
            engine->random().SetSource([type](int span) { return span == 200 && type == G::New ? 150 : 0; });
            // Clearing the flag lets a New gift come out even when no random gift was made before.
            // The source answers 150 only to a draw of span 200 made for a New gift, and 0 to
            // every other draw.
            if (type == G::New && GiftMgr::Instance().isFirstGift) GiftMgr::Instance().isFirstGift = false;
            GiftMgr::Instance().CreateGift();
        }
    }
    /// The active cells of the list, top first.
    static std::vector<UIMain_GiftChild*> Cells(const UIMain& main) {
        std::vector<UIMain_GiftChild*> cells =
            main.layoutComponent->content->node()->GetComponentsInChildren<UIMain_GiftChild>();
        // Sorts by height on screen, with the larger y first, so the result does not depend on the
        // order of the child nodes.
        std::sort(cells.begin(), cells.end(), [](UIMain_GiftChild* a, UIMain_GiftChild* b) {
            return a->node()->position().y > b->node()->position().y;
        });
        return cells;
    }
    static std::vector<G> CellTypes(const UIMain& main) {
        std::vector<G> types;
        // A cell without a gift counts as None, so it shows up as a mismatch in the comparison
        // instead of a null dereference.
        for (UIMain_GiftChild* cell : Cells(main)) types.push_back(cell->info ? cell->info->Type : G::None);
        return types;
    }
    static std::vector<G> ListTypes() {
        std::vector<G> types;
        for (const auto& gift : GiftMgr::Instance().giftList) types.push_back(gift->Type);
        return types;
    }

    FakeGiftInterface giftInterface;
};

TEST_F(UIMainGiftListTest, TheCellTemplateCarriesTheGiftButton) {
    UIMain& main = ShowMain();
    auto* cell = main.layoutComponent->childNode->node()->GetComponent<UIMain_GiftChild>();
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->image, nullptr);
    ASSERT_EQ(cell->addBtnListenerList.size(), 1u);
    EXPECT_EQ(cell->addBtnListenerList[0]->node()->name(), "BtnInformation");
}

TEST_F(UIMainGiftListTest, TheCellsFollowTheGiftListAsItChanges) {
    UIMain& main = ShowMain();
    EXPECT_TRUE(Cells(main).empty());
    const struct {
        std::vector<G> add;
        std::vector<G> shown;
    } steps[] = {
        {{G::Gift}, {G::Gift}},
        {{G::GoldProduct}, {G::Gift, G::GoldProduct}},
        {{G::New, G::New, G::GoldProduct}, {G::Gift, G::GoldProduct, G::New, G::New, G::GoldProduct}},
    };
    // Gifts pile up over the steps: the third adds three to the two already there, so five cells
    // are expected. The manager's list is asserted first, which separates a wrong setup from a bar
    // that does not follow.
    for (const auto& step : steps) {
        MakeGifts(step.add);
        ASSERT_EQ(ListTypes(), step.shown);
        EXPECT_EQ(CellTypes(main), step.shown);
    }
    // Each cell holds its own gift of the list, in the list's order.
    const auto cells = Cells(main);
    // Comparing types alone would miss two New cells in swapped order, so the gift objects
    // themselves are compared.
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i]->info, GiftMgr::Instance().giftList[i]) << i;
    // Takes a gift out of the middle: index 1 is the first GoldProduct, and the other four must
    // close up in their old order.
    GiftMgr::Instance().RemoveGift(GiftMgr::Instance().giftList[1].get());
    EXPECT_EQ(CellTypes(main), (std::vector<G>{G::Gift, G::New, G::New, G::GoldProduct}));
    while (!GiftMgr::Instance().giftList.empty())
        GiftMgr::Instance().RemoveGift(GiftMgr::Instance().giftList.back().get());
    EXPECT_TRUE(Cells(main).empty());
}

TEST_F(UIMainGiftListTest, ShowingTheBarShowsTheGiftsThatCameWhileItWasClosed) {
    ShowMain();
    ui().CloseForm<UIMain>();
    // These gifts arrive while the bar is closed, so the cells checked below must come from
    // showing it again.
    MakeGifts({G::Gift, G::GoldProduct});
    UIMain& main = ShowMain();
    EXPECT_EQ(CellTypes(main), (std::vector<G>{G::Gift, G::GoldProduct}));
}

TEST_F(UIMainGiftListTest, EachCellShowsThePictureNamedAfterItsGiftAtItsOwnSize) {
    UIMain& main = ShowMain();
    const struct {
        G type;
        const char* sprite;
    } cases[] = {{G::New, "Sprites/TestNew.png"},
                 {G::GoldProduct, "Sprites/TestGoldProduct.png"},
                 {G::Gift, "Sprites/TestGift.png"}};
    auto* cell = main.layoutComponent->childNode->node()->GetComponent<UIMain_GiftChild>();
    auto* rect = cell->image->node()->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    // The size is taken before any picture is set, so a refresh that resizes the image to its
    // sprite fails below.
    const engine::Vector2 size = rect->sizeDelta;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprite);
        // The faded alpha is there to be overwritten: it must be back at 1 after RefreshInfo, in
        // every pass of the loop.
        cell->image->color.a = 0.25f;
        const auto gift = std::make_shared<GiftInfo>(c.type, 0);
        cell->RefreshInfo(gift, 0);
        EXPECT_EQ(cell->info, gift);
        EXPECT_EQ(cell->image->sprite, c.sprite);
        EXPECT_EQ(cell->image->color.a, 1.0f);
        EXPECT_EQ(rect->sizeDelta.x, size.x);
        EXPECT_EQ(rect->sizeDelta.y, size.y);
    }
}

TEST_F(UIMainGiftListTest, PressingANewGiftOpensTheWelcomeNoticeWithThatGift) {
    UIMain& main = ShowMain();
    MakeGifts({G::Gift, G::New});
    // This copy of the shared pointer keeps the gift alive after it leaves the list, so the
    // window's gift can still be compared with it.
    const std::shared_ptr<GiftInfo> gift = GiftMgr::Instance().giftList[1];
    for (int i = 0; i < 20; ++i) Frame();
    const auto cells = Cells(main);
    ASSERT_EQ(cells.size(), 2u);
    ASSERT_EQ(cells[1]->info, gift);
    // Goes through the event system with the cell's own button rather than calling OnClick, so the
    // listener binding is tested too.
    ASSERT_TRUE(engine::EventSystem::current()->Press(cells[1]->addBtnListenerList[0]));
    UINew* window = ui().GetShowForm<UINew>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->giftInfo, gift);
    // The notice takes the gift: its cell leaves the bar.
    EXPECT_EQ(ListTypes(), std::vector<G>{G::Gift});
    EXPECT_EQ(CellTypes(main), std::vector<G>{G::Gift});
}

TEST_F(UIMainGiftListTest, AProductionGiftOpensTheGiftWindowAndAGiftBoxTheBoxWindow) {
    UIMain& main = ShowMain();
    MakeGifts({G::GoldProduct, G::Gift});
    // Both gifts are held before any window opens, because opening one removes its gift from the
    // list and shifts the indices.
    const std::shared_ptr<GiftInfo> production = GiftMgr::Instance().giftList[0];
    const std::shared_ptr<GiftInfo> box = GiftMgr::Instance().giftList[1];
    // The template cell stands in for both gifts: RefreshInfo binds it to one, and the next
    // OnClick must act on the gift bound last.
    auto* cell = main.layoutComponent->childNode->node()->GetComponent<UIMain_GiftChild>();
    cell->RefreshInfo(production, 0);
    cell->OnClick("BtnInformation");
    UIGift* gift = ui().GetShowForm<UIGift>();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->giftInfo, production);
    cell->RefreshInfo(box, 1);
    cell->OnClick("BtnInformation");
    UIRandomGift* random = ui().GetShowForm<UIRandomGift>();
    ASSERT_NE(random, nullptr);
    EXPECT_EQ(random->giftInfo, box);
    // Each window takes its gift off the pile.
    EXPECT_TRUE(ListTypes().empty());
}

TEST_F(UIMainGiftListTest, OtherTypesAndOtherButtonsOpenNothing) {
    UIMain& main = ShowMain();
    auto* cell = main.layoutComponent->childNode->node()->GetComponent<UIMain_GiftChild>();
    // The bar itself is already showing, so the test compares with this count instead of zero.
    const int showing = ui().GetShowFormCount();
    cell->RefreshInfo(std::make_shared<GiftInfo>(G::None, 0), 0);
    log->Clear();
    cell->OnClick("BtnInformation");
    EXPECT_EQ(ui().GetShowFormCount(), showing);
    EXPECT_EQ(log->Count("is not built yet"), 0u);
    // A gift of type None is passed over without opening anything, whereas an unknown button name
    // leaves a warning. Neither may change the number of windows shown.
    cell->OnClick("btnElsewhere");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "有按钮被响应但是方法没有被重写:btnElsewhere"));
    EXPECT_EQ(ui().GetShowFormCount(), showing);
}

}  // namespace
}  // namespace game::test
