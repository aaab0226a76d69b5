/*
 * Covers the main bar: its reward badges, world navigation, farm button, off-screen arrow, window
 * buttons and its part in the guide. Most tests start the worlds, show the bar, then change the
 * game state or call OnClick with a button name and read which nodes are active or which forms are
 * showing. Some state is refreshed by events, some by a frame and some by a direct call, and the
 * tests keep these paths apart. The reward counters are static on UIMain and outlive a bar, so the
 * shared fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "game/economy/IGuideProgressInterface.h"
#include "game/economy/WorldManager.h"
#include "game/economy/windows/UIResearch.h"
#include "game/economy/windows/UIUpgrade.h"
#include "game/goals/AchievementInfo.h"
#include "game/goals/TaskInfo.h"
#include "game/platform/UINoAd.h"
#include "game/platform/UIStore.h"
#include "game/ui/list/LayoutComponent.h"
#include "game/ui/main/MainInterfaceTestSupport.h"
#include "game/ui/main/UIMainFarm.h"
#include "game/ui/windows/UISetting.h"

namespace game::test {
namespace {

using UIMainTest = MainInterfaceTest;

// The tip must have a Text below it, as the result is dereferenced without a check; the template
// test asserts this for both badges.
std::string TipText(const engine::Node* tip) { return tip->GetComponentInChildren<engine::Text>(true)->text(); }

TEST_F(UIMainTest, TheTemplateBindsEveryElement) {
    StartWorlds();
    UIMain& main = ShowMain();
    for (engine::Node* element :
         {main.tip_Achievement, main.tip_Task, main.btnNoAd, main.btnPre, main.btnPortal, main.NextRedPoint,
          main.btnShop, main.btnUpgrade, main.btnTask, main.btnAchievement, main.btnSpin, main.btnfarm})
        EXPECT_NE(element, nullptr);
    ASSERT_NE(main.newFloor, nullptr);
    // The arrow mirrors itself by its x scale and its single child mirrors back, so the content
    // stays readable. The arrow tests reach that child by index 0.
    EXPECT_EQ(main.newFloor->node()->childCount(), 1u);
    ASSERT_NE(main.layoutComponent, nullptr);
    EXPECT_NE(main.layoutComponent->content, nullptr);
    EXPECT_NE(main.layoutComponent->childNode, nullptr);
    EXPECT_NE(main.tip_Task->GetComponentInChildren<engine::Text>(true), nullptr);
    EXPECT_NE(main.tip_Achievement->GetComponentInChildren<engine::Text>(true), nullptr);
}

TEST_F(UIMainTest, TheTaskBadgeCountsTheRewardsWaiting) {
    StartWorlds();
    UIMain& main = ShowMain();
    const struct {
        int waiting;
        bool shown;
        const char* text;
    } cases[] = {{0, false, ""}, {1, true, "1"}, {3, true, "3"}};
    for (const auto& c : cases) {
        // Each case installs its own counter, since the badge asks the counter for the number and
        // stores none of its own here. The refresh is called directly, without an event.
        UIMain::SetTaskRewardCounter([&c] { return c.waiting; });
        main.RefreshTaskTip();
        EXPECT_EQ(main.tip_Task->activeSelf(), c.shown) << c.waiting;
        // At zero the badge is hidden and its text is left unchecked, so the empty string in the
        // first case is never compared.
        if (c.shown) {
            EXPECT_EQ(TipText(main.tip_Task), c.text);
        }
    }
}

TEST_F(UIMainTest, TheBadgesFollowTheirEvents) {
    StartWorlds();
    UIMain& main = ShowMain();
    int waiting = 2;
    UIMain::SetAchievementRewardCounter([&waiting] { return waiting; });
    // The two counters differ by one, so a badge wired to the wrong counter would show 3 instead
    // of 2 or the reverse.
    UIMain::SetTaskRewardCounter([&waiting] { return waiting + 1; });
    Frame();
    EXPECT_FALSE(main.tip_Achievement->activeSelf());  // no event yet
    EXPECT_FALSE(main.tip_Task->activeSelf());
    // The cast gives the null the payload type of this event. The badge takes its number from the
    // counter, so no real achievement is needed.
    EventManager::Instance().EmitEvent(EventEnum::AchievementValueChange, static_cast<AchievementInfo*>(nullptr));
    EXPECT_TRUE(main.tip_Achievement->activeSelf());
    EXPECT_EQ(TipText(main.tip_Achievement), "2");
    EXPECT_FALSE(main.tip_Task->activeSelf());
    EventManager::Instance().EmitEvent(EventEnum::TaskValueChange, static_cast<TaskInfo*>(nullptr));
    EXPECT_EQ(TipText(main.tip_Task), "3");
    waiting = 0;
    EventManager::Instance().EmitEvent(EventEnum::AchievementValueChange, static_cast<AchievementInfo*>(nullptr));
    EXPECT_FALSE(main.tip_Achievement->activeSelf());
    // The task counter would now answer 1, but without a task event the badge keeps its old 3.
    // Each badge listens to its own event only.
    EXPECT_EQ(TipText(main.tip_Task), "3");
}

TEST_F(UIMainTest, WithoutTheModelsTheBadgesStayHidden) {
    StartWorlds();
    UIMain& main = ShowMain();
    Frame();
    EXPECT_FALSE(main.tip_Task->activeSelf());
    EXPECT_FALSE(main.tip_Achievement->activeSelf());
}

TEST_F(UIMainTest, ThePortalNeedsSixFactoriesAndTheFirstWorldHasNoWayBack) {
    StartWorlds();
    UIMain& main = ShowMain();
    const struct {
        int unlocked;
        bool portal;
    } cases[] = {{5, false}, {6, true}, {7, true}};
    for (const auto& c : cases) {
        // Unlocking is cumulative: the first pass reaches 5, and each later one adds a single
        // factory. Six is the first count that shows the portal.
        UnlockFactories(c.unlocked);
        ASSERT_EQ(world(1).UnlockCount(), c.unlocked);
        main.RefreshWorldButtons();
        EXPECT_FALSE(main.btnPre->activeSelf()) << c.unlocked;
        EXPECT_EQ(main.btnPortal->activeSelf(), c.portal) << c.unlocked;
    }
}

TEST_F(UIMainTest, AnUnlockedFactoryRefreshesTheWorldButtons) {
    StartWorlds();
    UIMain& main = ShowMain();
    UnlockFactories(5);
    // Brings the buttons up to date at five factories, so the change after the sixth can only come
    // from the unlock event.
    main.RefreshWorldButtons();
    ASSERT_FALSE(main.btnPortal->activeSelf());
    UnlockFactories(6);  // Factory_UnlockPlant reaches the bar
    EXPECT_TRUE(main.btnPortal->activeSelf());
}

TEST_F(UIMainTest, NavigationWalksTheRowAndOnlyUnlockedWorldsBecomeCurrent) {
    StartWorlds();
    UIMain& main = ShowMain();
    // Six factories are what makes the portal button available in world 1.
    UnlockFactories(6);
    EXPECT_EQ(main.LookedWorldIndex(), 0);
    main.OnClick("btnPortal");
    EXPECT_EQ(main.LookedWorldIndex(), 1);
    // Looking at a world and playing in it are separate: the looked index moves on while the
    // current world stays the last unlocked one visited.
    EXPECT_EQ(worlds().CurrentWorldInfo, &world(1));  // world 2 is still locked
    EXPECT_TRUE(main.btnPre->activeSelf());
    main.OnClick("btnPortal");
    EXPECT_EQ(main.LookedWorldIndex(), 2);
    main.OnClick("btnPortal");  // past the last world: nothing
    EXPECT_EQ(main.LookedWorldIndex(), 2);
    EXPECT_FALSE(main.btnPortal->activeSelf());
    Frame();
    EXPECT_FALSE(main.NextRedPoint->activeSelf());  // the last world has no next one
    main.OnClick("btnPre");
    main.OnClick("btnPre");
    EXPECT_EQ(main.LookedWorldIndex(), 0);
    EXPECT_FALSE(main.btnPre->activeSelf());
}

TEST_F(UIMainTest, TheNextWorldBadgeShowsWhenItsPriceIsInThePurse) {
    StartWorlds();
    UIMain& main = ShowMain();
    const double price = world(2).GetUnlockCost();
    const struct {
        double gold;
        bool shown;
    } cases[] = {{0, false}, {price - 1, false}, {price, true}, {price * 2, true}};
    for (const auto& c : cases) {
        // Adds the difference, which may be negative, so the purse ends at the amount of the case.
        // The cases sit on both sides of the price, and having exactly the price is enough.
        purse().AddGold(c.gold - purse().Gold());
        Frame();
        EXPECT_EQ(main.NextRedPoint->activeSelf(), c.shown) << c.gold;
    }
}

TEST_F(UIMainTest, TheFarmButtonWaitsForTheFirstFactoryToLevelUp) {
    StartWorlds();
    UIMain& main = ShowMain();
    UnlockFactories(1);
    // An unlocked factory alone does not bring the button; it takes the level up below.
    EXPECT_FALSE(main.btnfarm->activeSelf());
    ASSERT_TRUE(factory(1, 1).LevelUpValue(true));  // Factory_LevelUp reaches the bar
    EXPECT_TRUE(main.btnfarm->activeSelf());
}

TEST_F(UIMainTest, TheArrowPointsOnlyAtFactoriesOffTheScreen) {
    const struct {
        float x;
        bool show;
        float side;
        float placed;
    } cases[] = {{0, false, 1, 0},       {375, false, 1, 0},  {-375, false, 1, 0},
                 {375.5f, true, 1, 375}, {900, true, 1, 375}, {-376, true, -1, -375}};
    // On a canvas 750 wide the edges lie at 375 on either side. A factory exactly on the edge
    // still counts as visible, while 375.5 gets an arrow, held at 375 whatever the distance. Side
    // and position are compared only for a shown arrow.
    for (const auto& c : cases) {
        const UIMain::ArrowPlace place = UIMain::PlaceArrow(c.x, 750);
        EXPECT_EQ(place.show, c.show) << c.x;
        if (!c.show) continue;
        EXPECT_EQ(place.side, c.side) << c.x;
        EXPECT_EQ(place.x, c.placed) << c.x;
    }
}

TEST_F(UIMainTest, WithoutAFactoryInTheSceneTheArrowStaysHidden) {
    // The purse is well filled and no factory gets a view in the scene, so the arrow has nothing
    // to point at.
    StartWorlds(1e12);
    UIMain& main = ShowMain();
    Frame();
    EXPECT_FALSE(main.newFloor->node()->activeSelf());
    main.OnClick("newFloor");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "newFloor"));
}

TEST_F(UIMainTest, TheShopAndNoAdsButtonsOpenTheStoreAndTheNoAdsOffers) {
    StartWorlds();
    UIMain& main = ShowMain();
    main.OnClick("btnShop");
    EXPECT_NE(ui().GetShowForm<UIStore>(), nullptr);
    // Shows that the offers were not already open, so the next click must be what opens them.
    EXPECT_EQ(ui().GetShowForm<UINoAd>(), nullptr);
    main.OnClick("btnNoAd");
    EXPECT_NE(ui().GetShowForm<UINoAd>(), nullptr);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "btnNoAd"));
}

TEST_F(UIMainTest, EachButtonCompletesItsGuideStepBeforeItOpensItsWindow) {
    // Records what the buttons report, in order.
    struct Recorder : IGuideProgressInterface {
        GuideType CurrentGuideType() const override { return GuideType::TouchTask; }
        void OnUpdate() override {}
        void CompleteGuide(GuideType type) override { completed.push_back(type); }
        // Keeps each step with the object that registered for it, so both the order and the target
        // can be compared.
        void SetGuideInterfaceInfo(GuideType type, IGuideInterface<GuideType>* target) override {
            registered.emplace_back(type, target);
        }
        std::vector<GuideType> completed;
        std::vector<std::pair<GuideType, IGuideInterface<GuideType>*>> registered;
    } guide;
    StartWorlds();
    // The guide has to be in place before the bar is shown, because the bar registers its steps
    // with it then.
    WorldManager::Instance().SetGuide(&guide);
    UIMain& main = ShowMain();
    const std::vector<std::pair<GuideType, IGuideInterface<GuideType>*>> targets = {
        {GuideType::TouchTask, &main},
        {GuideType::OpenSpin, &main},
        {GuideType::OpenUpgrade, &main},
        {GuideType::OpenStore, &main},
        {GuideType::OpenAchievement, &main}};
    EXPECT_EQ(guide.registered, targets);
    // btnPre is pressed as well but belongs to no guide step, so it must leave no entry in the
    // completed list.
    for (const char* button : {"btnTask", "btnSpin", "btnUpgrade", "btnShop", "btnAchievement", "btnPre"})
        main.OnClick(button);
    EXPECT_EQ(guide.completed,
              (std::vector<GuideType>{GuideType::TouchTask, GuideType::OpenSpin, GuideType::OpenUpgrade,
                                      GuideType::OpenStore, GuideType::OpenAchievement}));
    // The recorder lives on this test's stack while the manager outlives it, so the pointer is
    // taken back before the recorder goes away.
    WorldManager::Instance().SetGuide(nullptr);
}

TEST_F(UIMainTest, TheSettingButtonOpensTheSettings) {
    StartWorlds();
    ShowMain().OnClick("btnSetting");
    EXPECT_NE(ui().GetShowForm<UISetting>(), nullptr);
}

TEST_F(UIMainTest, TheUpgradeButtonOpensTheResearchWindow) {
    StartWorlds();
    ShowMain().OnClick("btnUpgrade");
    EXPECT_NE(ui().GetShowForm<UIUpgrade>(), nullptr);
}

TEST_F(UIMainTest, TheFarmAndFactoryButtonsSwitchTheSceneType) {
    StartWorlds();
    UIMain& main = ShowMain();
    main.OnClick("btnfarm");
    EXPECT_EQ(worlds().CurrentBattleType, BattleType::Farm);
    // The way back is the farm bar's button (the currency bar that brings it is not shown here).
    ui().ShowForm<UIMainFarm>();
    UIMainFarm* farm = ui().GetShowForm<UIMainFarm>();
    ASSERT_NE(farm, nullptr);
    farm->OnClick("btnfactory");
    EXPECT_EQ(worlds().CurrentBattleType, BattleType::Factory);
}

TEST_F(UIMainTest, TheFactoryLevelWindowHoldsBackTheFingerOfTheWindowButtonsButNotOfTheSpin) {
    StartWorlds();
    UIMain& main = ShowMain();
    ASSERT_TRUE(worlds().GetWorldInfo(1)->GetFactory(1)->UnlockFactory(false));
    // Factory 1 is unlocked first, then its level window opens. While it shows, four steps are
    // held back and the spin step is not; closing it must release them again.
    ASSERT_NE(ui().ShowForm<UIResearch>(1), nullptr);
    for (GuideType type :
         {GuideType::TouchTask, GuideType::OpenUpgrade, GuideType::OpenStore, GuideType::OpenAchievement})
        EXPECT_FALSE(main.CanShowGuide(type)) << static_cast<int>(type);
    EXPECT_TRUE(main.CanShowGuide(GuideType::OpenSpin));
    ui().CloseForm<UIResearch>();
    EXPECT_TRUE(main.CanShowGuide(GuideType::TouchTask));
}

TEST_F(UIMainTest, TheGuideAnchorsAreTheWindowButtons) {
    StartWorlds();
    UIMain& main = ShowMain();
    Frame();
    const GuideType anchored[] = {GuideType::TouchTask, GuideType::OpenSpin, GuideType::OpenUpgrade,
                                  GuideType::OpenStore, GuideType::OpenAchievement};
    for (GuideType type : anchored) {
        const engine::Vector3 p = main.GetStartPos(type);
        EXPECT_GT(p.x, 0) << static_cast<int>(type);
        EXPECT_GT(p.y, 0) << static_cast<int>(type);
        EXPECT_TRUE(main.CanShowGuide(type));
    }
    // The task button stands above the achievement button in the left column.
    EXPECT_GT(main.GetStartPos(GuideType::TouchTask).y, main.GetStartPos(GuideType::OpenAchievement).y);
    // A step without a button on this bar yields the zero vector, which the positive coordinates
    // above tell apart from a real anchor.
    const engine::Vector3 none = main.GetStartPos(GuideType::UnlockFactory);
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
    EXPECT_EQ(none.z, 0);
}

}  // namespace
}  // namespace game::test
