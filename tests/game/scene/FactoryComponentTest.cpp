/*
 * Checks how a factory's scenery spreads its benches and decorations over the model's levels and
 * what a finished work cycle pays. A typical test builds a node tree with MakeFactory, binds it to
 * the first factory of the first world, then sets levels and ends cycles by hand instead of
 * waiting for a timer. The payout tests fix the bench's random draw, because a high draw asks for
 * a rest, and some install a guide whose current step changes the amount paid. Such a guide is a
 * local variable, so it is taken out of the worlds again at the end of the test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/economy/WorldFakes.h"
#include "game/economy/WorldTest.h"
#include "game/scene/FactoryComponent.h"
#include "game/scene/FactoryWorkPosComponent.h"
#include "support/TestNames.h"

namespace game {
namespace {

class FactoryComponentTest : public test::WorldTest {
protected:
    FactoryComponentTest() { StartWorlds(); }

    /// A factory's scenery with `benches` benches, `decorations` decorations and
    /// `items` output items, not yet bound.
    FactoryComponent* MakeFactory(int benches, int decorations, int items) {
        // Unlock, Lock, GoldTip and add stay unset, so these tests also run the component without
        // those parts.
        engine::Node* root = engine::Node::Create("Factory");
        engine::Node* benchList = engine::Node::Create("Workbench", root);
        for (int i = 0; i < benches; ++i)
            engine::Node::Create("WorkPos_" + std::to_string(i + 1), benchList)->AddComponent<FactoryWorkPosComponent>();
        engine::Node* decorate = engine::Node::Create("DecorateList", root);
        for (int j = 0; j < decorations; ++j) engine::Node::Create("Decorate_" + std::to_string(j + 1), decorate);
        engine::Node* output = engine::Node::Create("OutPut", root);
        for (int j = 0; j < items; ++j) engine::Node::Create("Item_" + std::to_string(j + 1), output);
        auto* component = root->AddComponent<FactoryComponent>();
        component->FactoryID = 1;
        component->DecorateList = decorate;
        component->OutPut = output;
        return component;
    }
    /// Binds the scenery to the model as the model's own binding does.
    static void Bind(FactoryComponent* scenery, FactoryInfo& model) {
        model.component = scenery;
        scenery->LoadData(&model);
    }
    static std::vector<int> Levels(const FactoryComponent& factory) {
        std::vector<int> levels;
        for (const FactoryWorkPosComponent* bench : factory.WorkbenchList) levels.push_back(bench->showLevel);
        return levels;
    }
};

TEST_F(FactoryComponentTest, ThreeBenchesWorkFromLevelsOneTwelveAndTwentyFiveAndTheModelCountsThem) {
    FactoryComponent* scenery = MakeFactory(3, 3, 2);
    Bind(scenery, factory(1, 1));
    EXPECT_EQ(Levels(*scenery), (std::vector<int>{1, 12, 25}));
    EXPECT_EQ(factory(1, 1).worksAddList, (std::vector<int>{1, 12, 25}));
    // At level 12 the thresholds 1 and 12 are reached and 25 is not, hence two workers.
    EXPECT_EQ(factory(1, 1).GetWorkerCountByLevel(12), 2);
    EXPECT_EQ(scenery->decorateAddList, (std::vector<int>{8, 16, 25}));
}

TEST_F(FactoryComponentTest, OneBenchWorksFromLevelOneAndOneDecorationIsAlwaysShown) {
    FactoryComponent* scenery = MakeFactory(1, 1, 0);
    Bind(scenery, factory(1, 1));
    EXPECT_EQ(Levels(*scenery), (std::vector<int>{1}));
    // A single decoration gets the threshold 0 instead of a share of the levels, so it is already
    // visible at the starting level.
    EXPECT_EQ(scenery->decorateAddList, (std::vector<int>{0}));
    ASSERT_TRUE(factory(1, 1).UnlockFactory(false));
    EXPECT_TRUE(scenery->DecorateList->GetChild(0)->activeSelf());
}

TEST_F(FactoryComponentTest, DecorationsShowFromTheirSpeedLevel) {
    FactoryComponent* scenery = MakeFactory(1, 3, 0);
    FactoryInfo& model = factory(1, 1);
    Bind(scenery, model);
    ASSERT_TRUE(model.UnlockFactory(false));
    engine::Node* decorations = scenery->DecorateList;
    EXPECT_FALSE(decorations->GetChild(0)->activeSelf());
    model.ProduceSpeedLevelInfo->SetLevel(8);
    scenery->ShowSpeedLevelInfo();
    EXPECT_TRUE(decorations->GetChild(0)->activeSelf());
    EXPECT_FALSE(decorations->GetChild(1)->activeSelf());
    // 25 passes the second and third thresholds in one step; a single refresh has to show whatever
    // the level has reached.
    model.ProduceSpeedLevelInfo->SetLevel(25);
    scenery->ShowSpeedLevelInfo();
    EXPECT_TRUE(decorations->GetChild(2)->activeSelf());
}

TEST_F(FactoryComponentTest, ABenchKeepsItsTimerRunningWhileItsWorldIsNotWatched) {
    FactoryComponent* scenery = MakeFactory(1, 0, 0);
    FactoryInfo& model = factory(1, 1);
    Bind(scenery, model);
    ASSERT_TRUE(model.UnlockFactory(false));
    // Hiding concerns the display, not the economy: the work timer has to stay in Play so that
    // cycles still end and pay.
    scenery->HideWorldInfo();
    EXPECT_EQ(scenery->WorkbenchList[0]->workLoopTimeInfo->TimeType, TimeType::Play);
    scenery->ShowWorldInfo();
    EXPECT_EQ(scenery->WorkbenchList[0]->workLoopTimeInfo->TimeType, TimeType::Play);
}

TEST_F(FactoryComponentTest, AFactoryWithoutBenchesIsNamed) {
    FactoryComponent* scenery = MakeFactory(0, 0, 0);
    Bind(scenery, factory(1, 1));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "has no FactoryWorkPosComponent"));
}

TEST_F(FactoryComponentTest, OutputItemsAreHiddenAtLoadAndShownOneByOneUpToTheStack) {
    FactoryComponent* scenery = MakeFactory(1, 0, 2);
    Bind(scenery, factory(1, 1));
    engine::Node* output = scenery->OutPut;
    EXPECT_FALSE(output->GetChild(0)->activeSelf());
    EXPECT_FALSE(output->GetChild(1)->activeSelf());
    scenery->AddOutMaterial();
    EXPECT_TRUE(output->GetChild(0)->activeSelf());
    EXPECT_FALSE(output->GetChild(1)->activeSelf());
    scenery->AddOutMaterial();
    scenery->AddOutMaterial();  // full: stays full
    EXPECT_TRUE(output->GetChild(1)->activeSelf());
    EXPECT_EQ(output->childCount(), 2u);
}

TEST_F(FactoryComponentTest, BenchesShowFromTheirValueLevelOnceTheFactoryIsUnlocked) {
    FactoryComponent* scenery = MakeFactory(3, 0, 0);
    FactoryInfo& model = factory(1, 1);
    Bind(scenery, model);
    // The factory is still locked, so even the bench for level 1 must be neither available nor
    // working.
    scenery->InitData();
    for (FactoryWorkPosComponent* bench : scenery->WorkbenchList) {
        EXPECT_FALSE(bench->IsAvailable());
        EXPECT_NE(bench->workLoopTimeInfo->TimeType, TimeType::Play);
    }
    ASSERT_TRUE(model.UnlockFactory(false));  // the model refreshes its scenery
    EXPECT_TRUE(scenery->WorkbenchList[0]->node()->activeSelf());
    EXPECT_EQ(scenery->WorkbenchList[0]->workLoopTimeInfo->TimeType, TimeType::Play);
    // The second bench starts at value level 12, and the value level is still 1.
    EXPECT_FALSE(scenery->WorkbenchList[1]->node()->activeSelf());
    EXPECT_NE(scenery->WorkbenchList[1]->workLoopTimeInfo->TimeType, TimeType::Play);
}

TEST_F(FactoryComponentTest, ACycleEndPaysOneCycleValueIntoThePurse) {
    FactoryComponent* scenery = MakeFactory(1, 0, 0);
    FactoryInfo& model = factory(1, 1);
    Bind(scenery, model);
    ASSERT_TRUE(model.UnlockFactory(false));
    FactoryWorkPosComponent* bench = scenery->WorkbenchList[0];
    // A draw of 0 keeps the bench from asking for a rest, so the payout is checked on a plain work
    // cycle.
    bench->randomValue = [] { return 0.0f; };
    const double before = PlayerManager::Instance().Gold();
    bench->WorkOneEnd();
    EXPECT_DOUBLE_EQ(PlayerManager::Instance().Gold() - before, model.GetWorkOneValue(1));
    EXPECT_FALSE(bench->isFirst);
}

TEST_F(FactoryComponentTest, DuringTheEarlyGuideAnUnaffordableValueLevelUpIsPaidInstead) {
    test::FakeGuide guide;
    guide.step = GuideType::UnlockFactory;
    worlds().SetGuide(&guide);
    FactoryComponent* scenery = MakeFactory(1, 0, 0);
    FactoryInfo& model = factory(1, 1);
    Bind(scenery, model);
    ASSERT_TRUE(model.UnlockFactory(false));
    FactoryWorkPosComponent* bench = scenery->WorkbenchList[0];
    bench->randomValue = [] { return 0.0f; };
    const double cost = model.GetProduceValueLevelUpCost(1);
    // The top-up can be told apart from the normal payout only if the cost is the larger of the
    // two.
    ASSERT_GT(cost, model.GetWorkOneValue(1));
    bench->WorkOneEnd();
    // The first payout brings the purse to exactly the cost. That makes the level-up affordable,
    // so the second cycle falls back to its own value although the guide step is unchanged.
    EXPECT_DOUBLE_EQ(PlayerManager::Instance().Gold(), cost);
    // Affordable now: the cycle's own value.
    bench->WorkOneEnd();
    EXPECT_DOUBLE_EQ(PlayerManager::Instance().Gold(), cost + model.GetWorkOneValue(1));
    worlds().SetGuide(nullptr);
}

struct GuideStep {
    GuideType step;
    bool topsUp;  // an unaffordable value level-up is paid instead of the cycle's value
    // Lets GoogleTest show the step's name for a failing case rather than the raw bytes of the
    // struct.
    friend void PrintTo(const GuideStep& g, std::ostream* os) { *os << EnumToName(g.step); }
};

// Adds the parameter to the ordinary fixture, so that each guide step runs as a test of its own
// with freshly started worlds.
class FactoryGuidePayoutTest : public FactoryComponentTest, public ::testing::WithParamInterface<GuideStep> {};

TEST_P(FactoryGuidePayoutTest, TheEarlyGuideTopsUpTheCycleOnlyUpToTheValueLevelUpStep) {
    test::FakeGuide guide;
    guide.step = GetParam().step;
    worlds().SetGuide(&guide);
    FactoryComponent* scenery = MakeFactory(1, 0, 0);
    FactoryInfo& model = factory(1, 1);
    Bind(scenery, model);
    ASSERT_TRUE(model.UnlockFactory(false));
    FactoryWorkPosComponent* bench = scenery->WorkbenchList[0];
    bench->randomValue = [] { return 0.0f; };
    const double cost = model.GetProduceValueLevelUpCost(1);
    const double value = model.GetWorkOneValue(1);
    ASSERT_GT(cost, value);
    const double before = PlayerManager::Instance().Gold();
    // The top-up applies while the level-up is unaffordable, so the purse must start below the
    // cost.
    ASSERT_LT(before, cost);
    bench->WorkOneEnd();
    // The top-up is expected to be the whole cost, not the gap between purse and cost.
    EXPECT_DOUBLE_EQ(PlayerManager::Instance().Gold() - before, GetParam().topsUp ? cost : value);
    worlds().SetGuide(nullptr);
}

// The four steps from UnlockFactory to LevelUpFactory top up; with None, and from TouchTask to
// End, the cycle pays its own value. The lambda turns the step into the suffix of the test's name,
// which GoogleTest requires to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    EveryStep, FactoryGuidePayoutTest,
    ::testing::Values(GuideStep{GuideType::None, false}, GuideStep{GuideType::UnlockFactory, true},
                      GuideStep{GuideType::BtnUnlockFactory, true}, GuideStep{GuideType::TouchLevelUpFactory, true},
                      GuideStep{GuideType::LevelUpFactory, true}, GuideStep{GuideType::TouchTask, false},
                      GuideStep{GuideType::CompleteTask, false}, GuideStep{GuideType::OpenSpin, false},
                      GuideStep{GuideType::OpenUpgrade, false}, GuideStep{GuideType::OpenStore, false},
                      GuideStep{GuideType::OpenAchievement, false}, GuideStep{GuideType::End, false}),
    [](const auto& info) { return EnumToName(info.param.step); });

TEST_F(FactoryComponentTest, ABenchWithoutModelWorksFiveSecondsAndItsFirstCycleIsLongerByItsLevel) {
    auto* bench = engine::Node::Create("WorkPos")->AddComponent<FactoryWorkPosComponent>();
    bench->showLevel = 12;
    // Without a model the base time is 5 seconds. The first cycle adds a tenth of a second per
    // showLevel, so level 12 gives 5 + 1.2 = 6.2; WorkOneEnd clears isFirst and the extra
    // disappears. With no rest task the rest time is 10 seconds.
    EXPECT_FLOAT_EQ(bench->GetIntervalTime(), 5.0f + 1.2f);
    bench->WorkOneEnd();
    EXPECT_FLOAT_EQ(bench->GetIntervalTime(), 5.0f);
    EXPECT_FLOAT_EQ(bench->GetRestIntervalTime(), 10.0f);
}

TEST_F(FactoryComponentTest, WithoutAFreeSeatABenchThatAsksForRestKeepsWorking) {
    FactoryComponent* scenery = MakeFactory(1, 0, 0);
    FactoryInfo& model = factory(1, 1);
    Bind(scenery, model);
    ASSERT_TRUE(model.UnlockFactory(false));
    FactoryWorkPosComponent* bench = scenery->WorkbenchList[0];
    // A draw of 1 would send the worker to rest, but no Rest task has been posted here, so
    // restTaskData stays null and the bench must run its work timer again instead of standing
    // idle.
    bench->randomValue = [] { return 1.0f; };
    bench->WorkOneEnd();
    EXPECT_EQ(bench->restTaskData, nullptr);
    EXPECT_EQ(bench->workLoopTimeInfo->TimeType, TimeType::Play);
}

}  // namespace
}  // namespace game
