#include <gtest/gtest.h>

#include <cstddef>

#include "app/support/FixedGuide.h"
#include "app/support/GameScenarioTest.h"
#include "game/economy/BuffManager.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/TaskData.h"
#include "game/economy/WorldManager.h"
#include "game/scene/FactoryComponent.h"
#include "game/scene/FactoryWorkPosComponent.h"
#include "game/scene/LoadComponent.h"
#include "game/scene/LoungeComponent.h"
#include "game/scene/RestSeatBind.h"
#include "game/scene/TouchItemComponent.h"
#include "game/scene/WorldComponent.h"
#include "game/util/NodePoolManager.h"

namespace app {
namespace {

using LoungeType = game::LoungeInfo::LoungeType;

// The whole game headless from a new save: the first factory of world 1 and the first
// lounge of its world, with the bench's workers resting on the lounge's seats.
class LoungeSceneScenarioTest : public test::GameScenarioTest {
protected:
    ~LoungeSceneScenarioTest() override {
        if (game::WorldManager::HasInstance()) game::WorldManager::Instance().SetGuide(nullptr);
        game.reset();  // the game ends before the guide it may ask
    }

    static std::size_t ShownOutput(const game::FactoryComponent& scenery) {
        std::size_t shown = 0;
        for (std::size_t i = 0; i < scenery.OutPut->childCount(); ++i)
            shown += scenery.OutPut->GetChild(i)->activeSelf() ? 1 : 0;
        return shown;
    }
    static std::size_t FloatingTexts() {
        return game::NodePoolManager::Instance()->GetPool(game::PoolType::TextAnimation)->GetList.size();
    }

