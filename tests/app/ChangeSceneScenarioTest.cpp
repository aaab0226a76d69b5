#include <gtest/gtest.h>

#include "app/support/WindowScenarioTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventHandler.h"
#include "game/core/EventManager.h"
#include "game/economy/BattleType.h"
#include "game/economy/windows/UIChangeScene.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/main/UIMainFarm.h"

namespace app {
namespace {

// The curtain between the factory and the farm views, played by the main screens' buttons.
class ChangeSceneScenarioTest : public test::WindowScenarioTest {
protected:
    void PlayWithTheFarmButton() {
        PlayToBattle();
        SetUpThroughModels([&] {
            ASSERT_TRUE(Factory(1, 1)->UnlockFactory(false));
            ASSERT_TRUE(Factory(1, 1)->LevelUpValue(true));  // the farm button shows from value level 2
        });
        curtain = ui().GetShowForm<game::UIChangeScene>();
        ASSERT_NE(curtain, nullptr);
        game::EventManager::Instance().RegisterEvent(game::EventEnum::ShowBattleType,
                                                     game::MakeHandler(this, [this] { ++switches; }));
    }
    game::BattleType Type() { return game::WorldManager::Instance().CurrentBattleType; }
    float Height() { return curtain->FarmMask->sizeDelta.y; }

    game::UIChangeScene* curtain = nullptr;
    int switches = 0;
};

TEST_F(ChangeSceneScenarioTest, TheFarmButtonPlaysTheCurtainAndShowsTheFarmAndTheFactoryButtonComesBack) {
    PlayWithTheFarmButton();
    EXPECT_EQ(Height(), 0);
    EXPECT_FALSE(curtain->bg->activeSelf());
    ASSERT_TRUE(Line("press btnfarm")) << out.str();
    // The curtain closes over 1.5 s before the scene changes.
    game->Advance(0.75);
    EXPECT_EQ(Type(), game::BattleType::Factory);
    EXPECT_GT(Height(), 0);
    EXPECT_LT(Height(), game::UIChangeScene::kClosedHeight);
    EXPECT_TRUE(curtain->bg->activeSelf());
    game->Advance(0.85);
    EXPECT_EQ(Type(), game::BattleType::Farm);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(Height(), game::UIChangeScene::kClosedHeight);
    EXPECT_FALSE(curtain->bg->activeSelf());  // hidden during the pause between the halves
    EXPECT_FLOAT_EQ(curtain->image->color.a, 1);
    game->Advance(1.8);
    EXPECT_EQ(Height(), 0);
    EXPECT_FLOAT_EQ(curtain->image->color.a, 0);
    EXPECT_NE(ui().GetShowForm<game::UIMainFarm>(), nullptr);
    EXPECT_EQ(ui().GetShowForm<game::UIMain>(), nullptr);

    ASSERT_TRUE(Line("press btnfactory")) << out.str();
    game->Advance(3.3);
    EXPECT_EQ(Type(), game::BattleType::Factory);
    EXPECT_EQ(switches, 2);
    EXPECT_NE(ui().GetShowForm<game::UIMain>(), nullptr);
    EXPECT_EQ(ui().GetShowForm<game::UIMainFarm>(), nullptr);
    EXPECT_EQ(Height(), 0);
}

TEST_F(ChangeSceneScenarioTest, TheSceneChangesOnceAfterTheClosingHalfAndBeforeThePause) {
    PlayWithTheFarmButton();
    int calls = 0;
    float heightAtCall = -1;
    curtain->ChangeScene([&] {
        ++calls;
        heightAtCall = Height();
    });
    // In frames of 0.1 s: the change comes once the 1.5 s closing half has run.
    double t = 0;
    while (calls == 0 && t < 5) {
        game->Step(0.1);
        t += 0.1;
    }
    EXPECT_EQ(calls, 1);
    EXPECT_GE(t, 1.5 - 1e-6);
    EXPECT_LE(t, 1.7 + 1e-6);
    EXPECT_EQ(heightAtCall, game::UIChangeScene::kClosedHeight);
    // Then the 0.2 s pause and the 1.5 s opening half.
    while (Height() > 0 && t < 10) {
        game->Step(0.1);
        t += 0.1;
    }
    EXPECT_GE(t, 3.2 - 1e-6);
    EXPECT_LE(t, 3.5 + 1e-6);
    EXPECT_EQ(calls, 1);
}

TEST_F(ChangeSceneScenarioTest, AFrameLongerThanAHalfEndsItAfterOneStep) {
    PlayWithTheFarmButton();
    // The loop simulates at most a third of a second at once; ten times faster, the
    // next frame lasts two seconds of scaled time.
    game->engine().time().timeScale = 10;
    curtain->ShowApple();
    game->Step(0.2);
    EXPECT_EQ(Height(), game::UIChangeScene::kClosedHeight);
    EXPECT_FLOAT_EQ(curtain->image->color.a, 1);
    game->Step(options.step);
    EXPECT_FALSE(curtain->bg->activeSelf());
    curtain->ShowDisapple();
    game->Step(0.2);
    EXPECT_EQ(Height(), 0);
    EXPECT_FLOAT_EQ(curtain->image->color.a, 0);
    game->engine().time().timeScale = 1;
}

}  // namespace
}  // namespace app
