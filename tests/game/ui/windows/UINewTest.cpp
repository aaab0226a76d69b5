/*
 * Shows the new-gift window with a gift, with a wrong argument and with none, and checks its texts
 * and what happens to the gift manager's list. Gifts go straight into that list through the
 * fixture, then travel as the show argument into the window, which takes them off the list and
 * holds them until it closes. Expected texts are looked up in the loaded language config rather
 * than written out here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/LanguageConfig.h"
#include "game/core/EventManager.h"
#include "game/gift/GiftMgr.h"
#include "game/ui/UiTestSupport.h"
#include "game/ui/windows/UINew.h"

namespace game::test {
namespace {

class UINewTest : public UiTest {
protected:
    // The config has to be loaded before a window looks up its texts. Clearing the log last leaves
    // only messages that the test itself causes.
    UINewTest() {
        ConfigManager::Instance().SetResourcesDir(TYCOON_RESOURCES_DIR);
        ConfigManager::Instance().LoadConfig();
        GiftMgr::Instance().Init(nullptr);
        log->Clear();
    }

    /// A New gift waiting in the gift manager's list.
    std::shared_ptr<GiftInfo> WaitingGift() {
        auto gift = std::make_shared<GiftInfo>(GiftType::New, 0);
        GiftMgr::Instance().giftList.push_back(gift);
        return gift;
    }
    std::string Text(const std::string& key) const {
        return ConfigManager::GetConfig<LanguageConfig>()->GetStringContent(key);
    }
};

TEST_F(UINewTest, TitleAndDescriptionShareOneVariantFromOneToFour) {
    std::set<int> seen;
    // The window stays open between rounds, so a repeated show must draw a variant again. With
    // even, independent draws, the chance that 200 rounds miss one of the four is negligible.
    for (int i = 0; i < 200; ++i) {
        ui().ShowForm<UINew>(WaitingGift());
        UINew* window = ui().GetForm<UINew>();
        const int k = window->textVariant;
        ASSERT_GE(k, 1);
        ASSERT_LE(k, UINew::TextVariants);
        seen.insert(k);
        EXPECT_EQ(window->lb_title->text(), Text("UINew_Title_" + std::to_string(k)));
        EXPECT_EQ(window->lb_Desc->text(), Text("UINew_Desc_" + std::to_string(k)));
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(UINewTest, TheShownGiftLeavesTheGiftListAndIsDroppedOnClose) {
    const std::shared_ptr<GiftInfo> other = WaitingGift();
    // The shown gift is the second in the list, so removing the front entry instead of the
    // matching one would fail.
    const std::shared_ptr<GiftInfo> shown = WaitingGift();
    int refreshes = 0;
    EventManager::Instance().RegisterEvent(EventEnum::RefreshTip, MakeHandler(this, [&refreshes] { ++refreshes; }));
    ui().ShowForm<UINew>(shown);
    UINew* window = ui().GetForm<UINew>();
    EXPECT_EQ(GiftMgr::Instance().giftList, (std::vector<std::shared_ptr<GiftInfo>>{other}));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(window->giftInfo, shown);
    ui().CloseForm<UINew>();
    // The window object outlives its closing, so it can still be read here; it must have let go of
    // the gift.
    EXPECT_EQ(window->giftInfo, nullptr);
}

TEST_F(UINewTest, AnArgumentThatIsNoGiftIsReportedAndTouchesNoGift) {
    const std::shared_ptr<GiftInfo> waiting = WaitingGift();
    ui().ShowForm<UINew>(7);
    UINew* window = ui().GetForm<UINew>();
    EXPECT_EQ(window->giftInfo, nullptr);
    EXPECT_EQ(GiftMgr::Instance().giftList.size(), 1u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "the argument is not a GiftInfo"));
}

TEST_F(UINewTest, WithoutAGiftItShowsButTouchesNothing) {
    const std::shared_ptr<GiftInfo> waiting = WaitingGift();
    ui().ShowForm<UINew>();
    UINew* window = ui().GetForm<UINew>();
    EXPECT_NE(ui().GetShowForm<UINew>(), nullptr);
    EXPECT_EQ(GiftMgr::Instance().giftList.size(), 1u);
    // Zero means that no variant was drawn; drawn ones start at 1.
    EXPECT_EQ(window->textVariant, 0);
    EXPECT_EQ(window->lb_title->text(), "");
}

TEST_F(UINewTest, ItsButtonsCloseIt) {
    for (const char* button : {"btnOK", "btnClose"}) {
        SCOPED_TRACE(button);
        ui().ShowForm<UINew>(WaitingGift());
        Frames(20);
        ASSERT_TRUE(engine::EventSystem::current()->PressButton(button));
        EXPECT_EQ(ui().GetShowForm<UINew>(), nullptr);
    }
}

}  // namespace
}  // namespace game::test