    // The tutorial held at an early step, so the early-guide rule of the benches applies.
    test::FixedGuide guide{game::GuideType::TouchLevelUpFactory};
};

TEST_F(LoungeSceneScenarioTest, TheLoungesOfEveryWorldAreBoundWithSixSeatsAndNoJobsAtANewStart) {
    StartToBattle();
    for (auto& world : game::WorldManager::Instance().WorldInfoList) {
        for (auto& lounge : world->LoungeInfoList) {
            auto* scenery = dynamic_cast<game::LoungeComponent*>(lounge->component);
            ASSERT_NE(scenery, nullptr) << world->WorldID;
            EXPECT_EQ(scenery->Type, lounge->Type);
            EXPECT_EQ(scenery->restSeatBinds.size(), static_cast<std::size_t>(game::LoungeInfo::kPosMaxLevel));
            for (const game::RestSeatBind* seat : scenery->restSeatBinds) EXPECT_NE(seat->SeatPark, nullptr);
            ASSERT_EQ(scenery->touchItemComponents.size(), 1u);
            EXPECT_EQ(scenery->touchItemComponents[0]->SendTarget, scenery);
            EXPECT_FALSE(scenery->Unlock->activeSelf());
            EXPECT_EQ(scenery->Lock->activeSelf(), world->IsUnlock());
        }
        EXPECT_TRUE(game::TaskData::GetTaskDataList(world->WorldID, game::WorldTaskType::Rest).empty());
    }
    for (const auto& line : log->lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
}

TEST_F(LoungeSceneScenarioTest, ThePurseHoldsExactlyTheBenchCyclesAndTheRestsWhileTheWorldIsOutOfView) {
    StartToBattle();
    auto& worlds = game::WorldManager::Instance();
    worlds.SetGuide(&guide);
    game::WorldInfo* world = worlds.GetWorldInfo(1);
    game::FactoryInfo* factory = world->GetFactory(1);
    game::LoungeInfo* lounge = world->GetLounge(LoungeType::Lounge1);
    auto* scenery = dynamic_cast<game::FactoryComponent*>(factory->component);
    auto* loungeScenery = dynamic_cast<game::LoungeComponent*>(lounge->component);
    ASSERT_TRUE(scenery && loungeScenery);
    auto& purse = game::PlayerManager::Instance().GoldInterface();
    ASSERT_EQ(purse.Gold(), 0.0);

    // The lounge opens with its free first seat: one rest job on the board.
    ASSERT_TRUE(lounge->UnlockFactory(true));
    ASSERT_TRUE(lounge->LevelUpValue(game::LoungeInfo::LoungeLevelType::PosCount, false));
    ASSERT_EQ(game::TaskData::GetTaskDataList(1, game::WorldTaskType::Rest).size(), 1u);
    EXPECT_TRUE(loungeScenery->restSeatBinds[0]->node()->activeInHierarchy());
    EXPECT_EQ(purse.Gold(), 0.0);

    // The bench always asks for a rest after a cycle.
    game::FactoryWorkPosComponent* bench = scenery->WorkbenchList.at(0);
    bench->randomValue = [] { return 1.0f; };
    // Unlocked while watched, then looked away from before the next frame: the bench's
    // timer runs from the unlock and its worker is placed at once from then on.
    Watch(1);
    ASSERT_TRUE(factory->UnlockFactory(false));
    EXPECT_EQ(purse.Gold(), 0.0);  // the first factory is free
    Watch(2);
    auto* root = game::LoadComponent::Current();
    ASSERT_FALSE(root->IsWatching(world));
    ASSERT_EQ(bench->workLoopTimeInfo->TimeType, game::TimeType::Play);
    const std::size_t textsBefore = FloatingTexts();

    // Figures of a fresh world 1: a 4 s cycle at speed level 1, a 10 s rest paying
    // 200 / 10 gold at time and gold level 0, and the value level-up the guide pays.
    ASSERT_FALSE(game::BuffManager::Instance().CheckBuffIsActive(game::BuffType::Boost));
    const float cycle = factory->GetWorkerSpeed(1);
    ASSERT_FLOAT_EQ(cycle, 4.0f);
    const float restTime = 10.0f;
    ASSERT_FLOAT_EQ(lounge->GetTimeValue(0), restTime);
    const double restGold = 20.0;
    ASSERT_DOUBLE_EQ(lounge->GetGold(0), restGold);
    const double cycleGold = factory->GetWorkOneValue(1);
    const double levelUpCost = factory->GetProduceValueLevelUpCost(1);
    ASSERT_GT(levelUpCost, cycleGold);

    // Each frame advances the running timer by the frame time; a period ends when the
    // time passes it, and the other timer then starts from zero.
    const float dt = static_cast<float>(kStep);
    bool resting = false;
    bool first = true;
    float elapsed = 0;
    double expected = 0;
    int cycles = 0;
    int rests = 0;
    constexpr int kFrames = 60 * 60;
    for (int frame = 0; frame < kFrames; ++frame) {
        game->Step(kStep);
        ASSERT_EQ(game->engine().time().deltaTime, dt);
        elapsed += dt;
        if (!resting) {
            const float interval = first ? cycle + 1.0f * 0.1f : cycle;
            if (elapsed > interval) {
                first = false;
                expected += expected < levelUpCost ? levelUpCost : cycleGold;
                ++cycles;
                resting = true;
                elapsed = 0;
            }
        } else if (elapsed > restTime) {
            expected += restGold;
            ++rests;
            resting = false;
            elapsed = 0;
        }
        ASSERT_DOUBLE_EQ(purse.Gold(), expected) << "frame " << frame;
        ASSERT_EQ(bench->restTaskData != nullptr, resting) << "frame " << frame;
    }
    // By hand: work ends at 4.1 s, rest at 14.1, then 18.1 / 28.1, 32.1 / 42.1, 46.1 / 56.1.
    EXPECT_EQ(cycles, 4);
    EXPECT_EQ(rests, 4);
    EXPECT_DOUBLE_EQ(purse.Gold(), levelUpCost + 3 * cycleGold + 4 * restGold);
    // The seat went round: back on the board (or held), never more than the one seat.
    EXPECT_EQ(game::TaskData::GetTaskDataList(1, game::WorldTaskType::Rest).size() + (bench->restTaskData ? 1u : 0u),
              1u);

    // Out of view: no floating texts and no output items, though the gold came in.
    EXPECT_EQ(ShownOutput(*scenery), 0u);
    EXPECT_EQ(FloatingTexts(), textsBefore);

    // Looked at again, the next cycle shows its text and its product.
    bench->randomValue = [] { return 0.0f; };
    Watch(1);
    const double before = purse.Gold();
    bool paid = false;
    for (int frame = 0; frame < 60 * 20 && !paid; ++frame) {
        game->Step(kStep);
        paid = purse.Gold() - before >= cycleGold;
    }
    ASSERT_TRUE(paid);
    EXPECT_GE(FloatingTexts(), textsBefore + 1);
    EXPECT_GE(ShownOutput(*scenery), 1u);
}

}  // namespace
}  // namespace app
