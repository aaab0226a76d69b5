/*
 * Plays the game frame by frame and checks how factory characters are handed out, run to their
 * places, work, rest, carry goods and go back to their pool. A test calls StartToBattle first,
 * since it fills the pointers that bench, Birth and ShownOutput read. The test then changes the
 * economy side, such as a level or a world choice, and reads the outcome from the scene side:
 * animation state, position, bench timers and pool lists. Checks made straight after a call see
 * what that call did by itself, while StepUntil and Frames let game time pass first.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "app/support/GameScenarioTest.h"
#include "engine/animation/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/ui/Image.h"
#include "game/config/ItemComponent.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/TaskData.h"
#include "game/economy/WorldManager.h"
#include "game/scene/FactoryComponent.h"
#include "game/scene/FactoryWorkPosComponent.h"
#include "game/scene/LoadComponent.h"
#include "game/scene/WorkerComponent.h"
#include "game/scene/WorldComponent.h"
#include "game/util/BasePoolComponent.h"

namespace app {
namespace {

using engine::Vector3;
using game::AnimationState;
using game::FactoryWorkPosComponent;
using game::WorkerComponent;

// The whole game headless from a new save, watching world 1: the characters of its
// first factory, its benches' workers and its porter, on the shipped templates.
class WorkerSceneScenarioTest : public test::GameScenarioTest {
protected:
    /// Also picks out world 1, its first factory and its scenery.
    void StartToBattle() {
        GameScenarioTest::StartToBattle();
        // A fatal assertion only leaves the function it stands in, so a failed base start has to
        // be noticed here. Otherwise the lookups below would run on a game that did not start.
        if (HasFatalFailure()) return;
        root = game::LoadComponent::Current();
        ASSERT_NE(root, nullptr);
        world = game::WorldManager::Instance().GetWorldInfo(1);
        factory = world->GetFactory(1);
        // The cast gives null when the component is of another type, which the next assertion
        // turns into a failure before bench or ShownOutput use the pointer.
        scenery = dynamic_cast<game::FactoryComponent*>(factory->component);
        ASSERT_NE(scenery, nullptr);
        ASSERT_TRUE(root->IsWatching(world));
    }

    /// Steps until `done` holds, at most `seconds` of game time; whether it came.
    template <class F>
    bool StepUntil(F done, double seconds) {
        // The condition is tested before each step, so one that already holds costs no game time,
        // and once more after the loop so the last step counts too. With a step of 0.25, one
        // second would give 4 steps and up to 5 tests.
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            if (done()) return true;
            game->Step(kStep);
        }
        return done();
    }

    // Indexes start at 0, and at() throws on one past the end instead of reading outside the list.
    FactoryWorkPosComponent* bench(std::size_t i) const { return scenery->WorkbenchList.at(i); }
    // Null means that no character is out for this bench; the tests rely on that for locked
    // benches and for an unwatched world.
    static WorkerComponent* WorkerOf(const FactoryWorkPosComponent* b) { return b->workerComponent.Get(); }
    Vector3 Birth() const { return dynamic_cast<game::WorldComponent*>(world->component)->WorkerBirth->position(); }
    // Uses the worker's own arrival distance as the limit, so a character who stopped just short
    // of the exact point still passes. A distance equal to the limit fails.
    static bool StandsAt(const WorkerComponent* worker, Vector3 p) {
        return Vector3::Distance(worker->node()->position(), p) < WorkerComponent::kArriveDistance;
    }
    // Counts the output children whose own active flag is set, each adding 1 or 0. With 6 children
    // and 2 switched on, the result is 2.
    std::size_t ShownOutput() const {
        std::size_t shown = 0;
        for (std::size_t i = 0; i < scenery->OutPut->childCount(); ++i)
            shown += scenery->OutPut->GetChild(i)->activeSelf();
        return shown;
    }

    // These are borrowed pointers, null until StartToBattle has run; the fixture deletes none of
    // them.
    game::LoadComponent* root = nullptr;
    game::WorldInfo* world = nullptr;
    game::FactoryInfo* factory = nullptr;
    game::FactoryComponent* scenery = nullptr;
};

TEST_F(WorkerSceneScenarioTest, TheWorkerPoolsAreMadeAheadWhileAssetsLoad) {
    StartToBattle();
    game::BasePoolComponent* workers = FactoryWorkPosComponent::WorkerPool.Get();
    game::BasePoolComponent* bars = WorkerComponent::ProgressPool.Get();
    ASSERT_NE(workers, nullptr);
    ASSERT_NE(bars, nullptr);
    // Adding the waiting and handed-out lists gives the pool's full size however many are in use,
    // so 77 waiting and 3 out would also pass.
    EXPECT_EQ(workers->PoolList.size() + workers->GetList.size(), 80u);
    EXPECT_EQ(bars->PoolList.size() + bars->GetList.size(), 80u);
    // Nothing is unlocked yet, so no character is out.
    EXPECT_TRUE(workers->GetList.empty());
    for (const auto& line : log->lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
}

TEST_F(WorkerSceneScenarioTest, ABenchThatOpensWhileShownGetsAWorkerWhoRunsInFromTheEntranceAndThenWorks) {
    StartToBattle();
    ASSERT_TRUE(factory->UnlockFactory(false));
    // No frame has been stepped since the unlock, so the worker must already be created, placed at
    // the entrance and running when UnlockFactory returns.
    WorkerComponent* worker = WorkerOf(bench(0));
    ASSERT_NE(worker, nullptr);
    EXPECT_TRUE(worker->node()->IsChildOf(bench(0)->node()));
    EXPECT_TRUE(StandsAt(worker, Birth()));
    EXPECT_EQ(worker->workType, game::WorkType::Producer);
    EXPECT_EQ(worker->CurrentAnimationState(), AnimationState::Run);
    EXPECT_EQ(worker->Agent->speed, WorkerComponent::kRunSpeed);
    EXPECT_TRUE(worker->workerList[0]->activeSelf());                       // factory 1 wears model 0
    EXPECT_NE(bench(0)->workLoopTimeInfo->TimeType, game::TimeType::Play);  // works once there
    EXPECT_EQ(WorkerOf(bench(1)), nullptr);                                 // value level 8 is far off

    const Vector3 workPos = bench(0)->WokerPos->position();
    ASSERT_TRUE(StepUntil([&] { return worker->CurrentAnimationState() == AnimationState::Work; }, 20));
    EXPECT_TRUE(StandsAt(worker, workPos));
    EXPECT_EQ(bench(0)->workLoopTimeInfo->TimeType, game::TimeType::Play);
    // Compares directions as points: equal unit vectors are 0 apart and opposite ones 2, so this
    // small limit means the worker faces the way the work position does.
    EXPECT_LT(Vector3::Distance(worker->node()->forward(), bench(0)->WokerPos->forward()), 1e-4f);

    // The bar hangs over the worker and fills with the cycle.
    Frames(90);
    engine::Node* bar = worker->nd_Progress.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_LT(Vector3::Distance(bar->position(), worker->ProgressNode->position()), 1e-3f);
    // A reference, so the times read below are the bench's current ones.
    const game::LoopTimeInfo& timer = *bench(0)->workLoopTimeInfo;
    EXPECT_GT(worker->progress->fillAmount, 0.0f);
    // The fill is the elapsed share of the cycle: 3 seconds into a 12 second cycle gives 0.25.
    EXPECT_NEAR(worker->progress->fillAmount, timer.CurrentTime() / timer.AllTime(), 1e-4f);

    // A level-up that opens the second bench sends it a worker the same way.
    factory->ProduceValueLevelInfo->SetLevel(7);
    // Starting from 7, this single level-up reaches 8, the level at which the second bench opens,
    // so the opening happens through the normal level-up path.
    ASSERT_TRUE(factory->LevelUpValue(true));
    WorkerComponent* second = WorkerOf(bench(1));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(StandsAt(second, Birth()));
    EXPECT_EQ(second->CurrentAnimationState(), AnimationState::Run);
    EXPECT_EQ(WorkerOf(bench(0)), worker);  // the first bench keeps its worker
    ASSERT_TRUE(StepUntil([&] { return second->CurrentAnimationState() == AnimationState::Work; }, 20));
    EXPECT_TRUE(StandsAt(second, bench(1)->WokerPos->position()));
}

TEST_F(WorkerSceneScenarioTest, LookingAwayReturnsTheWorkersWhileGoldFlowsAndLookingBackPlacesThemAtOnce) {
    StartToBattle();
    // Set before the unlock, so that even the first work cycle draws this value.
    for (auto* b : scenery->WorkbenchList) b->randomValue = [] { return 0.0f; };  // no rests here
    ASSERT_TRUE(factory->UnlockFactory(false));
    factory->ProduceValueLevelInfo->SetLevel(8);
    // SetLevel is used directly here instead of a level-up, so the scenery is refreshed by hand.
    // The wait below reads both workers without a null check, starting before its first step, so
    // both must be out once this returns.
    scenery->ShowValueLevelInfo(false);
    ASSERT_TRUE(StepUntil(
        [&] {
            return WorkerOf(bench(0))->CurrentAnimationState() == AnimationState::Work &&
                   WorkerOf(bench(1))->CurrentAnimationState() == AnimationState::Work;
        },
        20));
    game::BasePoolComponent* workers = FactoryWorkPosComponent::WorkerPool.Get();
    // Kept as a baseline: from 3 out, looking away must leave 1, because the porter is not
    // returned with the bench workers.
    const std::size_t outWhileWatched = workers->GetList.size();  // two workers and the porter

    Watch(2);
    EXPECT_EQ(WorkerOf(bench(0)), nullptr);
    EXPECT_EQ(WorkerOf(bench(1)), nullptr);
    EXPECT_EQ(workers->GetList.size(), outWhileWatched - 2);
    // The purse is held by reference while the amount is copied, so the later Gold() call can be
    // compared with the earlier value.
    auto& purse = game::PlayerManager::Instance().GoldInterface();
    const double before = purse.Gold();
    const std::size_t outputBefore = ShownOutput();
    Frames(60 * 10);
    EXPECT_GT(purse.Gold(), before);         // the benches pay on unseen
    EXPECT_EQ(ShownOutput(), outputBefore);  // but show nothing
    EXPECT_EQ(WorkerOf(bench(0)), nullptr);

    Watch(1);
    for (std::size_t i : {0u, 1u}) {
        // No frame passes between Watch(1) and these checks, so the worker has to be put straight
        // at the bench and working, with no run from the entrance.
        WorkerComponent* worker = WorkerOf(bench(i));
        ASSERT_NE(worker, nullptr) << i;
        EXPECT_TRUE(StandsAt(worker, bench(i)->WokerPos->position())) << i;
        EXPECT_EQ(worker->CurrentAnimationState(), AnimationState::Work) << i;
    }
    EXPECT_EQ(workers->GetList.size(), outWhileWatched);
    EXPECT_EQ(WorkerOf(bench(2)), nullptr);  // still below its level
}

TEST_F(WorkerSceneScenarioTest, AWatchedWorkerRunsToALoungeSeatRestsInItsPoseAndRunsBack) {
    StartToBattle();
    // Open lounges with a few seats each; their seats go on the world's job board.
    for (auto& lounge : world->LoungeInfoList) {
        lounge->PosLevelInfo->SetLevel(2);
        if (!lounge->IsUnlock()) {
            ASSERT_TRUE(lounge->UnlockFactory(true));
        }
    }
    // An empty list is reported here, where the cause is plain, and not later as a wait for a rest
    // that runs out.
    ASSERT_FALSE(game::TaskData::GetTaskDataList(1, game::WorldTaskType::Rest).empty());
    ASSERT_TRUE(factory->UnlockFactory(false));
    FactoryWorkPosComponent* first = bench(0);
    WorkerComponent* worker = WorkerOf(first);
    ASSERT_NE(worker, nullptr);
    ASSERT_TRUE(StepUntil([&] { return worker->CurrentAnimationState() == AnimationState::Work; }, 20));
    // Changed only once the worker has arrived, so the run to the bench above is not mixed up with
    // a rest.
    first->randomValue = [] { return 0.9f; };  // every cycle asks for a rest

    ASSERT_TRUE(StepUntil([&] { return first->restTaskData != nullptr; }, 10));
    EXPECT_EQ(worker->CurrentAnimationState(), AnimationState::Run);
    // Seat and pose are copied while the bench still holds the task, because restTaskData becomes
    // null when the rest ends.
    const Vector3 seat = first->restTaskData->GetTaskUseData<Vector3>("Pos");
    const int pose = first->restTaskData->GetTaskUseData<int>("");
    EXPECT_TRUE(pose == 1 || pose == 2) << pose;
    // Shows that the worker still has to cover the distance, so the arrival checked below is a
    // real run.
    EXPECT_FALSE(StandsAt(worker, seat));
    ASSERT_TRUE(StepUntil([&] { return worker->CurrentAnimationState() == AnimationState::Rest; }, 40));
    EXPECT_TRUE(StandsAt(worker, seat));
    EXPECT_EQ(worker->m_Animator->GetInteger("LoungeID"), pose);
    // Agent rotation is off while resting and must be on again for the run back, which is checked
    // after the rest.
    EXPECT_FALSE(worker->Agent->updateRotation);
    EXPECT_EQ(first->restLoopTimeInfo->TimeType, game::TimeType::Play);
    Frames(2);
    EXPECT_TRUE(worker->nd_Progress->activeSelf());

    // Switched back during the rest, so the cycles after it ask for no further one and the worker
    // can settle at the bench.
    first->randomValue = [] { return 0.0f; };
    ASSERT_TRUE(StepUntil([&] { return first->restTaskData == nullptr; }, 60));
    EXPECT_EQ(worker->CurrentAnimationState(), AnimationState::Run);
    EXPECT_TRUE(worker->Agent->updateRotation);
    ASSERT_TRUE(StepUntil([&] { return worker->CurrentAnimationState() == AnimationState::Work; }, 40));
    EXPECT_TRUE(StandsAt(worker, first->WokerPos->position()));
    EXPECT_EQ(first->workLoopTimeInfo->TimeType, game::TimeType::Play);
}

TEST_F(WorkerSceneScenarioTest, ThePorterShuttlesAndTakesOneOutputItemPerTrip) {
    StartToBattle();
    ASSERT_TRUE(factory->UnlockFactory(false));
    WorkerComponent* porter = scenery->hamal.Get();
    ASSERT_NE(porter, nullptr);
    EXPECT_EQ(porter->workType, game::WorkType::Hamal);
    EXPECT_EQ(porter->CurrentAnimationState(), AnimationState::Walk);
    EXPECT_EQ(porter->Agent->speed, WorkerComponent::kWalkSpeed);
    EXPECT_TRUE(porter->beibao->activeSelf());
    EXPECT_TRUE(porter->node()->IsChildOf(scenery->node()));

    int tripsOut = 0;
    int tripsBack = 0;
    int itemsTaken = 0;
    // Whether the porter had an item in the previous frame. Comparing it with the current frame
    // finds the moments of pick-up and drop-off, so a long carry counts as one trip.
    bool carried = false;
    std::size_t shownBefore = ShownOutput();
    for (int frame = 0; frame < 60 * 60; ++frame) {
        game->Step(kStep);
        game::ItemComponent* item = porter->itemComponent.Get();
        const std::size_t shown = ShownOutput();
        if (item && !carried) {
            // Leaving the stack: one item fewer (unless the stack was empty), one on its back.
            ++tripsOut;
            // With 5 items shown before, 4 must be left now. On an empty stack the trip still
            // counts but no item is taken from the display, so itemsTaken can lag behind tripsOut.
            if (shownBefore > 0) {
                EXPECT_EQ(shown + 1, shownBefore) << "frame " << frame;
                ++itemsTaken;
            }
            EXPECT_EQ(item->ConfigInfo()->GetPoolKey(), "1_1");
            EXPECT_EQ(item->node()->parent(), porter->BagParent);
            EXPECT_TRUE(item->node()->activeInHierarchy());
        } else if (!item && carried) {
            ++tripsBack;
            // The load may disappear only when the porter is at the entrance, the same point where
            // new workers appear.
            EXPECT_TRUE(StandsAt(porter, Birth())) << "frame " << frame;
        }
        // Both values are updated after the comparisons; doing it earlier would make every frame
        // look unchanged and no trip would be counted.
        carried = item != nullptr;
        shownBefore = shown;
    }
    // Pick-ups and drop-offs alternate, starting with a pick-up, so 3 trips out guarantee at least
    // 2 back. Asking for 2 items leaves room for a trip that met an empty stack.
    EXPECT_GE(tripsOut, 3);
    EXPECT_GE(tripsBack, 2);
    EXPECT_GE(itemsTaken, 2);
    EXPECT_LE(ShownOutput(), scenery->OutPut->childCount());
    for (const auto& line : log->lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
}

}  // namespace
}  // namespace app
