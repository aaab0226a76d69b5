/*
 * Drives the factory level window inside the running game and checks its labels, buttons, prices
 * and log lines. A test calls `OpenFirstFactory` first, which plays to battle and unlocks the
 * factory that the later steps use, then opens the window by a tap or through `ShowWindow` and
 * reaches its rows with `Row`. Presses go through the named buttons, and the outcome is read back
 * from the factory model, the purse and the labels. Tests that compare gold set `timeScale` to 0
 * so that production cannot change it, and use `game->Step` where a button has to follow a change
 * of gold.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/support/WindowScenarioTest.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/IGuideProgressInterface.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/windows/UIResearch.h"
#include "game/economy/windows/UIResearch_child.h"
#include "game/ui/windows/UISupport.h"

namespace app {
namespace {

// A tutorial that records what its targets tell it.
class RecordingGuide : public game::IGuideProgressInterface {
public:
    // Fixed at the factory level step, so the window under test finds its own step to be the
    // current one.
    game::GuideType CurrentGuideType() const override { return game::GuideType::LevelUpFactory; }
    void OnUpdate() override {}
    void SetGuideInterfaceInfo(game::GuideType type, game::IGuideInterface<game::GuideType>* target) override {
        registered.push_back({type, target});
    }
    void SetGuide(game::GuideType type) override { jumps.push_back(type); }
    // The targets are kept in call order and are not owned; they are only compared with the
    // window's address.
    std::vector<std::pair<game::GuideType, game::IGuideInterface<game::GuideType>*>> registered;
    std::vector<game::GuideType> jumps;
};

// The factory level window through the real start-up: opened by a tap on an unlocked
// factory, levelled by presses on its rows.
class ResearchWindowScenarioTest : public test::WindowScenarioTest {
protected:
    // Must run before anything that uses `factory`, which is null until then. An ASSERT inside the
    // lambda leaves only the lambda.
    void OpenFirstFactory() {
        PlayToBattle();
        factory = Factory(1, 1);
        SetUpThroughModels([&] { ASSERT_TRUE(factory->UnlockFactory(false)); });
    }
    game::UIResearch* Shown() { return ui().GetShowForm<game::UIResearch>(); }
    // Null when there is no window or when it has no row of this type.
    game::UIResearch_child* Row(game::ResearchType type) {
        game::UIResearch* window = ui().GetForm<game::UIResearch>();
        if (!window) return nullptr;
        for (game::UIResearch_child* row : window->childList)
            if (row->type == type) return row;
        return nullptr;
    }
    // A missing label yields a text that no expectation matches, so the check fails with a
    // readable value instead of crashing on null.
    std::string TextOf(engine::Text* text) { return text ? text->text() : std::string("<no label>"); }
    // Opens the window as a tap would, and lets its opening effect end.
    void ShowWindow(int sortID) {
        ASSERT_NE(ui().ShowForm<game::UIResearch>(sortID), nullptr);
        game->Advance(0.5);
    }

    game::FactoryInfo* factory = nullptr;
};

TEST_F(ResearchWindowScenarioTest, ATapOnAnUnlockedFactoryOpensItsLevelWindowAndClosingFreesTheCamera) {
    OpenFirstFactory();
    ASSERT_EQ(Shown(), nullptr);
    TapWorld(FactoryNode(factory));
    game::UIResearch* window = Shown();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->factoryInfo, factory);
    // The camera stays on the factory while the window is open and returns to Move when it closes,
    // as checked at the end.
    EXPECT_EQ(WorldCamera()->watchType, game::WatchType::Focus);

    // A new factory: 4 s cycles, 10 gold per cycle, one worker of four.
    game->Advance(0.5);
    EXPECT_EQ(TextOf(window->Time->GetComponentInChildren<engine::Text>(true)), "4s");
    EXPECT_EQ(TextOf(window->Value->GetComponentInChildren<engine::Text>(true)), "10");
    // Nine worker pictures exist in the window; a new factory lights only the first, at index 0.
    ASSERT_EQ(window->Woker->childCount(), 9u);
    EXPECT_TRUE(window->Woker->GetChild(0)->activeSelf());
    for (std::size_t i = 1; i < window->Woker->childCount(); ++i)
        EXPECT_FALSE(window->Woker->GetChild(i)->activeSelf()) << i;
    EXPECT_FALSE(window->btn_rest->activeSelf());
    EXPECT_FALSE(window->resetImage->activeSelf());
    game::UIResearch_child* speed = Row(game::ResearchType::Speed);
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(TextOf(speed->lb_value), "0.1s");  // 4.0 s to 3.9 s
    EXPECT_EQ(TextOf(speed->lb_level), "lv:1");
    EXPECT_EQ(TextOf(speed->lb_cost), "60");

    EXPECT_TRUE(PressIn(window->node(), "btnClose"));
    game->Advance(0.5);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(WorldCamera()->watchType, game::WatchType::Move);
}

TEST_F(ResearchWindowScenarioTest, ASpeedAndAValueLevelUpEachTakeExactlyTheirPrice) {
    OpenFirstFactory();
    ShowWindow(1);
    // Scaled time stands still, so no bench pays into the purse between the presses.
    game->engine().time().timeScale = 0;
    SetGold(1000);
    for (game::ResearchType type : {game::ResearchType::Speed, game::ResearchType::Value}) {
        game::UIResearch_child* row = Row(type);
        ASSERT_NE(row, nullptr);
        game::LevelInfo* line = row->Line();
        const int level = line->Level();
        // Level, price and gold are read before the press, because a level-up changes all three.
        // Reading them again in each round checks the second purchase on its own.
        const double price = line->GetLevelUpCost();
        const double before = purse().Gold();
        EXPECT_TRUE(PressIn(row->node(), "btn_level")) << static_cast<int>(type);
        EXPECT_EQ(line->Level(), level + 1);
        EXPECT_DOUBLE_EQ(purse().Gold(), before - price);
        EXPECT_EQ(TextOf(row->lb_level), "lv:" + std::to_string(level + 1));
    }
    EXPECT_EQ(factory->SpeedLevel(), 2);
    EXPECT_EQ(factory->ValueLevel(), 2);
    // Both lines ask 60 for level 2, so raising one does not make the other dearer: 1000 - 60 - 60
    // = 880.
    EXPECT_DOUBLE_EQ(purse().Gold(), 1000 - 60 - 60);
    game->engine().time().timeScale = 1;
}

TEST_F(ResearchWindowScenarioTest, ALevelUpThePurseCannotPayIsRefusedAndChangesNothing) {
    OpenFirstFactory();
    ShowWindow(1);
    game->engine().time().timeScale = 0;
    // One below the price of 60. The same row is tried with exactly 60 further down, which has to
    // be enough.
    SetGold(59);
    game::UIResearch_child* value = Row(game::ResearchType::Value);
    ASSERT_NE(value, nullptr);
    // The row brings its button in line with the purse during a step, so the state is read only
    // after one.
    game->Step(options.step);
    EXPECT_FALSE(value->btn_level->interactable);
    EXPECT_TRUE(value->unactive->activeSelf());
    // A press that arrives anyway spends nothing.
    value->OnClick("btn_level");
    // The direct call to OnClick goes past the disabled button, so the refusal has to come from
    // the level-up itself.
    EXPECT_EQ(factory->ValueLevel(), 1);
    EXPECT_DOUBLE_EQ(purse().Gold(), 59);
    // Gold enough again: the button takes presses.
    SetGold(60);
    game->Step(options.step);
    EXPECT_TRUE(value->btn_level->interactable);
    EXPECT_FALSE(value->unactive->activeSelf());
    game->engine().time().timeScale = 1;
}

TEST_F(ResearchWindowScenarioTest, TheFifteenthValueLevelOfTheFirstFactoryAsksForARatingOnlyBeforeTheStageReset) {
    OpenFirstFactory();
    ShowWindow(1);
    game->engine().time().timeScale = 0;
    // Puts the line one level below the threshold, so that the press makes the step from 14 to 15.
    factory->ProduceValueLevelInfo->SetLevel(14);
    SetGold(1e9);
    ASSERT_TRUE(PressIn(Row(game::ResearchType::Value)->node(), "btn_level"));
    EXPECT_EQ(factory->ValueLevel(), 15);
    EXPECT_NE(ui().GetShowForm<game::UISupport>(), nullptr);
    // Closed here so that the later check for no rating window cannot be met by this one.
    ui().CloseForm<game::UISupport>();
    game->Step(options.step);

    // The stage reset takes the lines back to level 1, so level 14 is set again and the same step
    // to 15 is repeated. The stage is now the only difference.
    ASSERT_TRUE(factory->ResetFactory(true));
    factory->ProduceValueLevelInfo->SetLevel(14);
    ShowWindow(1);
    ASSERT_TRUE(PressIn(Row(game::ResearchType::Value)->node(), "btn_level"));
    EXPECT_EQ(factory->ValueLevel(), 15);
    EXPECT_EQ(ui().GetShowForm<game::UISupport>(), nullptr);
    game->engine().time().timeScale = 1;
}

TEST_F(ResearchWindowScenarioTest, AValueLevelThatBringsAWorkerShowsTheWorkerPicture) {
    OpenFirstFactory();
    // Benches get their workers at value levels 1, 8, 16 and 25.
    const struct {
        int level;
        bool picture;
    } cases[] = {{6, false}, {7, true}, {8, false}, {15, true}, {24, true}, {25, false}};
    for (const auto& c : cases) {
        // The picture announces the next level, not the current one: at 7 the next is 8 and brings
        // a worker, at 8 the next is 9 and does not. At 25 there is no next level. Opening the
        // window again makes the row read the level just set.
        factory->ProduceValueLevelInfo->SetLevel(c.level);
        ShowWindow(1);
        game::UIResearch_child* value = Row(game::ResearchType::Value);
        EXPECT_EQ(value->Image->node()->activeSelf(), c.picture) << c.level;
    }
}

TEST_F(ResearchWindowScenarioTest, TheTopOfBothLinesOffersTheStageResetOnce) {
    OpenFirstFactory();
    // Brings both lines to level 25, where a further level has nothing to add; hence the zero
    // gains in the labels.
    factory->GM_LevelMax();
    ShowWindow(1);
    game::UIResearch* window = Shown();
    game::UIResearch_child* speed = Row(game::ResearchType::Speed);
    EXPECT_EQ(TextOf(speed->lb_value), "-0s");
    EXPECT_EQ(TextOf(Row(game::ResearchType::Value)->lb_value), "+0");
    EXPECT_EQ(TextOf(speed->lb_levelName), "已满级");
    EXPECT_EQ(TextOf(window->Time->GetComponentInChildren<engine::Text>(true)), "1s");
    // Index 3 is the fourth worker, the one that value level 25 brings.
    EXPECT_EQ(window->Woker->GetChild(3)->activeSelf(), true);
    ASSERT_TRUE(window->btn_rest->activeSelf());

    // The video is watched at once on the default adapter.
    ASSERT_TRUE(PressIn(window->node(), "btn_rest"));
    // The reset raises the stage and sends both lines back to level 1. The window follows at once:
    // the button gives way to the reset picture.
    EXPECT_EQ(factory->StageLevel(), 1);
    EXPECT_EQ(factory->ValueLevel(), 1);
    EXPECT_EQ(factory->SpeedLevel(), 1);
    EXPECT_TRUE(window->resetImage->activeSelf());
    EXPECT_FALSE(window->btn_rest->activeSelf());

    // Both lines at the top again: the reset is spent, no button.
    factory->GM_LevelMax();
    ShowWindow(1);
    EXPECT_FALSE(window->btn_rest->activeSelf());
}

TEST_F(ResearchWindowScenarioTest, TheStageResetWaitsForBothLinesAtTheTop) {
    OpenFirstFactory();
    // The value line is at its top in both rounds, so the speed line alone decides: at 24 the
    // button stays hidden, at 25 it shows.
    for (int speed : {24, 25}) {
        factory->ProduceValueLevelInfo->SetLevel(25);
        factory->ProduceSpeedLevelInfo->SetLevel(speed);
        ShowWindow(1);
        EXPECT_EQ(Shown()->btn_rest->activeSelf(), speed == 25) << speed;
    }
}

TEST_F(ResearchWindowScenarioTest, ThePaidLevelUpToTheTopOffersNoVideo) {
    OpenFirstFactory();
    factory->ProduceSpeedLevelInfo->SetLevel(24);
    ShowWindow(1);
    game->engine().time().timeScale = 0;
    // Exactly the price, so the purse ends at 0. Below the top, an empty purse after a paid
    // level-up brings up the video button; here no level is left to offer.
    SetGold(factory->ProduceSpeedLevelInfo->GetLevelUpCost());
    game::UIResearch_child* speed = Row(game::ResearchType::Speed);
    ASSERT_TRUE(PressIn(speed->node(), "btn_level"));
    EXPECT_EQ(factory->SpeedLevel(), 25);
    EXPECT_DOUBLE_EQ(purse().Gold(), 0);
    EXPECT_FALSE(speed->btn_Ad->activeSelf());
    EXPECT_TRUE(speed->btn_level->node()->activeSelf());
    game->Step(options.step);
    // The ordinary button stays visible at the top but takes no presses.
    EXPECT_FALSE(speed->btn_level->interactable);
    EXPECT_TRUE(speed->unactive->activeSelf());
    EXPECT_EQ(TextOf(speed->lb_value), "-0s");
    game->engine().time().timeScale = 1;
}

TEST_F(ResearchWindowScenarioTest, ALevelUpFromElsewhereRefreshesTheShownFactory) {
    OpenFirstFactory();
    ShowWindow(1);
    game::UIResearch* window = Shown();
    // Goes to the model directly, with no press on the window. The labels are read without a step
    // or a new opening, so the refresh has to happen within the call. The cycle drops from 4.0 s
    // to 3.9 s.
    ASSERT_TRUE(factory->LevelUpSpeed(true));
    EXPECT_EQ(TextOf(window->Time->GetComponentInChildren<engine::Text>(true)), "3.9s");
    EXPECT_EQ(TextOf(Row(game::ResearchType::Speed)->lb_level), "lv:2");
    // Level 7 only prepares the ground; the level-up to 8 is what has to light the second worker
    // picture.
    factory->ProduceValueLevelInfo->SetLevel(7);
    ASSERT_TRUE(factory->LevelUpValue(true));
    EXPECT_TRUE(window->Woker->GetChild(1)->activeSelf());  // level 8 brings the second worker
}

TEST_F(ResearchWindowScenarioTest, TheVideoButtonShowsAfterAPaidLevelUpLeavesThePurseShortAndHidesWhenGoldSuffices) {
    OpenFirstFactory();
    ShowWindow(1);
    game->engine().time().timeScale = 0;
    game::UIResearch_child* speed = Row(game::ResearchType::Speed);
    // Opening shows no video button, even when the level is not affordable.
    SetGold(0);
    // Opening again with 0 gold against a price of 60 shows that a short purse alone does not
    // bring up the video button.
    ShowWindow(1);
    EXPECT_FALSE(speed->btn_Ad->activeSelf());
    // A paid level-up leaves 0 gold: the next level comes with a video.
    SetGold(60);
    ASSERT_TRUE(PressIn(speed->node(), "btn_level"));
    EXPECT_EQ(factory->SpeedLevel(), 2);
    // 60 - 60 leaves nothing for the next level, so the video button takes the place of the
    // ordinary one.
    EXPECT_TRUE(speed->btn_Ad->activeSelf());
    EXPECT_FALSE(speed->btn_level->node()->activeSelf());
    // The video levels the line for nothing.
    ASSERT_TRUE(PressIn(speed->node(), "btn_Ad"));
    EXPECT_EQ(factory->SpeedLevel(), 3);
    EXPECT_DOUBLE_EQ(purse().Gold(), 0);
    // After another paid level-up the video shows again, and goes as soon as the gold suffices.
    SetGold(factory->ProduceSpeedLevelInfo->GetLevelUpCost());
    ASSERT_TRUE(PressIn(speed->node(), "btn_level"));
    EXPECT_TRUE(speed->btn_Ad->activeSelf());
    SetGold(1e9);
    // The switch back to the ordinary button happens in a step, not in SetGold.
    game->Step(options.step);
    EXPECT_FALSE(speed->btn_Ad->activeSelf());
    EXPECT_TRUE(speed->btn_level->node()->activeSelf());
    game->engine().time().timeScale = 1;
}

TEST_F(ResearchWindowScenarioTest, TheWindowRegistersForTheTutorialAndEndsItWhenFirstCreated) {
    OpenFirstFactory();
    RecordingGuide guide;
    // Has to be set before the window is first shown, because the window registers itself when it
    // is created.
    game::WorldManager::Instance().SetGuide(&guide);
    ShowWindow(1);
    game::UIResearch* window = Shown();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(guide.registered.size(), 1u);
    EXPECT_EQ(guide.registered[0].first, game::GuideType::LevelUpFactory);
    // The window registers itself as the target, for the factory level step alone, and then asks
    // the guide to jump to End.
    EXPECT_EQ(guide.registered[0].second, window);
    EXPECT_EQ(guide.jumps, std::vector<game::GuideType>{game::GuideType::End});
    // The finger may point at the first row while the next value level is affordable.
    game->engine().time().timeScale = 0;
    SetGold(59);
    // 59 is one short of the value line's price and 60 meets it exactly, so the finger appears
    // from the exact price upwards.
    EXPECT_FALSE(window->CanShowGuide(game::GuideType::LevelUpFactory));
    SetGold(60);
    EXPECT_TRUE(window->CanShowGuide(game::GuideType::LevelUpFactory));
    // Gold is sufficient at this point, so the refusal depends on the guide type alone.
    EXPECT_FALSE(window->CanShowGuide(game::GuideType::TouchTask));
    engine::Vector3 at;
    window->GetStartPos(game::GuideType::LevelUpFactory, at);
    EXPECT_GT(at.x, 0);
    EXPECT_GT(at.y, 0);
    ui().CloseForm<game::UIResearch>();
    game->Step(options.step);
    // The gold would still suffice, but a closed window offers no target. The pointer remains
    // usable because closing hides the window and keeps the object.
    EXPECT_FALSE(window->CanShowGuide(game::GuideType::LevelUpFactory));
    // Created once: showing it again registers nothing more.
    ShowWindow(1);
    EXPECT_EQ(guide.registered.size(), 1u);
    // `guide` is a local of this test, so the manager has to let go of it before it goes out of
    // scope.
    game::WorldManager::Instance().SetGuide(nullptr);
    game->engine().time().timeScale = 1;
}

TEST_F(ResearchWindowScenarioTest, BadArgumentsAreLoggedAndTheWindowStaysClosed) {
    OpenFirstFactory();
    SetGold(1e6);
    const double gold = purse().Gold();
    // A string is refused even when it spells a valid sort ID; it is not converted. The next call,
    // with no argument, is refused too.
    EXPECT_EQ(ui().ShowForm<game::UIResearch>(std::string("1")), nullptr);
    EXPECT_EQ(ui().ShowForm<game::UIResearch>(), nullptr);
    // 11 and 0 lie just outside the sort IDs at either end, while 2 exists but has not been
    // unlocked. Each call has to return null.
    EXPECT_EQ(ui().ShowForm<game::UIResearch>(11), nullptr);
    EXPECT_EQ(ui().ShowForm<game::UIResearch>(0), nullptr);
    EXPECT_EQ(ui().ShowForm<game::UIResearch>(2), nullptr);  // still locked
    game->Step(options.step);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "UIResearch does not open: the argument is not a factory sort ID"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no factory with sort ID 11"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "factory 2 is still locked"));
    // Refused openings leave the open factory and the purse as they were.
    EXPECT_EQ(factory->ValueLevel(), 1);
    EXPECT_DOUBLE_EQ(purse().Gold(), gold);
}

}  // namespace
}  // namespace app
