/*
 * Plays the goals of the game from the player's side: three task chains and the achievements of
 * each world. The fixture starts a battle past the guide and records each gold gain; its helpers
 * press buttons, open windows and run time forward. Tests bring a goal to its target by unlocking
 * factories, letting benches work or spending gold, claim it through its row, and compare the
 * manager's state with the row, the badge and the purse. Several then restart the game to see that
 * progress was saved. Pointers to rows and goals belong to the running game and are fetched again
 * after a restart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/support/FixedGuide.h"
#include "app/support/ScriptedScenarioTest.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/economy/BigNumber.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/WorldManager.h"
#include "game/economy/windows/UIUnlock.h"
#include "game/economy/windows/UIUnlockShow.h"
#include "game/economy/windows/WindowText.h"
#include "game/goals/AchievementManager.h"
#include "game/goals/TaskManager.h"
#include "game/goals/windows/UIAchievement.h"
#include "game/goals/windows/UIAchievementComponent.h"
#include "game/goals/windows/UIAchievement_Child.h"
#include "game/goals/windows/UITask.h"
#include "game/goals/windows/UITask_Child.h"
#include "game/guide/GuideManager.h"
#include "game/scene/FactoryComponent.h"
#include "game/scene/LoadComponent.h"
#include "game/ui/UI.h"
#include "game/ui/UICanvas.h"
#include "game/ui/effect/UIEffect.h"
#include "game/ui/main/UIMain.h"
#include "game/util/BasePoolComponent.h"

namespace app {
namespace {

using game::AchievementProgressType;
using game::TaskProgressType;
using game::TaskType;

/// The tutorial held at one step that records the steps reported to it and the
/// targets that register with it.
class RecordingGuide : public test::FixedGuide {
public:
    using FixedGuide::FixedGuide;
    // Only notes the step and does not move on, so the guide stays at the step it was built with,
    // whatever the game reports.
    void CompleteGuide(game::GuideType guideType) override {
        completed.push_back(guideType);
        // Catches the order of events inside one press: whether the task window was already up
        // when the step was reported. Each report overwrites the last, so it speaks for the latest
        // one only.
        taskWindowShownAtCompletion = game::UI::Existing()->GetShowForm<game::UITask>() != nullptr;
    }
    void SetGuideInterfaceInfo(game::GuideType guideType, game::IGuideInterface<game::GuideType>* target) override {
        targets.emplace_back(guideType, target);
    }
    std::vector<game::GuideType> completed;
    // Borrowed pointers, in the order they were registered; the windows behind them belong to the
    // game.
    std::vector<std::pair<game::GuideType, game::IGuideInterface<game::GuideType>*>> targets;
    // Starts as true so that a test expecting false also fails when no step was reported at all.
    bool taskWindowShownAtCompletion = true;
};

// Tasks and achievements through the real start-up and the shipped tables, by taps on
// the scenery and presses on the main bar and the windows, as a player plays.
class GoalsScenarioTest : public test::ScriptedScenarioTest {
protected:
    // Hides the base version on purpose, so each test here gets the guide passed and the gains
    // recorded along with the start.
    void PlayToBattle() {
        ScriptedScenarioTest::PlayToBattle();
        // A failed ASSERT in the base call leaves only that function, so the failure has to be
        // asked for here before going on with a game that did not start.
        if (HasFatalFailure()) return;
        PassGuide();  // a player past the tutorial: the work cycles pay their plain value
        // From here on each booked gain lands in `gains`, whether it comes from a bench or from a
        // claimed reward. Tests clear the list before the stretch they want to measure.
        game::EventManager::Instance().RegisterEvent(
            game::EventEnum::GetGold, game::MakeHandler(this, [this](double amount) { gains.push_back(amount); }));
    }
    // This and the shorthands below dereference without a check, so they need a started game. They
    // look the object up on each call and so stay right after a restart, which a kept pointer does
    // not.
    static game::UI& Ui() { return *game::UI::Existing(); }
    template <class T>
    static T* Shown() {
        return Ui().GetShowForm<T>();
    }
    static game::IGoldInterface& Purse() { return game::PlayerManager::Instance().GoldInterface(); }
    static game::WorldInfo* World(int id) { return game::WorldManager::Instance().GetWorldInfo(id); }
    static game::FactoryInfo* Factory(int world, int sortID) { return World(world)->GetFactory(sortID); }
    static game::TaskManager& Tasks() { return game::TaskManager::Instance(); }
    static game::AchievementManager& Achievements(int world) { return *game::AchievementManager::Of(World(world)); }
    static game::UIMain& Main() { return *Ui().GetForm<game::UIMain>(); }

    // Gives false for no button and for one that refuses the press, such as a claim button that is
    // not interactable.
    bool Press(engine::Button* button) {
        if (!button) return false;
        const bool pressed = engine::EventSystem::Of(game->engine())->Press(button);
        // One frame runs after the press, accepted or not, so what the press set going is visible
        // to the caller.
        game->Step(options.step);
        return pressed;
    }
    // Searches by node name at any depth below the main window. A missing node gives false, and so
    // does a node without a button, since Press accepts null.
    bool PressOnMain(const char* name) {
        engine::Node* button = Main().node()->FindDeep(name);
        return button && Press(button->GetComponent<engine::Button>());
    }
    // The first factory opened as a new player opens it: a tap on its lock, OK, the
    // celebration closed.
    void OpenFirstFactory() {
        auto* scenery = dynamic_cast<game::FactoryComponent*>(Factory(1, 1)->component);
        ASSERT_NE(scenery, nullptr);
        // The marker's place in the world is turned into a screen point by the main camera, so the
        // tap goes the way of a finger and hits the lock wherever the camera stands.
        const engine::Vector3 p =
            engine::Camera::main()->WorldToScreenPoint(scenery->Lock->Find("LockMarker")->position());
        ASSERT_TRUE(Line("tap " + ScriptPoint({p.x, p.y}))) << out.str();
        ASSERT_NE(Shown<game::UIUnlock>(), nullptr);
        ASSERT_TRUE(Press(Shown<game::UIUnlock>()->btnOK));
        // Checked before time moves on: the unlock must happen with the press itself, not with the
        // celebration.
        ASSERT_TRUE(Factory(1, 1)->IsUnlock());
        game->Advance(0.5);
        // The celebration is closed if it is shown and otherwise passed over, so the helper does
        // not insist on it.
        if (auto* show = Shown<game::UIUnlockShow>()) {
            ASSERT_TRUE(Press(show->addCloseBtnListenerList[0]));
        }
        game->Advance(0.5);
    }
    game::UITask& OpenTasks() {
        // Uses EXPECT because ASSERT returns without a value and cannot stand in a function that
        // returns a reference.
        EXPECT_TRUE(PressOnMain("btnTask"));
        game->Advance(0.5);  // the open effect
        EXPECT_NE(Shown<game::UITask>(), nullptr);
        return *Ui().GetForm<game::UITask>();
    }
    void CloseTasks() {
        ASSERT_NE(Shown<game::UITask>(), nullptr);
        ASSERT_TRUE(Press(Ui().GetForm<game::UITask>()->addCloseBtnListenerList[0]));
        game->Advance(0.5);
    }
    /// The claim of one row; the gains booked during the press are collected from `gains`.
    bool Claim(game::UITask_Child* row) {
        // Cleared right before the press, so the list holds the reward and whatever the benches
        // pay during the 1.2 s after it. That is why tests look for the reward by its amount and
        // not as the only gain.
        gains.clear();
        const bool pressed = Press(row->btn_get);
        game->Advance(1.2);  // the row slides out and back with its next step
        return pressed;
    }
    // A hidden badge reads as the empty string, so one comparison covers both whether it is shown
    // and which number it bears.
    static std::string TaskBadge() {
        engine::Node* tip = Main().tip_Task;
        if (!tip->activeSelf()) return "";
        return tip->GetComponentInChildren<engine::Text>(true)->text();
    }
    static std::string AchievementBadge() {
        engine::Node* tip = Main().tip_Achievement;
        if (!tip->activeSelf()) return "";
        return tip->GetComponentInChildren<engine::Text>(true)->text();
    }
    // Asks before each step of 0.25 s and once more after the last, so a goal reached in the final
    // step still counts. A limit of 125 s means at most 500 steps, and the goal may be overshot by
    // less than one step.
    template <class F>
    bool PlayUntil(F done, double seconds) {
        constexpr double kCoarseStep = 0.25;
        for (double t = 0; t < seconds; t += kCoarseStep) {
            if (done()) return true;
            game->Step(kCoarseStep);
        }
        return done();
    }
    // Compares exactly, which suits whole rewards such as 500 that a double holds without
    // rounding.
    int Count(double amount) const {
        int n = 0;
        for (double g : gains)
            if (g == amount) ++n;
        return n;
    }

    std::vector<double> gains;  // every GetGold amount, in order
};

TEST_F(GoalsScenarioTest, TheTaskButtonReportsItsTutorialStepThenOpensTheTaskWindowWhichTheTutorialPointsInto) {
    PlayToBattle();
    // The recording guide is a local object and the manager keeps only a pointer, so the guide
    // that was there is remembered and put back at the end.
    game::IGuideProgressInterface* installed = game::WorldManager::Instance().Guide();
    RecordingGuide guide(game::GuideType::TouchTask);
    game::WorldManager::Instance().SetGuide(&guide);
    game::UITask& window = OpenTasks();
    ASSERT_EQ(guide.completed, (std::vector<game::GuideType>{game::GuideType::TouchTask}));
    // The step must be reported before the window opens, so that the window then finds the next
    // step when it registers as a target.
    EXPECT_FALSE(guide.taskWindowShownAtCompletion);
    ASSERT_EQ(guide.targets.size(), 1u);
    EXPECT_EQ(guide.targets[0].first, game::GuideType::CompleteTask);
    EXPECT_EQ(guide.targets[0].second, &window);
    EXPECT_TRUE(window.CanShowGuide(game::GuideType::CompleteTask));
    // The finger presses the first row's claim button.
    engine::Vector3 point;
    // Fills `point` with the screen position the finger should show. The tap there is only sent;
    // the claim button is worked out separately below and must lie at the same place.
    window.GetStartPos(game::GuideType::CompleteTask, point);
    EXPECT_TRUE(Line("tap " + ScriptPoint({point.x, point.y}))) << out.str();
    const engine::Vector3 expected =
        window.uiCanvas->canvas->WorldToScreenPoint(window.normalTask->btn_get->node()->position());
    EXPECT_NEAR(point.x, expected.x, 0.01);
    EXPECT_NEAR(point.y, expected.y, 0.01);
    // Two positions that were both left at zero would agree as well, so the point must also lie
    // inside the screen's positive range.
    EXPECT_GT(point.x, 0);
    EXPECT_GT(point.y, 0);
    // The achievement button reports its own step.
    CloseTasks();
    EXPECT_TRUE(PressOnMain("btnAchievement"));
    EXPECT_EQ(guide.completed.back(), game::GuideType::OpenAchievement);
    game::WorldManager::Instance().SetGuide(installed);
}

TEST_F(GoalsScenarioTest, TheTutorialsTaskStepsEndByTheTaskButtonAndTheFirstClaim) {
    PlayToBattle();
    auto* guide = dynamic_cast<game::GuideManager*>(game::WorldManager::Instance().Guide());
    ASSERT_NE(guide, nullptr);
    OpenFirstFactory();
    // The start helper has already taken the guide past its steps, so it is set back to the one
    // under test.
    guide->SetGuide(game::GuideType::TouchTask);  // back to the tutorial's task steps
    game->Advance(0.5);
    ASSERT_EQ(guide->CurrentGuideType(), game::GuideType::TouchTask);
    // The step must still be open before the press, or its completion could not be credited to the
    // task button.
    ASSERT_FALSE(guide->CurrentGuideData->IsComplete());
    game::UITask& window = OpenTasks();
    // The press completed TouchTask; the next frames enter CompleteTask, aimed at the window.
    game->Advance(0.5);
    ASSERT_EQ(guide->CurrentGuideType(), game::GuideType::CompleteTask);
    EXPECT_EQ(guide->CurrentGuideData->GuideInterface, &window);
    EXPECT_FALSE(guide->CurrentGuideData->IsComplete());
    ASSERT_TRUE(Claim(window.normalTask));
    game->Advance(0.5);
    // The factory chain has moved on, which is what completes the step.
    EXPECT_EQ(Tasks().chainTaskInfo1->OrderIndex(), 1);
    // Accepts both outcomes of the half second: the guide may have gone on to a later step, or
    // still stand at this one with its condition met.
    EXPECT_TRUE(guide->CurrentGuideType() > game::GuideType::CompleteTask || guide->CurrentGuideData->IsComplete());
}

TEST_F(GoalsScenarioTest, OpeningTheFirstFactoryMakesTheFirstTaskCollectableAndItsClaimPaysExactlyItsReward) {
    PlayToBattle();
    EXPECT_EQ(TaskBadge(), "");
    // A pointer and not a reference, because the window is closed and opened again below and the
    // variable is then set anew.
    game::UITask* window = &OpenTasks();
    game::UITask_Child* row = window->normalTask;
    EXPECT_EQ(row->taskInfo, Tasks().chainTaskInfo1.get());
    EXPECT_EQ(row->lb_content->text(), game::WindowText("Task_UnlockFactory", {"1"}));
    EXPECT_EQ(row->lb_reward->text(), "500");
    EXPECT_TRUE(row->goldIcon->activeSelf());
    EXPECT_FALSE(row->diamondIcon->activeSelf());
    EXPECT_FALSE(row->btn_get->interactable);
    EXPECT_TRUE(row->unActive->activeSelf());
    // The button must refuse the press as well as look inactive.
    EXPECT_FALSE(Press(row->btn_get));
    CloseTasks();

    OpenFirstFactory();
    EXPECT_EQ(TaskBadge(), "1");
    window = &OpenTasks();
    row = window->normalTask;
    EXPECT_TRUE(row->btn_get->interactable);
    EXPECT_FALSE(row->unActive->activeSelf());
    EXPECT_FLOAT_EQ(row->nd_Slider->value(), 1.0f);
    const double before = Purse().Gold();
    game::UIEffect* effect = Ui().GetForm<game::UIEffect>();
    ASSERT_NE(effect, nullptr);
    ASSERT_TRUE(effect->goldEffect && effect->diamondEffect);
    // The pools count all icons ever handed out, so the flight of this claim is the difference
    // between two readings. The diamond count is read too, to show that a gold reward sends no
    // diamonds.
    const auto goldFlown = effect->goldEffect->Pool()->HandedOutCount();
    const auto diamondsFlown = effect->diamondEffect->Pool()->HandedOutCount();
    ASSERT_TRUE(Claim(row));
    EXPECT_EQ(Count(500), 1) << "the reward is booked once, as one gain of 500";
    // Gold flies from the row to the gold counter.
    EXPECT_EQ(effect->goldEffect->Pool()->HandedOutCount() - goldFlown, game::FlyEffect::flyCount);
    EXPECT_EQ(effect->diamondEffect->Pool()->HandedOutCount(), diamondsFlown);
    double sum = 0;
    // The open bench may finish a cycle while the row slides, so the purse is compared with the
    // sum of all gains and not with 500 alone.
    for (double g : gains) sum += g;
    EXPECT_DOUBLE_EQ(Purse().Gold() - before, sum);
    // The row has moved on to the next step and the badge is gone.
    EXPECT_EQ(Tasks().chainTaskInfo1->OrderIndex(), 1);
    EXPECT_EQ(row->lb_content->text(), game::WindowText("Task_UnlockFactory", {"2"}));
    EXPECT_EQ(row->lb_reward->text(), "5");
    EXPECT_FALSE(row->goldIcon->activeSelf());
    EXPECT_TRUE(row->diamondIcon->activeSelf());
    EXPECT_FALSE(row->btn_get->interactable);
    // The second step asks for 2 factories and 1 is open, so the slider stands at 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(row->nd_Slider->value(), 0.5f);
    // The row slid out during the claim and must be back in its place, apart from rounding.
    EXPECT_NEAR(row->node()->localPosition().x, 0, 1e-3);
    EXPECT_EQ(TaskBadge(), "");
}

TEST_F(GoalsScenarioTest, WithThreeFactoriesOpenTheNextFactoryStepsAreCollectableAtOnceAndStaySoAcrossARestart) {
    PlayToBattle();
    OpenFirstFactory();
    // Opened while the first step is still unclaimed, so the chain has to learn of them when it
    // reaches the later steps.
    ASSERT_TRUE(Line("gm unlock-factory 2")) << out.str();
    ASSERT_TRUE(Line("gm unlock-factory 3")) << out.str();
    while (auto* show = Shown<game::UIUnlockShow>()) show->CloseForm();
    game->Advance(0.5);
    game::UITask_Child* row = OpenTasks().normalTask;
    ASSERT_TRUE(Claim(row));
    // Step two asks for 2 factories: 3 are open, so it waits at once, as does step three.
    EXPECT_EQ(Tasks().chainTaskInfo1->OrderIndex(), 1);
    EXPECT_EQ(Tasks().chainTaskInfo1->TaskProgressType(), TaskProgressType::WaitRewardGet);
    EXPECT_TRUE(row->btn_get->interactable);
    EXPECT_EQ(TaskBadge(), "1");
    // Benches pay gold and not diamonds here, so the diamond count can be compared exactly, with
    // no allowance for cycles.
    const int diamonds = Purse().Diamond();
    game::UIEffect* effect = Ui().GetForm<game::UIEffect>();
    const auto diamondsFlown = effect->diamondEffect->Pool()->HandedOutCount();
    ASSERT_TRUE(Claim(row));
    EXPECT_EQ(Purse().Diamond(), diamonds + 5);
    EXPECT_EQ(effect->diamondEffect->Pool()->HandedOutCount() - diamondsFlown, game::FlyEffect::flyCount);
    EXPECT_EQ(Tasks().chainTaskInfo1->OrderIndex(), 2);
    EXPECT_EQ(Tasks().chainTaskInfo1->TaskProgressType(), TaskProgressType::WaitRewardGet);

    ASSERT_TRUE(game->Restart());
    game->Advance(1.0);
    EXPECT_EQ(Tasks().chainTaskInfo1->OrderIndex(), 2);
    EXPECT_EQ(Tasks().chainTaskInfo1->TaskProgressType(), TaskProgressType::WaitRewardGet);
    EXPECT_EQ(TaskBadge(), "1");
    // The old row went with the game before the restart, so it is taken from the newly opened
    // window.
    row = OpenTasks().normalTask;
    EXPECT_TRUE(row->btn_get->interactable);
    EXPECT_EQ(row->lb_content->text(), game::WindowText("Task_UnlockFactory", {"3"}));
    // Step four (4 factories) counts from the 3 open ones.
    ASSERT_TRUE(Claim(row));
    // A new step does not start from nothing: with 3 factories open and 4 asked for it stands at 3
    // of 4 and is still playing.
    EXPECT_EQ(Tasks().chainTaskInfo1->CurrentValue(), 3);
    EXPECT_EQ(Tasks().chainTaskInfo1->TaskProgressType(), TaskProgressType::Playing);
    EXPECT_EQ(TaskBadge(), "");
}

TEST_F(GoalsScenarioTest, TheLoopChainCountsMinutesOfPlayThenGoldEarnedAndGoldSpent) {
    PlayToBattle();
    OpenFirstFactory();
    // A claim changes this task in place, so the one reference serves for the three loop tasks the
    // test goes through.
    game::TaskInfo& loop = *Tasks().chainTaskInfo3;
    ASSERT_EQ(loop.TaskType(), TaskType::PlayerGame);
    game::UITask_Child* row = OpenTasks().loopTask;
    EXPECT_EQ(row->lb_content->text(), game::WindowText("Task_PlayerGame", {"2"}));  // 120 s: 2 minutes
    CloseTasks();
    // Earned gold and opened factories leave the play task alone; two minutes complete it.
    ASSERT_TRUE(PlayUntil([&] { return loop.TaskProgressType() == TaskProgressType::WaitRewardGet; }, 125));
    // The value is counted in seconds and stops at the target of 120, although the wait allows up
    // to 125.
    EXPECT_EQ(loop.CurrentValue(), 120);
    EXPECT_EQ(TaskBadge(), "2");  // the first factory step waits too

    // The next loop task is drawn from the table's random rows: earning gold (row 1).
    row = OpenTasks().loopTask;
    // Every draw now gives 1, which picks the row of the earning task. The source is emptied right
    // after the claim, so that later draws are not fixed.
    game->engine().random().SetSource([](int) { return 1; });
    const int diamonds = Purse().Diamond();
    ASSERT_TRUE(Claim(row));
    game->engine().random().SetSource({});
    EXPECT_EQ(Purse().Diamond(), diamonds + 2);
    ASSERT_EQ(loop.TaskType(), TaskType::EarnGold);
    const double perSecond = game::WorldManager::Instance().ProduceSpeedSec();
    // The target is one minute of the present production, so 2.5 gold a second would ask for 150.
    // It passes through single precision, and the expected value is narrowed the same way to match
    // exactly.
    EXPECT_DOUBLE_EQ(loop.CompleteValue(), static_cast<float>(60 * perSecond));
    EXPECT_EQ(row->lb_content->text(),
              game::WindowText("Task_EarnGold", {game::BigNumber(loop.CompleteValue()).ToString()}));
    CloseTasks();
    ASSERT_TRUE(PlayUntil([&] { return loop.TaskProgressType() == TaskProgressType::WaitRewardGet; }, 120));
    EXPECT_EQ(loop.CurrentValue(), loop.CompleteValue());  // the last cycle stopped at the target

    // Then spending gold (row 3): opening the second factory through its panel.
    row = OpenTasks().loopTask;
    game->engine().random().SetSource([](int) { return 3; });
    ASSERT_TRUE(Claim(row));
    game->engine().random().SetSource({});
    ASSERT_EQ(loop.TaskType(), TaskType::CostGold);
    CloseTasks();
    const double target = loop.CompleteValue();
    const double price = Factory(1, 2)->UnlockInfo->GetUnlockCost();
    // The price must exceed the target so that a single unlock finishes the task, and the purse
    // must be short of the price so that the gold has to be given first.
    ASSERT_GT(price, target);
    ASSERT_LT(Purse().Gold(), price);
    ASSERT_TRUE(Line("gm gold " + std::to_string(price))) << out.str();  // gold given is not gold earned towards it
    // Receiving gold must not count as spending it; the task starts to move only with the
    // purchase.
    EXPECT_EQ(loop.CurrentValue(), 0);
    const double factorySteps = Tasks().chainTaskInfo1->CurrentValue();
    auto* scenery = dynamic_cast<game::FactoryComponent*>(Factory(1, 2)->component);
    ASSERT_NE(scenery, nullptr);
    // The button follows the purse once a frame has run; without this step it would still show the
    // state before the gold came.
    game->Step(options.step);  // the panel sees the purse
    ASSERT_TRUE(scenery->uIUnlock->OKButton()->interactable);
    ASSERT_TRUE(Press(scenery->uIUnlock->OKButton()));
    EXPECT_TRUE(Factory(1, 2)->IsUnlock());
    // Spending more than the target counts only up to it: the price is higher, yet the value stops
    // at the target.
    EXPECT_EQ(loop.CurrentValue(), target);
    EXPECT_EQ(loop.TaskProgressType(), TaskProgressType::WaitRewardGet);
    // The gold moved neither unlock chain; the unlock moved the factory chain by one.
    EXPECT_EQ(Tasks().chainTaskInfo1->CurrentValue(), factorySteps);
    EXPECT_EQ(Tasks().chainTaskInfo2->CurrentValue(), 1);
}

TEST_F(GoalsScenarioTest, ClaimAllCollectsEveryWaitingRowAndNothingElse) {
    PlayToBattle();
    OpenFirstFactory();
    // By the end of this wait two of the three chains are collectable: the first factory step and
    // the two minutes of play.
    ASSERT_TRUE(
        PlayUntil([] { return Tasks().chainTaskInfo3->TaskProgressType() == TaskProgressType::WaitRewardGet; }, 125));
    EXPECT_EQ(TaskBadge(), "2");
    game::UITask& window = OpenTasks();
    const int diamonds = Purse().Diamond();
    gains.clear();
    ASSERT_TRUE(Press(window.addBtnListenerList[0]));  // "btnCollect"
    game->Advance(1.2);
    // One press has to pay both waiting rows, 500 gold for the factory step and 2 diamonds for the
    // play task, each just once.
    EXPECT_EQ(Count(500), 1);
    EXPECT_EQ(Purse().Diamond(), diamonds + 2);
    EXPECT_EQ(Tasks().chainTaskInfo1->OrderIndex(), 1);
    EXPECT_EQ(Tasks().chainTaskInfo2->TaskProgressType(), TaskProgressType::Playing);  // not collectable: untouched
    EXPECT_EQ(Tasks().chainTaskInfo2->OrderIndex(), 0);
    EXPECT_EQ(TaskBadge(), "");
}

TEST_F(GoalsScenarioTest, PlayedSecondsOfAPlayTaskAreKeptAcrossARestart) {
    PlayToBattle();
    game->Advance(45.5);
    const double played = Tasks().chainTaskInfo3->CurrentValue();
    // The count moves in whole seconds and may start a little off the clock, so 45.5 s of play may
    // read anywhere from 44 to 46.
    EXPECT_GE(played, 44);
    EXPECT_LE(played, 46);
    ASSERT_TRUE(game->Restart());
    game->Advance(1.0);
    // No less than before, so nothing was lost, and at most one more for the second played since
    // the restart.
    EXPECT_GE(Tasks().chainTaskInfo3->CurrentValue(), played);
    EXPECT_LE(Tasks().chainTaskInfo3->CurrentValue(), played + 1);
}

TEST_F(GoalsScenarioTest, TheLastFactoryStepStaysCollectedForGoodAcrossARestart) {
    PlayToBattle();
    // The later worlds must be open before their factories can be unlocked. Three worlds then give
    // the 30 factories that the last step asks for.
    for (int worldID = 2; worldID <= 3; ++worldID) ASSERT_TRUE(World(worldID)->UnlockWorld(true));
    for (int worldID = 1; worldID <= 3; ++worldID) World(worldID)->GM_UnlockAllFactory();
    while (auto* show = Shown<game::UIUnlockShow>()) show->CloseForm();
    game->Advance(0.5);
    ASSERT_EQ(game::WorldManager::Instance().FactoryUnlockCount(), 30);
    game::UITask_Child* row = OpenTasks().normalTask;
    const auto& chain = *Tasks().chainTaskInfo1;
    for (int step = 0; step < 30; ++step) {
        // Names the step in a failure message, since the same lines run thirty times.
        SCOPED_TRACE(step);
        ASSERT_TRUE(row->btn_get->interactable);
        ASSERT_TRUE(Claim(row));
    }
    // The index starts at 0 and moves on with the first 29 claims. The thirtieth has no next step,
    // so the index stays at 29 and the chain ends.
    EXPECT_EQ(chain.OrderIndex(), 29);
    EXPECT_EQ(chain.TaskProgressType(), TaskProgressType::End);
    EXPECT_FALSE(row->btn_get->interactable);
    EXPECT_FALSE(Press(row->btn_get));

    ASSERT_TRUE(game->Restart());
    game->Advance(1.0);
    EXPECT_EQ(Tasks().chainTaskInfo1->OrderIndex(), 29);
    EXPECT_EQ(Tasks().chainTaskInfo1->TaskProgressType(), TaskProgressType::End);
    // One more unlock reported to a finished chain must neither reopen it nor raise its value
    // above 30.
    Tasks().AddUnlockFactoryProgress();  // as a factory unlocked after a world reset would
    EXPECT_EQ(Tasks().chainTaskInfo1->TaskProgressType(), TaskProgressType::End);
    EXPECT_EQ(Tasks().chainTaskInfo1->CurrentValue(), 30);
}

TEST_F(GoalsScenarioTest, EveryFinishedWorkCycleCountsTowardsTheWatchedWorldsAchievements) {
    PlayToBattle();
    OpenFirstFactory();
    gains.clear();
    // One reading serves for two achievements: entry 0 and entry 9 count the same cycles and are
    // expected to have started from the same value.
    const int before = Achievements(1).AchievementIDList[0]->CurrentValue();
    game->Advance(40);
    // With one bench and no lounge every gain is one finished cycle.
    ASSERT_GE(gains.size(), 5u);
    // The recorded gains act as an independent count of the cycles, so the test need not know how
    // long a cycle takes.
    EXPECT_EQ(Achievements(1).AchievementIDList[0]->CurrentValue() - before, static_cast<int>(gains.size()));
    EXPECT_EQ(Achievements(1).AchievementIDList[9]->CurrentValue() - before, static_cast<int>(gains.size()));
}

TEST_F(GoalsScenarioTest, WorkCyclesOfAnyWorldCountForTheWorldInView) {
    PlayToBattle();
    OpenFirstFactory();
    ASSERT_TRUE(World(2)->UnlockWorld(true));  // its first factory opens too
    while (auto* show = Shown<game::UIUnlockShow>()) show->CloseForm();
    Watch(2);
    game->Advance(1.0);
    ASSERT_EQ(game::WorldManager::Instance().CurrentWorldInfo, World(2));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "参数有错误"));  // the badge takes the watched world as sent
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "e:"));
    // Read after the change of view, so cycles finished while world 1 was still watched are
    // already contained.
    const int first = Achievements(1).AchievementIDList[0]->CurrentValue();
    const int second = Achievements(2).AchievementIDList[0]->CurrentValue();
    gains.clear();
    game->Advance(40);
    // Benches of both worlds pay during these 40 s, so the gains include cycles of world 1, which
    // is out of view.
    ASSERT_GE(gains.size(), 10u);
    // World 1 goes on earning but its own achievements stand still; the whole count goes to world
    // 2, the one in view.
    EXPECT_EQ(Achievements(1).AchievementIDList[0]->CurrentValue(), first);
    EXPECT_EQ(Achievements(2).AchievementIDList[0]->CurrentValue() - second, static_cast<int>(gains.size()));
}

TEST_F(GoalsScenarioTest, ACollectedAchievementRaisesWhatABenchPaysAndTheBadgeFollows) {
    PlayToBattle();
    OpenFirstFactory();
    game::FactoryInfo* first = Factory(1, 1);
    // The pay before any achievement is collected, as the base for the raised value at the end.
    const double plain = first->GetWorkOneValue(first->ValueLevel());
    EXPECT_DOUBLE_EQ(plain, 10);
    EXPECT_EQ(AchievementBadge(), "");
    game::AchievementInfo& target = *Achievements(1).AchievementIDList[0];  // 50 cycles, income +0.1
    // Fifty cycles within 400 s leave 8 s for each, so the limit is generous and the wait ends as
    // soon as the target is met.
    ASSERT_TRUE(PlayUntil([&] { return target.AchievementProgress() == AchievementProgressType::WaitRewardGet; }, 400));
    EXPECT_EQ(AchievementBadge(), "1");

    ASSERT_TRUE(PressOnMain("btnAchievement"));
    game->Advance(0.5);
    auto* window = Shown<game::UIAchievement>();
    ASSERT_NE(window, nullptr);
    // Finds a row by the achievement it shows, so the test does not rely on the order in which the
    // window lists them.
    const auto rowOf = [&](const game::AchievementInfo* info) -> game::UIAchievement_Child* {
        for (game::UIAchievement_Child* row : window->Rows())
            if (row->info == info) return row;
        return nullptr;
    };
    ASSERT_EQ(window->Rows().size(), Achievements(1).AchievementIDList.size());
    game::UIAchievement_Child* row = rowOf(&target);
    game::UIAchievement_Child* next = rowOf(Achievements(1).AchievementIDList[1].get());
    ASSERT_NE(row, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(row->lb_progress->text(), "50/50");
    EXPECT_EQ(row->lb_content->text(), game::WindowText("Title_UIAchievement2", {"50"}));
    // The reward is shown as the resulting factor: an income bonus of 0.1 reads as 1 + 0.1 = 1.1.
    EXPECT_EQ(row->lb_reward->text(), game::WindowText("Title_UIAchievement4", {"1.1"}));
    EXPECT_TRUE(row->btnGet->interactable);
    EXPECT_FALSE(next->btnGet->interactable);
    EXPECT_TRUE(next->unActive->activeSelf());
    // The rows follow the work cycles while the window is open.
    const int counted = next->info->CurrentValue();
    game->Advance(10);
    EXPECT_GT(next->info->CurrentValue(), counted);
    EXPECT_EQ(next->lb_progress->text(), std::to_string(next->info->CurrentValue()) + "/200");
    ASSERT_TRUE(Press(row->btnGet));
    EXPECT_EQ(target.AchievementProgress(), AchievementProgressType::End);
    // A collected row swaps its button for the mark of a received reward, whereas one that is not
    // yet due keeps a disabled button.
    EXPECT_FALSE(row->btnGet->node()->activeSelf());
    EXPECT_TRUE(row->nd_GetReward->activeSelf());
    EXPECT_EQ(AchievementBadge(), "");
    auto* note = Shown<game::UIAchievementComponent>();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->lb_reward->text(), game::WindowText("Title_UIAchievement4", {"1.1"}));
    game->Advance(0.5);
    ASSERT_TRUE(Press(note->addBtnListenerList[0]));
    game->Advance(0.5);
    EXPECT_EQ(Shown<game::UIAchievementComponent>(), nullptr);

    // The value bracket now holds 1 + 0.1 (summed in single precision).
    const double raised = 10.0 * static_cast<double>(0.0f + 1.0f + 0.1f + 0.0f);
    EXPECT_DOUBLE_EQ(first->GetWorkOneValue(1), raised);
    gains.clear();
    game->Advance(10);
    ASSERT_FALSE(gains.empty());
    // Checks the gains that were really booked, not just the announced value: each cycle after the
    // claim must pay the raised amount.
    for (double g : gains) EXPECT_DOUBLE_EQ(g, raised);
}

TEST_F(GoalsScenarioTest, CollectedAchievementsStayCollectedAcrossARestart) {
    PlayToBattle();
    OpenFirstFactory();
    game::AchievementInfo* target = Achievements(1).AchievementIDList[0].get();
    // Reports 60 cycles directly and spares the test the playing time. That passes the 50 of the
    // first achievement and leaves the second at 60 or more of its 200.
    game::WorldManager::Instance().AddAchievementInfo(game::AchievementType::ProduceTimes, 60);
    ASSERT_TRUE(target->GetReward());
    ASSERT_TRUE(game->Restart());
    game->Advance(1.0);
    // The earlier pointer belongs to the game before the restart and must not be used again.
    target = Achievements(1).AchievementIDList[0].get();
    EXPECT_EQ(target->AchievementProgress(), AchievementProgressType::End);
    EXPECT_GE(Achievements(1).AchievementIDList[1]->CurrentValue(), 60);
    // The bonus is rebuilt from the saved state: one collected achievement gives 0.1, so the
    // reward lasts and is not added twice.
    EXPECT_FLOAT_EQ(Achievements(1).GetAchievementRatio(), 0.1f);
    EXPECT_EQ(AchievementBadge(), "");
}

}  // namespace
}  // namespace app
