#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/support/WindowScenarioTest.h"
#include "engine/ui/Canvas.h"
#include "game/economy/IGuideProgressInterface.h"
#include "game/economy/windows/UIResearch.h"
#include "game/economy/windows/UIUnlock.h"
#include "game/economy/windows/UIUnlockShow.h"
#include "game/guide/GuideManager.h"
#include "game/spin/UISpin.h"
#include "game/ui/effect/UIGuide.h"
#include "game/ui/main/UIMain.h"

namespace app {
namespace {

using game::GuideType;

// A new player through the real start-up, by taps and presses, with the real tutorial
// installed: where the finger points, when it hides, and what survives a restart.
class GuideScenarioTest : public test::WindowScenarioTest {
protected:
    static game::IGuideProgressInterface& Guide() { return *game::WorldManager::Instance().Guide(); }
    GuideType Step() { return Guide().CurrentGuideType(); }
    game::UIGuide* GuideWindow() { return ui().GetForm<game::UIGuide>(); }
    engine::Node* Finger() {
        game::UIGuide* window = GuideWindow();
        game::IGuideEffect* effect = window ? window->Effect(game::GuideManager::kKey) : nullptr;
        return effect ? effect->Finger() : nullptr;
    }
    bool FingerShown() {
        engine::Node* finger = Finger();
        return finger && finger->activeInHierarchy();
    }
    // Where the player sees the fingertip, in screen pixels.
    engine::Vector3 FingerOnScreen() {
        const engine::Vector3 p = GuideWindow()->uiCanvas->canvas->WorldToScreenPoint(Finger()->position());
        return {p.x, p.y, 0};
    }
    game::FactoryComponent* FirstFactory() { return dynamic_cast<game::FactoryComponent*>(Factory(1, 1)->component); }
    void ExpectFingerAt(engine::Vector3 screen, const std::string& what) {
        ASSERT_TRUE(FingerShown()) << what;
        const engine::Vector3 at = FingerOnScreen();
        EXPECT_NEAR(at.x, screen.x, 1.5f) << what;
        EXPECT_NEAR(at.y, screen.y, 1.5f) << what;
    }
    engine::Vector3 FactoryPoint(GuideType type) {
        engine::Vector3 p;
        FirstFactory()->GetStartPos(type, p);
        return p;
    }
    void Restart() {
        ASSERT_TRUE(Line("restart")) << out.str();
        game->Advance(0.5);
    }
};

TEST_F(GuideScenarioTest, ANewPlayerFollowsTheFingerFromTheFactoryToTheWindowAndBackAcrossRestarts) {
    PlayToBattle();
    EXPECT_EQ(Step(), GuideType::UnlockFactory);
    game->Advance(0.2);
    ExpectFingerAt(FactoryPoint(GuideType::UnlockFactory), "on the locked factory's unlock button");
    Restart();
    EXPECT_EQ(Step(), GuideType::UnlockFactory);
    ExpectFingerAt(FactoryPoint(GuideType::UnlockFactory), "again after a restart");

    // The tap on the lock opens the unlock window and moves the finger onto its OK.
    TapWorld(FirstFactory()->Lock->Find("LockMarker"), {0, 0, 0});
    game->Advance(0.5);
    auto* unlock = ui().GetShowForm<game::UIUnlock>();
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(Step(), GuideType::BtnUnlockFactory);
    engine::Vector3 ok;
    unlock->GetStartPos(GuideType::BtnUnlockFactory, ok);
    ExpectFingerAt(ok, "on the unlock window's OK");

    // A restart keeps the step; the finger comes back when its window does.
    Restart();
    EXPECT_EQ(Step(), GuideType::BtnUnlockFactory);
    EXPECT_FALSE(FingerShown());
    TapWorld(FirstFactory()->Lock->Find("LockMarker"), {0, 0, 0});
    game->Advance(0.5);
    unlock = ui().GetShowForm<game::UIUnlock>();
    ASSERT_NE(unlock, nullptr);
    unlock->GetStartPos(GuideType::BtnUnlockFactory, ok);
    ExpectFingerAt(ok, "on the reopened window's OK");

    // OK opens the factory: the step completes and the finger hides until the speed
    // level-up (the next step's entry) is affordable.
    ASSERT_TRUE(PressIn(unlock->node(), "btnOK"));
    game->Advance(0.5);
    if (auto* show = ui().GetShowForm<game::UIUnlockShow>()) {
        ASSERT_TRUE(PressIn(show->node(), "btnClose"));
    }
    game->Advance(0.5);
    SetGold(0);
    game->Step(options.step);
    EXPECT_EQ(Step(), GuideType::BtnUnlockFactory);
    EXPECT_FALSE(FingerShown());
    SetGold(Factory(1, 1)->ProduceSpeedLevelInfo->GetLevelUpCost());
    game->Advance(0.2);
    EXPECT_EQ(Step(), GuideType::TouchLevelUpFactory);
    ExpectFingerAt(FactoryPoint(GuideType::TouchLevelUpFactory), "on the factory again");
    Restart();
    EXPECT_EQ(Step(), GuideType::TouchLevelUpFactory);
    ExpectFingerAt(FactoryPoint(GuideType::TouchLevelUpFactory), "on the factory after a restart");

    // The first look at a factory's window ends the tutorial, and the finger goes.
    TapWorld(FactoryNode(Factory(1, 1)));
    game->Advance(0.5);
    EXPECT_NE(ui().GetShowForm<game::UIResearch>(), nullptr);
    EXPECT_EQ(Step(), GuideType::End);
    EXPECT_FALSE(FingerShown());
    Restart();
    EXPECT_EQ(Step(), GuideType::End);
    EXPECT_FALSE(FingerShown());
}

TEST_F(GuideScenarioTest, TheFingerHidesWhileItsTargetRefusesAndFollowsItWhileTheCameraPans) {
    PlayToBattle();
    SetUpThroughModels([&] {
        SetGold(1e6);
        ASSERT_TRUE(Factory(1, 1)->UnlockFactory(false));
    });
    game->Advance(0.5);
    ASSERT_EQ(Step(), GuideType::TouchLevelUpFactory);
    ExpectFingerAt(FactoryPoint(GuideType::TouchLevelUpFactory), "on the factory");

    // The gold no longer pays the speed level-up: the target refuses and the finger hides.
    SetGold(0);
    game->Step(options.step);
    game->Step(options.step);
    EXPECT_FALSE(FingerShown());
    SetGold(1e6);
    game->Step(options.step);
    game->Step(options.step);
    ExpectFingerAt(FactoryPoint(GuideType::TouchLevelUpFactory), "back once the gold suffices");

    // The camera pans away; frame by frame the finger stays on the factory.
    const engine::Vector3 before = FactoryPoint(GuideType::TouchLevelUpFactory);
    WorldCamera()->SetWatchPos(FactoryNode(Factory(1, 1))->position() + engine::Vector3{4, 0, 0});
    bool moved = false;
    for (int frame = 0; frame < 30; ++frame) {
        game->Step(options.step);
        game->Step(options.step);
        const engine::Vector3 now = FactoryPoint(GuideType::TouchLevelUpFactory);
        if (engine::Vector3::Distance(now, before) > 5) moved = true;
        ExpectFingerAt(now, "following the pan, frame " + std::to_string(frame));
    }
    EXPECT_TRUE(moved) << "the camera did not move the factory on screen";
}

TEST_F(GuideScenarioTest, TheMainScreenButtonsCompleteTheirStepsOnlyWhenTheyAreCurrent) {
    PlayToBattle();
    auto* main = ui().GetShowForm<game::UIMain>();
    ASSERT_NE(main, nullptr);
    // At the first step the spin button completes nothing.
    ASSERT_TRUE(PressIn(main->node(), "btnSpin"));
    EXPECT_EQ(Step(), GuideType::UnlockFactory);
    game->Advance(0.5);
    ASSERT_NE(ui().GetShowForm<game::UISpin>(), nullptr);
    // The wheel's window covers the scene: the factory's finger waits under it.
    EXPECT_FALSE(FingerShown());
    ui().CloseForm<game::UISpin>();
    game->Advance(0.5);
    EXPECT_TRUE(FingerShown());

    // At OpenSpin the spin button's finger shows and its press moves the tutorial on.
    Guide().SetGuide(GuideType::OpenSpin);
    game->Advance(0.3);
    ExpectFingerAt(main->GetStartPos(GuideType::OpenSpin), "on the spin button");
    ASSERT_TRUE(PressIn(main->node(), "btnSpin"));
    game->Step(options.step);
    EXPECT_FALSE(FingerShown());  // complete: hidden until the next step begins
    EXPECT_NE(ui().GetShowForm<game::UISpin>(), nullptr);
}

// The first work cycles of factory 1 while the real tutorial is at its first steps: a
// cycle that ends while the value level-up is unaffordable pays exactly that level-up's
// cost; once the player can afford it a cycle pays the plain value.
TEST_F(GuideScenarioTest, TheFirstCyclesUnderTheTutorialPayTheValueLevelUpWhileItIsUnaffordable) {
    PlayToBattle();
    game::FactoryInfo* factory = Factory(1, 1);
    std::vector<double> paid;
    const auto record = game::MakeHandler(this, [&paid](double amount) { paid.push_back(amount); });
    game::EventManager::Instance().RegisterEvent(game::EventEnum::GetGold, record);
    SetUpThroughModels([&] { ASSERT_TRUE(factory->UnlockFactory(false)); });
    ASSERT_LE(Step(), GuideType::LevelUpFactory);
    const double gold0 = purse().Gold();
    paid.clear();
    const double cost = factory->ProduceValueLevelInfo->GetLevelUpCost();
    const double value = factory->GetWorkOneValue(factory->ProduceValueLevelInfo->Level());
    ASSERT_GT(cost, value) << "the rule would pay less than the cycle's own value";
    game->Advance(30);
    ASSERT_GE(paid.size(), 3u);
    ASSERT_LE(Step(), GuideType::LevelUpFactory);
    // Replay the purse cycle by cycle from the rule.
    double gold = gold0;
    for (std::size_t i = 0; i < paid.size(); ++i) {
        const double expected = gold < cost ? cost : value;
        EXPECT_DOUBLE_EQ(paid[i], expected) << "cycle " << i << " with " << gold << " gold";
        gold += paid[i];
    }
    EXPECT_DOUBLE_EQ(purse().Gold(), gold);
    EXPECT_DOUBLE_EQ(paid.front(), cost);
    EXPECT_DOUBLE_EQ(paid.back(), value);
    game::EventManager::Instance().UnRegisterEvent(game::EventEnum::GetGold, record);
}

// The early rule holds up to the factory window's step and no later: with the purse
// below the value level-up, a cycle pays that level-up's cost at LevelUpFactory and its
// plain value from TouchTask on.
TEST_F(GuideScenarioTest, TheEarlyRuleHoldsUpToTheFactoryWindowStepAndNoLater) {
    PlayToBattle();
    game::FactoryInfo* factory = Factory(1, 1);
    SetUpThroughModels([&] { ASSERT_TRUE(factory->UnlockFactory(false)); });
    const double cost = factory->ProduceValueLevelInfo->GetLevelUpCost();
    const double value = factory->GetWorkOneValue(factory->ProduceValueLevelInfo->Level());
    ASSERT_NE(cost, value);
    game->Advance(10);  // the worker reaches its bench and the first cycles run
    const struct {
        GuideType step;
        double firstPay;
    } cases[] = {{GuideType::LevelUpFactory, cost}, {GuideType::TouchTask, value}, {GuideType::End, value}};
    for (const auto& c : cases) {
        Guide().SetGuide(c.step);
        SetGold(0);
        std::vector<double> paid;
        const auto record = game::MakeHandler(this, [&paid](double amount) { paid.push_back(amount); });
        game::EventManager::Instance().RegisterEvent(game::EventEnum::GetGold, record);
        game->Advance(6);
        game::EventManager::Instance().UnRegisterEvent(game::EventEnum::GetGold, record);
        ASSERT_EQ(Step(), c.step);
        ASSERT_FALSE(paid.empty()) << static_cast<int>(c.step);
        EXPECT_DOUBLE_EQ(paid.front(), c.firstPay) << static_cast<int>(c.step);
    }
}

TEST_F(GuideScenarioTest, TheGuideWindowGoesWithTheFarmAndComesBackWithTheFactories) {
    PlayToBattle();
    game->Advance(0.2);
    ASSERT_TRUE(FingerShown());
    game::WorldManager::Instance().ChangeCurrentBattleType(game::BattleType::Farm);
    game->Advance(0.5);
    EXPECT_EQ(ui().GetShowForm<game::UIGuide>(), nullptr);
    EXPECT_FALSE(FingerShown());
    game::WorldManager::Instance().ChangeCurrentBattleType(game::BattleType::Factory);
    game->Advance(0.5);
    EXPECT_NE(ui().GetShowForm<game::UIGuide>(), nullptr);
    ExpectFingerAt(FactoryPoint(GuideType::UnlockFactory), "back over the factory");
}

}  // namespace
}  // namespace app
