/*
 * Plays the buying of factories, worlds and lounges in the running game and follows them from
 * Lock, through WaitTimeLock where there is a wait, to the unlocked state. A typical test brings
 * the scenery into view, taps it or presses its panel, and then compares windows, purse and unlock
 * progress. UnlockWaitScenarioTest adds a sixth factory that has to be waited for, and
 * UnlockAdScenarioTest adds an ad network under the test's control. Labels and buttons refresh
 * with the frames, so a Step usually stands between a change of gold or time and the checks on
 * them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameApp.h"
#include "app/support/ScriptedScenarioTest.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/camera_input/CameraMoveComponent.h"
#include "game/config/ConfigManager.h"
#include "game/config/LanguageConfig.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/WorldManager.h"
#include "game/economy/windows/UIFactoryUnlock.h"
#include "game/economy/windows/UILoungeInfoUnlock.h"
#include "game/economy/windows/UIUnlock.h"
#include "game/economy/windows/UIUnlockShow.h"
#include "game/economy/windows/UIUnlockWorld.h"
#include "game/economy/windows/UIWorldUnlock.h"
#include "game/economy/windows/UnlockTexts.h"
#include "game/economy/windows/Win_BlockUnlockedWindow.h"
#include "game/economy/windows/Win_BlockUnlockedWindow_Child.h"
#include "game/scene/FactoryComponent.h"
#include "game/scene/LoadComponent.h"
#include "game/scene/LoungeComponent.h"
#include "game/scene/WorldComponent.h"
#include "game/ui/UI.h"
#include "game/ui/windows/UIMessage.h"
#include "publisher/support/TestAdapter.h"

namespace app {
namespace {

using game::UnlockProgressType;
using LoungeType = game::LoungeInfo::LoungeType;
using LineType = game::LoungeInfo::LoungeLevelType;

// Buying factories, worlds and lounges through the real start-up, by presses on the
// windows and the world-space panels and by taps on the scenery.
class UnlockScenarioTest : public test::ScriptedScenarioTest {
protected:
    // Hides the base version to add checks on the camera, which Camera() dereferences. A failed
    // ASSERT leaves only the function it stands in, so HasFatalFailure is asked before going on.
    void PlayToBattle() {
        ScriptedScenarioTest::PlayToBattle();
        if (HasFatalFailure()) return;
        ASSERT_NE(game::LoadComponent::Current(), nullptr);
        ASSERT_NE(game::LoadComponent::Current()->cameraMoveComponent, nullptr);
    }
    static game::IGoldInterface& Purse() { return game::PlayerManager::Instance().GoldInterface(); }
    static game::WorldInfo* World(int id) { return game::WorldManager::Instance().GetWorldInfo(id); }
    static game::FactoryInfo* Factory(int world, int sortID) { return World(world)->GetFactory(sortID); }
    static game::FactoryComponent* Scenery(game::FactoryInfo* factory) {
        return dynamic_cast<game::FactoryComponent*>(factory->component);
    }
    static game::UI& Ui() { return *game::UI::Existing(); }
    template <class T>
    static T* Shown() {
        return Ui().GetShowForm<T>();
    }
    game::CameraMoveComponent& Camera() { return *game::LoadComponent::Current()->cameraMoveComponent; }
    // False means a null button or a press the event system refused, as it does for a button that
    // is not interactable. With a button given, a frame is played after either answer, so the
    // windows have reacted when the caller looks.
    bool Press(engine::Button* button) {
        if (!button) return false;
        const bool pressed = engine::EventSystem::Of(game->engine())->Press(button);
        game->Step(options.step);
        return pressed;
    }
    // A tap on the screen point where the main camera sees `node`.
    void TapOn(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(node->position());
        const engine::Input& input = game->engine().input();
        // A point outside the screen fails here with its coordinates rather than later as a tap
        // that opened nothing. Call LookAt first when the node may be out of view.
        ASSERT_GT(p.x, 0);
        ASSERT_GT(p.y, 0);
        ASSERT_LT(p.x, static_cast<float>(input.screenWidth()));
        ASSERT_LT(p.y, static_cast<float>(input.screenHeight()));
        ASSERT_TRUE(Line("tap " + ScriptPoint({p.x, p.y}))) << out.str();
    }
    void TapLockOf(game::FactoryInfo* factory) { TapOn(Scenery(factory)->Lock->Find("LockMarker")); }
    // Every earlier factory of world 1 opened, as a player who got this far has them.
    static void OpenFactoriesBefore(int sortID) {
        // Factories already open are skipped, and sortID itself stays closed:
        // OpenFactoriesBefore(3) opens 1 and 2. They are opened through the model, which works
        // without gold in the purse.
        for (int s = 1; s < sortID; ++s)
            if (!Factory(1, s)->IsUnlock()) {
                ASSERT_TRUE(Factory(1, s)->UnlockFactory(true));
            }
    }
    void CloseCelebration() {
        // Having no celebration to close is fine. Only one is closed, so the last check fails if
        // another is still showing.
        if (auto* show = Shown<game::UIUnlockShow>()) {
            ASSERT_FALSE(show->addCloseBtnListenerList.empty());
            ASSERT_TRUE(Press(show->addCloseBtnListenerList[0]));
        }
        ASSERT_EQ(Shown<game::UIUnlockShow>(), nullptr);
    }
    // Plays quarter-second frames until `done` holds or `seconds` of game time have passed.
    // The view panned over `node`, as a player's drags would bring it.
    void LookAt(const engine::Node* node) {
        Camera().SetWatchPos(node->position());
        // One second of frames gives the camera time to arrive before a caller works out a screen
        // point.
        game->Advance(1.0);
    }
    template <class F>
    bool PlayUntil(F done, double seconds) {
        // Coarse frames keep long waits quick: 5400 seconds take at most 21600 steps. The
        // condition is tested before each step and once more after the last, so one that is met by
        // the final frame still counts.
        constexpr double kCoarseStep = 0.25;
        for (double t = 0; t < seconds; t += kCoarseStep) {
            if (done()) return true;
            game->Step(kCoarseStep);
        }
        return done();
    }
};

TEST_F(UnlockScenarioTest, ANewGameOpensItsFirstFactoryByTheWindowAndTheSecondByItsPanelOnceItsBenchesPaid) {
    PlayToBattle();
    game::FactoryInfo* first = Factory(1, 1);
    ASSERT_FALSE(first->IsUnlock());
    ASSERT_EQ(Purse().Gold(), 0.0);

    TapLockOf(first);
    auto* window = Shown<game::UIUnlock>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->factoryInfo, first);
    // The first factory costs nothing and needs no wait, which is how an empty purse can open it.
    EXPECT_EQ(window->lb_unlockCost->text(), "0");
    EXPECT_EQ(window->lb_unlockTime->text(), "0s");
    EXPECT_TRUE(window->BuildInfo->activeSelf());
    EXPECT_FALSE(window->LeftTime->activeSelf());
    EXPECT_FALSE(window->btnAd->activeSelf());

    ASSERT_TRUE(Press(window->btnOK));
    EXPECT_TRUE(first->IsUnlock());
    EXPECT_EQ(Shown<game::UIUnlock>(), nullptr);
    auto* show = Shown<game::UIUnlockShow>();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->factoryInfo, first);

    CloseCelebration();

    // The second factory's panel shows over its lot and waits for the gold.
    game::FactoryInfo* second = Factory(1, 2);
    game::UIFactoryUnlock* panel = dynamic_cast<game::UIFactoryUnlock*>(Scenery(second)->uIUnlock);
    ASSERT_NE(panel, nullptr);
    game->Step(options.step);
    ASSERT_TRUE(panel->node()->activeInHierarchy());
    const double price = second->UnlockInfo->GetUnlockCost();
    ASSERT_GT(price, 0);
    EXPECT_EQ(panel->lb_unlockCost->text(), game::UnlockTexts::PriceText(price));
    EXPECT_TRUE(panel->BuildInfo->activeSelf());
    EXPECT_FALSE(panel->LeftTime->activeSelf());
    // Unlike the first factory, this one costs more than the purse holds so early, so the button
    // stays off and the press below is refused.
    EXPECT_FALSE(panel->btnOK->interactable);

    EXPECT_FALSE(Press(panel->btnOK));
    EXPECT_FALSE(second->IsUnlock());

    // The test adds no gold: the first factory has to earn the price within 5400 seconds, that is
    // 90 minutes, of game time.
    ASSERT_TRUE(PlayUntil([&] { return Purse().Gold() >= price; }, 5400)) << Purse().Gold() << " of " << price;
    game->Step(options.step);
    EXPECT_TRUE(panel->btnOK->interactable);
    const double before = Purse().Gold();
    ASSERT_TRUE(Press(panel->btnOK));
    EXPECT_TRUE(second->IsUnlock());
    // Exactly the price, give or take one cycle of the first factory in the frame of the press.
    const double cycle = first->GetFactoryWorkOneGold(first->ValueLevel());
    // With 120 gold before, a price of 100 and a cycle of 5, the purse may end anywhere from 20 to
    // 25.
    EXPECT_GE(Purse().Gold(), before - price);
    EXPECT_LE(Purse().Gold(), before - price + cycle);
    ASSERT_NE(Shown<game::UIUnlockShow>(), nullptr);
    EXPECT_EQ(Shown<game::UIUnlockShow>()->factoryInfo, second);
    CloseCelebration();
    game->Step(options.step);
    EXPECT_FALSE(panel->node()->activeInHierarchy());
}

class UnlockWaitScenarioTest : public UnlockScenarioTest {
protected:
    // Leaves world 1 with factories 1 to 5 open, the sixth unpaid with its panel showing, and gold
    // for it in the purse. The fields below are valid only after this has run.
    void SetUpSixth() {
        PlayToBattle();
        if (HasFatalFailure()) return;
        OpenFactoriesBefore(6);
        CloseCelebrationsQuietly();
        sixth = Factory(1, 6);
        price = sixth->UnlockInfo->GetUnlockCost();
        wait = sixth->UnlockInfo->UnlockAllSecAction();
        // The countdown test plays a little over 32 seconds and still expects the wait to run, so
        // it needs a wait well beyond that.
        ASSERT_GT(wait, 60.0f);
        // Three times the price leaves enough for a second payment, so a double charge would show
        // in the purse instead of being stopped by a lack of gold.
        Purse().AddPrize(game::PrizeType::Gold, price * 3);
        game->Step(options.step);
        panel = dynamic_cast<game::UIFactoryUnlock*>(Scenery(sixth)->uIUnlock);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->node()->activeInHierarchy());
    }
    // Closes by calling the window instead of pressing its button, and goes on until none is
    // showing, since opening several factories in a row can bring up more than one.
    void CloseCelebrationsQuietly() {
        while (auto* show = Shown<game::UIUnlockShow>()) show->CloseForm();
    }
    // Both pointers lead into the running game. A test that replaces `game` has to fetch the
    // factory and the panel again.
    game::FactoryInfo* sixth = nullptr;
    game::UIFactoryUnlock* panel = nullptr;
    double price = 0;
    float wait = 0;
};

TEST_F(UnlockWaitScenarioTest, PayingStartsTheWaitThePanelAndTheWindowCountDownAndTheVideoSkipsIt) {
    SetUpSixth();
    TapLockOf(sixth);
    auto* window = Shown<game::UIUnlock>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->lb_unlockTime->text(), game::UnlockTexts::WaitTimeText(wait));
    const double gold = Purse().Gold();
    ASSERT_TRUE(Press(window->btnOK));
    EXPECT_EQ(sixth->UnlockInfo->UnlockProgress(), UnlockProgressType::WaitTimeLock);
    EXPECT_FALSE(sixth->IsUnlock());
    EXPECT_EQ(Shown<game::UIUnlock>(), nullptr);
    // The open factories may pay out in the frame of the press, so the purse can end above gold -
    // price. The bound allows fifty cycles of the fifth factory: at 2 gold a cycle, up to 100
    // more.
    const double cycles = 5 * 10 * Factory(1, 5)->GetFactoryWorkOneGold(Factory(1, 5)->ValueLevel());
    EXPECT_GE(Purse().Gold(), gold - price);
    EXPECT_LE(Purse().Gold(), gold - price + cycles);

    // The panel counts down and its bar fills.
    game->Step(options.step);
    EXPECT_FALSE(panel->BuildInfo->activeSelf());
    EXPECT_TRUE(panel->LeftTime->activeSelf());
    EXPECT_TRUE(panel->btnAd->interactable);
    const float fill0 = panel->img_progress->fillAmount;
    const std::string shown0 = panel->lb_leftTime->text();
    EXPECT_EQ(shown0, game::UnlockTexts::CountdownText(sixth->UnlockInfo->LeftUnlockTime()));
    game->Advance(30);
    EXPECT_GT(panel->img_progress->fillAmount, fill0);
    // The bar shows the share of the wait that has passed: for a wait of 600 seconds, 30 / 600 =
    // 0.05. The tolerance takes in the few frames played besides the 30 seconds.
    EXPECT_NEAR(panel->img_progress->fillAmount, 30.0f / wait, 0.02f);
    EXPECT_NE(panel->lb_leftTime->text(), shown0);

    // Pressing OK again pays nothing twice; the window opened now shows the countdown.
    TapLockOf(sixth);
    window = Shown<game::UIUnlock>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->btnOK->node()->activeSelf());
    EXPECT_TRUE(window->btnAd->activeSelf());
    EXPECT_TRUE(window->LeftTime->activeSelf());
    EXPECT_FALSE(window->BuildInfo->activeSelf());
    const std::string countdown = window->lb_leftTime->text();
    game->Advance(2);
    EXPECT_NE(window->lb_leftTime->text(), countdown);
    EXPECT_EQ(window->lb_leftTime->text(), game::UnlockTexts::CountdownText(sixth->UnlockInfo->LeftUnlockTime()));

    const double beforeAd = Purse().Gold();
    // In this window btnAd is a node that carries the button, while the panel's btnAd is the
    // button itself.
    ASSERT_TRUE(Press(dynamic_cast<engine::Button*>(window->btnAd->GetComponent<engine::Button>())));
    EXPECT_TRUE(sixth->IsUnlock());
    EXPECT_EQ(Shown<game::UIUnlock>(), nullptr);
    EXPECT_GE(Purse().Gold(), beforeAd);  // the video costs nothing
    EXPECT_NE(Shown<game::UIUnlockShow>(), nullptr);
}

TEST_F(UnlockWaitScenarioTest, TheOpenWindowClosesByItselfWhenTheClockJumpsPastTheWait) {
    SetUpSixth();
    ASSERT_TRUE(Press(panel->btnOK));
    ASSERT_EQ(sixth->UnlockInfo->UnlockProgress(), UnlockProgressType::WaitTimeLock);
    TapLockOf(sixth);
    ASSERT_NE(Shown<game::UIUnlock>(), nullptr);
    // Moves the clock alone, with no frames in between, to one second past the full wait. The two
    // steps after it let the game notice the elapsed wait and close the window.
    game->manualClock()->AdvanceSeconds(wait + 1);
    game->Step(options.step);
    game->Step(options.step);
    EXPECT_TRUE(sixth->IsUnlock());
    EXPECT_EQ(Shown<game::UIUnlock>(), nullptr);
    EXPECT_NE(Shown<game::UIUnlockShow>(), nullptr);
}

TEST_F(UnlockWaitScenarioTest, AWaitPaidBeforeARestartFinishesInTheNextRunOnTheSameSave) {
    SetUpSixth();
    ASSERT_TRUE(Press(panel->btnOK));
    const double gold = Purse().Gold();
    ASSERT_EQ(sixth->UnlockInfo->UnlockProgress(), UnlockProgressType::WaitTimeLock);
    game->Step(options.step);  // the frame's writes reach the store
    // The first game is destroyed before the second starts on the same options, so the two do not
    // hold the save at once. From here `sixth` and `panel` point into the game that is gone.
    game.reset();

    auto clock = std::make_shared<engine::ManualClock>(engine::ManualClock::FromSystem());
    // The first half of the wait passes while no game is running. The test keeps its share of the
    // clock to move it again later.
    clock->AdvanceSeconds(wait / 2);
    game = std::make_unique<GameApp>(options, clock);
    ASSERT_TRUE(game->Start());
    // The runner is built on the game object, so it is made anew for the second one, and its game
    // actions have to be added again.
    runner = std::make_unique<ScriptRunner>(*game, out);
    AddGameActions(*runner);
    PlayToBattle();
    sixth = Factory(1, 6);
    EXPECT_EQ(sixth->UnlockInfo->UnlockProgress(), UnlockProgressType::WaitTimeLock);
    EXPECT_GE(Purse().Gold(), gold);  // paid once, in the first run
    EXPECT_TRUE(dynamic_cast<game::UIFactoryUnlock*>(Scenery(sixth)->uIUnlock)->LeftTime->activeSelf());
    // Together with the half from before, one and a half waits have now passed: 900 seconds for a
    // wait of 600.
    clock->AdvanceSeconds(wait);
    game->Step(options.step);
    EXPECT_TRUE(sixth->IsUnlock());
}

TEST_F(UnlockScenarioTest, WorldTwoOpensThroughItsWindowAfterItsWaitWithThePanelCountingDown) {
    PlayToBattle();
    game::WorldInfo* world = World(2);
    ASSERT_FALSE(world->IsUnlock());
    const double price = world->UnlockInfo->GetUnlockCost();
    Purse().AddPrize(game::PrizeType::Gold, price);
    // World 2 has to be on the screen before its lock can be tapped; the second of play lets the
    // view settle.
    Watch(2);
    game->Advance(1);
    auto* scenery = dynamic_cast<game::WorldComponent*>(world->component);
    ASSERT_NE(scenery, nullptr);
    ASSERT_NE(scenery->uIUnlock, nullptr);
    EXPECT_FALSE(scenery->uIUnlock->node()->activeSelf());  // only while the paid unlock waits

    TapOn(scenery->Lock->Find("LockScenery"));
    auto* window = Shown<game::UIUnlockWorld>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->worldInfo, world);
    EXPECT_EQ(window->lb_unlockCost->text(), game::UnlockTexts::PriceText(price));
    EXPECT_EQ(window->lb_unlockTime->text(), "900s");

    EXPECT_EQ(Camera().watchType, game::WatchType::Focus);
    const double gold = Purse().Gold();
    ASSERT_TRUE(Press(window->btnOK));
    EXPECT_EQ(Shown<game::UIUnlockWorld>(), nullptr);
    EXPECT_EQ(Camera().watchType, game::WatchType::Move);
    EXPECT_EQ(world->UnlockInfo->UnlockProgress(), UnlockProgressType::WaitTimeLock);
    EXPECT_DOUBLE_EQ(Purse().Gold(), gold - price);  // nothing produces yet

    game->Step(options.step);
    EXPECT_TRUE(scenery->uIUnlock->node()->activeSelf());
    EXPECT_TRUE(dynamic_cast<game::UIWorldUnlock*>(scenery->uIUnlock)->LeftTime->activeSelf());
    // The wait of 900 seconds is 15:00. The frames since the payment have taken a fraction of a
    // second and the countdown drops the rest, so 899 and a bit reads 14:59.
    EXPECT_EQ(dynamic_cast<game::UIWorldUnlock*>(scenery->uIUnlock)->lb_leftTime->text(), "14:59");

    LookAt(scenery->Lock->Find("LockScenery"));
    TapOn(scenery->Lock->Find("LockScenery"));
    window = Shown<game::UIUnlockWorld>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->LeftTime->activeSelf());
    EXPECT_FALSE(window->BuildInfo->activeSelf());
    // Leaves less than 20 of the 900 seconds, because frames have been played since the payment.
    // The window still has to count down, and the 30 seconds allowed below are enough for the
    // rest.
    game->manualClock()->AdvanceSeconds(880);
    game->Step(options.step);
    EXPECT_FALSE(world->IsUnlock());
    EXPECT_EQ(window->lb_leftTime->text(), game::UnlockTexts::CountdownText(world->UnlockInfo->LeftUnlockTime()));
    ASSERT_TRUE(PlayUntil([&] { return world->IsUnlock(); }, 30));
    game->Step(options.step);
    EXPECT_EQ(Shown<game::UIUnlockWorld>(), nullptr);
    EXPECT_EQ(Camera().watchType, game::WatchType::Move);
}

TEST_F(UnlockScenarioTest, ALoungeIsBoughtByItsPanelAndItsWindowLevelsEachLineForExactlyItsPrice) {
    PlayToBattle();
    game::LoungeInfo* lounge = World(1)->GetLounge(LoungeType::Lounge2);
    auto* scenery = dynamic_cast<game::LoungeComponent*>(lounge->component);
    ASSERT_NE(scenery, nullptr);
    ASSERT_NE(scenery->uIUnlock, nullptr);
    LookAt(scenery->node());
    game::UILoungeInfoUnlock* panel = dynamic_cast<game::UILoungeInfoUnlock*>(scenery->uIUnlock);
    ASSERT_TRUE(panel->node()->activeInHierarchy());
    const double price = lounge->UnlockInfo->GetUnlockCost();
    EXPECT_EQ(panel->lb_unlockCost->text(), game::UnlockTexts::PriceText(price));

    // The benches stand still until factory 1 opens, so the purse moves only by the presses.
    ASSERT_FALSE(Factory(1, 1)->IsUnlock());
    // The thousand on top makes an exact check possible: whatever the price, 1000 must be left.
    Purse().AddPrize(game::PrizeType::Gold, price + 1000);
    ASSERT_TRUE(Press(panel->btnOK));
    EXPECT_TRUE(lounge->IsUnlock());
    EXPECT_DOUBLE_EQ(Purse().Gold(), 1000);
    auto* window = Shown<game::Win_BlockUnlockedWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->loungeInfo, lounge);
    EXPECT_EQ(window->lb_name->text(),
              game::ConfigManager::GetConfig<game::LanguageConfig>()->GetStringContent("Lounge2_Title"));
    EXPECT_FALSE(window->lb_name->text().empty());
    EXPECT_EQ(Camera().watchType, game::WatchType::Focus);
    ASSERT_EQ(window->childList.size(), 3u);

    const LineType lines[] = {LineType::PosCount, LineType::Gold, LineType::Time};
    for (std::size_t i = 0; i < 3; ++i) {
        game::Win_BlockUnlockedWindow_Child* row = window->childList[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(row->levelType, lines[i]);
        EXPECT_EQ(row->levelInfo, lounge->GetLevelInfo(lines[i]));
        const int level = row->levelInfo->Level();
        const double cost = row->levelInfo->GetLevelUpCost();
        // The row gets exactly its own cost, so the press must bring the purse back to where it
        // was: 1000 plus 50 minus 50 is 1000. A cost of zero is allowed for and reads 免费, the word
        // for free.
        Purse().AddPrize(game::PrizeType::Gold, cost);
        game->Step(options.step);
        const double gold = Purse().Gold();
        EXPECT_TRUE(row->btnMain->interactable);
        EXPECT_FALSE(row->goADInfo->activeSelf());
        EXPECT_EQ(row->txtCost->text(), cost == 0 ? std::string("免费") : game::UnlockTexts::PriceText(cost));
        ASSERT_TRUE(Press(row->btnMain));
        EXPECT_EQ(row->levelInfo->Level(), level + 1);
        EXPECT_DOUBLE_EQ(Purse().Gold(), gold - cost);
        EXPECT_EQ(row->level->text(), "LV " + std::to_string(level + 1));
    }
    // Short of gold, a row offers the video instead, which levels it for nothing.
    game::Win_BlockUnlockedWindow_Child* seats = window->childList[0];
    Purse().ClearGold(game::PrizeType::Gold);
    game->Step(options.step);
    EXPECT_FALSE(seats->btnMain->interactable);
    EXPECT_TRUE(seats->goADInfo->activeSelf());
    EXPECT_EQ(seats->txtAdDesc->text(), seats->txtCost->text());

    ASSERT_FALSE(window->addCloseBtnListenerList.empty());
    ASSERT_TRUE(Press(window->addCloseBtnListenerList[0]));
    EXPECT_EQ(Shown<game::Win_BlockUnlockedWindow>(), nullptr);
    EXPECT_EQ(Camera().watchType, game::WatchType::Move);

    // The unlocked lounge opens its window when tapped.
    game->Step(options.step);
    TapOn(scenery->Unlock->Find("Building"));
    EXPECT_NE(Shown<game::Win_BlockUnlockedWindow>(), nullptr);
}

TEST_F(UnlockScenarioTest, ALoungePanelShortOfGoldShowsTheShortageAndChangesNothing) {
    PlayToBattle();
    game::LoungeInfo* lounge = World(1)->GetLounge(LoungeType::Lounge2);
    LookAt(dynamic_cast<game::LoungeComponent*>(lounge->component)->node());
    auto* panel =
        dynamic_cast<game::UILoungeInfoUnlock*>(dynamic_cast<game::LoungeComponent*>(lounge->component)->uIUnlock);
    // This button is on even with an empty purse, unlike the factory panel's. The press therefore
    // goes through, and the refusal comes as a message.
    ASSERT_TRUE(panel->btnOK->interactable);
    ASSERT_EQ(Purse().Gold(), 0.0);
    ASSERT_TRUE(Press(panel->btnOK));
    EXPECT_FALSE(lounge->IsUnlock());
    EXPECT_EQ(Purse().Gold(), 0.0);
    EXPECT_EQ(Shown<game::Win_BlockUnlockedWindow>(), nullptr);
    auto* message = Shown<game::UIMessage>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->lb_message->text(), "金币不足");
}

TEST_F(UnlockScenarioTest, AFactoryWindowShortOfGoldKeepsItsButtonOffAndChangesNothing) {
    PlayToBattle();
    OpenFactoriesBefore(3);
    while (auto* show = Shown<game::UIUnlockShow>()) show->CloseForm();
    game->Step(options.step);
    // Cleared only after the celebrations are closed and a frame is played, so that what factories
    // 1 and 2 earned on the way cannot pay for the third.
    Purse().ClearGold(game::PrizeType::Gold);
    game::FactoryInfo* third = Factory(1, 3);
    TapLockOf(third);
    auto* window = Shown<game::UIUnlock>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->btnOK->interactable);
    EXPECT_FALSE(Press(window->btnOK));
    EXPECT_FALSE(third->IsUnlock());
    // Lock, and not WaitTimeLock, shows that the refused press did not start a wait either.
    EXPECT_EQ(third->UnlockInfo->UnlockProgress(), UnlockProgressType::Lock);
    EXPECT_NE(Shown<game::UIUnlock>(), nullptr);
}

TEST_F(UnlockScenarioTest, BadArgumentsAreLoggedAndNoWindowOpens) {
    PlayToBattle();
    // Plenty of gold rules out a shortage as the reason why the windows stay shut.
    Purse().AddPrize(game::PrizeType::Gold, 1e6);
    game->Step(options.step);
    const double gold = Purse().Gold();
    game::UI& ui = Ui();
    // The type counts as well as the value: factory 1 and world 2 exist, yet the string "1" and
    // the floating-point 2.0 are refused. The other calls pass numbers out of range, no argument
    // at all, a number where the factory or lounge itself is needed, and a lounge that is not open
    // yet.
    ui.ShowForm<game::UIUnlock>(std::string("1"));
    ui.ShowForm<game::UIUnlock>(0);
    ui.ShowForm<game::UIUnlock>(11);
    ui.ShowFormWith<game::UIUnlock>({});
    ui.ShowForm<game::UIUnlockWorld>(2.0);
    ui.ShowForm<game::UIUnlockWorld>(4);
    ui.ShowForm<game::UIUnlockShow>(3);
    ui.ShowForm<game::Win_BlockUnlockedWindow>(1);
    ui.ShowForm<game::Win_BlockUnlockedWindow>(World(1)->GetLounge(LoungeType::Lounge2));  // still locked
    game->Step(options.step);
    EXPECT_EQ(Shown<game::UIUnlock>(), nullptr);
    EXPECT_EQ(Shown<game::UIUnlockWorld>(), nullptr);
    EXPECT_EQ(Shown<game::UIUnlockShow>(), nullptr);
    EXPECT_EQ(Shown<game::Win_BlockUnlockedWindow>(), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "UIUnlock needs the factory's SortID as a 32-bit integer"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "the current world has no factory 11"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "the current world has no factory 0"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "UIUnlockWorld needs the world's WorldID"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "there is no world 4"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "UIUnlockShow needs the unlocked factory"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Win_BlockUnlockedWindow needs the lounge"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "is still locked"));
    EXPECT_EQ(Purse().Gold(), gold);

    // A refused show leaves an open window with what it showed.
    ui.ShowForm<game::UIUnlock>(1);
    ui.ShowForm<game::UIUnlock>(std::string("2"));
    auto* window = Shown<game::UIUnlock>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->factoryInfo, Factory(1, 1));
}

// The same walks with an ad network that counts its ads and answers as told.
class UnlockAdScenarioTest : public UnlockWaitScenarioTest {
protected:
    void InstallNetwork() {
        publisher::PlatformManager* platform = publisher::PlatformManager::Instance();
        platform->SetAdConfig("interstitial", "interstitialAd");
        network = &publisher::test::InstallTestAdapter(*platform);
    }
    // Points at the adapter that InstallTestAdapter handed back by reference. It is null until
    // InstallNetwork has run, which the tests do once the game has started.
    publisher::test::TestAdapter* network = nullptr;
};

TEST_F(UnlockAdScenarioTest, ClosingTheCelebrationOfTheFourthFactoryShowsAnInterstitialButOfTheThirdNot) {
    PlayToBattle();
    InstallNetwork();
    OpenFactoriesBefore(3);
    CloseCelebrationsQuietly();
    const int before = network->interstitials;
    ASSERT_TRUE(Factory(1, 3)->UnlockFactory(true));
    ASSERT_EQ(Factory(1, 3)->ID, 3);
    auto* show = Shown<game::UIUnlockShow>();
    ASSERT_NE(show, nullptr);
    // Pressed through the real close button, since that is the way on which the interstitial may
    // follow.
    ASSERT_TRUE(Press(show->addCloseBtnListenerList[0]));
    EXPECT_EQ(network->interstitials, before);
    ASSERT_TRUE(Factory(1, 4)->UnlockFactory(true));
    show = Shown<game::UIUnlockShow>();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->factoryInfo, Factory(1, 4));
    ASSERT_TRUE(Press(show->addCloseBtnListenerList[0]));
    EXPECT_EQ(network->interstitials, before + 1);
}

TEST_F(UnlockAdScenarioTest, AVideoClosedEarlyLeavesTheWaitAndThePurseAsTheyWere) {
    SetUpSixth();
    InstallNetwork();
    ASSERT_TRUE(Press(panel->btnOK));
    ASSERT_EQ(sixth->UnlockInfo->UnlockProgress(), UnlockProgressType::WaitTimeLock);
    game->Step(options.step);
    // Must be set before the press, because the press and its one frame already bring the answer.
    network->videoCode = publisher::kAdClosedEarly;
    const int videos = network->videos;
    ASSERT_TRUE(Press(panel->btnAd));
    // Proves that a video was asked for, so the unchanged wait below comes from its early end and
    // not from a missing ad.
    EXPECT_EQ(network->videos, videos + 1);
    EXPECT_EQ(sixth->UnlockInfo->UnlockProgress(), UnlockProgressType::WaitTimeLock);
    network->videoCode = publisher::kAdDone;
    ASSERT_TRUE(Press(panel->btnAd));
    EXPECT_TRUE(sixth->IsUnlock());
}

// A world whose wait ends while the player looks at an earlier world becomes the current
// world with one factory; the portal still leads there.
TEST_F(UnlockScenarioTest, AWorldOpeningWhileThePlayerLooksBackLeavesThePortalToIt) {
    PlayToBattle();
    OpenFactoriesBefore(7);
    game->Advance(1);
    CloseCelebration();
    game::WorldInfo* world = World(2);
    Purse().AddPrize(game::PrizeType::Gold, world->UnlockInfo->GetUnlockCost());
    // The call succeeds without opening the world: it only starts the wait.
    ASSERT_TRUE(world->UnlockWorld(false));
    ASSERT_EQ(world->UnlockInfo->UnlockProgress(), UnlockProgressType::WaitTimeLock);
    ASSERT_TRUE(Line("press btnPortal")) << out.str();
    game->Advance(1);
    ASSERT_TRUE(Line("press btnPre")) << out.str();
    game->Advance(1);

    // The whole wait of world 2 is 900 seconds, so this ends it while the view is on the earlier
    // world.
    game->manualClock()->AdvanceSeconds(900);
    ASSERT_TRUE(PlayUntil([&] { return world->IsUnlock(); }, 30));
    game->Advance(1);
    ASSERT_EQ(game::WorldManager::Instance().CurrentWorldInfo, world);
    EXPECT_EQ(world->UnlockCount(), 1);
    CloseCelebration();
    ASSERT_TRUE(Line("press btnPortal")) << out.str();
    game->Advance(1);
    // The list counts from zero, so index 1 is world 2.
    EXPECT_EQ(Camera().LookTarget(), game::LoadComponent::Current()->GetWatchWorlds()[1]);
}

}  // namespace
}  // namespace app
