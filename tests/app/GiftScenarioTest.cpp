#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/support/FixedGuide.h"
#include "app/support/ScriptedScenarioTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/economy/WorldManager.h"
#include "game/gift/GiftMgr.h"
#include "game/ui/UI.h"
#include "game/ui/list/LayoutComponent.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/main/UIMain_GiftChild.h"
#include "game/ui/windows/UINew.h"
#include "game/util/ComTool.h"

namespace app {
namespace {

// Gifts on the main bar through the real start-up and frame driver.
class GiftScenarioTest : public test::ScriptedScenarioTest {
protected:
    ~GiftScenarioTest() override {
        if (game::WorldManager::HasInstance()) game::WorldManager::Instance().SetGuide(nullptr);
    }
    std::vector<game::UIMain_GiftChild*> Cells() {
        game::UIMain* main = game::UI::Instance()->GetShowForm<game::UIMain>();
        if (!main || !main->layoutComponent) return {};
        return main->layoutComponent->content->node()->GetComponentsInChildren<game::UIMain_GiftChild>();
    }
    /// A player who has finished the tutorial. The tutorial itself is not part of the game
    /// yet, so the world manager is handed its finished state directly.
    test::FixedGuide guide{game::GuideType::End};
};

TEST_F(GiftScenarioTest, ANewGameWithoutTheTutorialPastItsSpinStepGetsNoGifts) {
    PlayToBattle();
    EXPECT_TRUE(Line("wait 400")) << out.str();
    EXPECT_TRUE(game::GiftMgr::Instance().giftList.empty());
    EXPECT_TRUE(Cells().empty());
}

TEST_F(GiftScenarioTest, AfterTheTutorialAGiftBoxAppearsAfterTwoMinutes) {
    PlayToBattle();
    game::WorldManager::Instance().SetGuide(&guide);
    EXPECT_TRUE(Line("wait 119")) << out.str();
    EXPECT_TRUE(Cells().empty());
    EXPECT_TRUE(Line("wait 2")) << out.str();
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 1u);
    ASSERT_NE(cells[0]->info, nullptr);
    EXPECT_EQ(cells[0]->info->Type, game::GiftType::Gift);
    EXPECT_EQ(cells[0]->image->sprite, "Sprites/Gift.png");
    // Its window is the gift box window, which comes with the rewards; until then the
    // press says so and the gift stays.
    EXPECT_TRUE(Line("press BtnInformation")) << out.str();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "UIRandomGift is not built yet"));
    EXPECT_EQ(game::GiftMgr::Instance().giftList.size(), 1u);
}

TEST_F(GiftScenarioTest, PressingAWelcomeGiftOpensItsNoticeAndTakesTheGift) {
    PlayToBattle();
    game::WorldManager::Instance().SetGuide(&guide);
    // After the first box every random gift is a welcome gift.
    game->engine().random().SetSource([](int span) { return span == 200 ? 150 : 0; });
    EXPECT_TRUE(Line("wait 241")) << out.str();
    std::vector<game::GiftType> types;
    game::UIMain_GiftChild* welcome = nullptr;
    for (game::UIMain_GiftChild* cell : Cells()) {
        types.push_back(cell->info->Type);
        if (cell->info->Type == game::GiftType::New) welcome = cell;
    }
    ASSERT_EQ(types.size(), 3u);  // the box at 120 s, production at 180 s, welcome at 240 s
    ASSERT_NE(welcome, nullptr);
    const std::shared_ptr<game::GiftInfo> gift = welcome->info;
    engine::EventSystem* events = engine::EventSystem::Of(game->engine());
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(events->Press(welcome->addBtnListenerList[0]));
    EXPECT_TRUE(Line("expect-window UINew")) << out.str();
    EXPECT_EQ(game::UI::Instance()->GetShowForm<game::UINew>()->giftInfo, gift);
    EXPECT_EQ(game::GiftMgr::Instance().giftList.size(), 2u);
    EXPECT_EQ(Cells().size(), 2u);
}

}  // namespace
}  // namespace app
