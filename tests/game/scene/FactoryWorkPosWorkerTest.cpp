/*
 * Follows a bench through work, rest and hiding, together with the pooled worker that stands for
 * it. No camera is installed, so the bench works by its timer alone and gets a worker once a rest
 * is taken. Tests post a Rest task from a SeatPoster, choose the random draw so that the bench
 * accepts or declines it, and end cycles and rests by calling WorkOneEnd and RestFinish. The
 * worker pool is reached through a static pointer, which the fixture sets before it loads the
 * scenery.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "game/economy/TaskData.h"
#include "game/economy/WorldTest.h"
#include "game/scene/FactoryComponent.h"
#include "game/scene/FactoryWorkPosComponent.h"
#include "game/scene/WorkerTestSupport.h"
#include "support/TestNames.h"

namespace game {
namespace {

using engine::Vector3;

/// A lounge seat: its position, its angles, the lounge's pose, rest time and gold.
class SeatPoster : public ISendTaskInterface {
public:
    // Position and angles are both asked for as Vector3, so userData decides between them: "Pos"
    // gives the seat, any other text the angles. The remaining values are told apart by type
    // alone, and an unknown type gets an empty any.
    std::any GetTaskUseData(TaskData*, const std::string& userData, const std::type_info& type) override {
        if (type == typeid(engine::Vector3)) return userData == "Pos" ? seat : angles;
        if (type == typeid(int)) return pose;
        if (type == typeid(float)) return restSeconds;
        if (type == typeid(double)) return gold;
        return {};
    }
    // The count lets a test check that a rest was reported finished exactly once; cancelling ends
    // the task.
    void Completed(TaskData* taskData) override {
        ++completed;
        taskData->CancelTask();
    }
    void DoTaskSomething(TaskData*, bool) override {}

    Vector3 seat{10, 0, 30};
    Vector3 angles{0, 90, 0};
    int pose = 2;
    float restSeconds = 3;
    double gold = 500;
    int completed = 0;
};

/// Benches of one factory of the test worlds with a worker pool beside them; no world
/// camera, so the world counts as not watched.
class FactoryWorkPosWorkerTest : public test::WorkerFixture<test::WorldTest> {
protected:
    FactoryWorkPosWorkerTest() {
        StartWorlds();
        MakeProgressPool(2);
        pool = MakeWorkerPool(4);
        FactoryWorkPosComponent::WorkerPool = pool;

        engine::Node* root = engine::Node::Create("Factory");
        root->SetPosition({-12, 0, -28});
        engine::Node* list = engine::Node::Create("Workbench", root);
        engine::Node* benchNode = engine::Node::Create("WorkPos_1", list);
        // Kept inactive until WokerPos and the effect are in place, so the component wakes with
        // its parts complete.
        benchNode->SetActive(false);
        bench = benchNode->AddComponent<FactoryWorkPosComponent>();
        bench->WokerPos = engine::Node::Create("WokerPos", benchNode);
        bench->WokerPos->SetLocalPosition({0, 0, -1});
        bench->WokerPos->SetLocalEulerAngles({0, 180, 0});
        engine::Node* effect = engine::Node::Create("ShowEffect", benchNode);
        effect->SetActive(false);
        auto* particles = effect->AddComponent<engine::ParticleSystem>();
        particles->playOnAwake = false;
        particles->loop = true;
        benchNode->SetActive(true);
        scenery = root->AddComponent<FactoryComponent>();
        scenery->FactoryID = 3;
        model().component = scenery;
        scenery->LoadData(&model());
        bench->randomValue = [] { return 0.0f; };
        // Drops what building and loading logged, so a later check of the log concerns the test's
        // own actions.
        log->Clear();
    }

    FactoryInfo& model() { return factory(1, 3); }
    WorkerComponent* worker() const { return bench->workerComponent.Get(); }

    BasePoolComponent* pool = nullptr;
    FactoryComponent* scenery = nullptr;
    FactoryWorkPosComponent* bench = nullptr;
    SeatPoster lounge;
};

TEST_F(FactoryWorkPosWorkerTest, TheFirstParticleSystemUnderTheBenchIsItsShowEffectInactiveOnesIncluded) {
    ASSERT_NE(bench->showEffect, nullptr);
    EXPECT_EQ(bench->showEffect->node()->name(), "ShowEffect");
}

TEST_F(FactoryWorkPosWorkerTest, OutOfViewAnOpeningBenchStartsWorkingAtOnceWithoutAWorker) {
    ASSERT_TRUE(model().UnlockFactory(true));
    EXPECT_EQ(worker(), nullptr);
    EXPECT_EQ(bench->workLoopTimeInfo->TimeType, TimeType::Play);
    EXPECT_FALSE(bench->showEffect->isPlaying());
    // The porter comes all the same, from the pool, and walks while the factory exists.
    WorkerComponent* porter = scenery->hamal.Get();
    ASSERT_NE(porter, nullptr);
    EXPECT_EQ(porter->workType, WorkType::Hamal);
    EXPECT_TRUE(porter->workerList[2]->activeSelf());  // sort ID 3 wears model 2
    // The one object taken from the pool is the porter, which confirms that the bench took none.
    EXPECT_EQ(pool->GetList.size(), 1u);
}

TEST_F(FactoryWorkPosWorkerTest, ARestTakenOutOfViewMakesAWorkerPlacedOnTheSeatAndBackAtTheBenchAfterwards) {
    ASSERT_TRUE(model().UnlockFactory(true));
    TaskData::Create(1, WorldTaskType::Rest, &lounge, 0, {});
    // 0.9 is above the 0.7 limit, so the cycle end takes the free seat instead of starting another
    // cycle.
    bench->randomValue = [] { return 0.9f; };
    bench->WorkOneEnd();
    ASSERT_NE(bench->restTaskData, nullptr);
    WorkerComponent* resting = worker();
    ASSERT_NE(resting, nullptr);
    EXPECT_TRUE(resting->node()->IsChildOf(bench->node()));
    EXPECT_EQ(resting->node()->position(), lounge.seat);
    EXPECT_EQ(resting->CurrentAnimationState(), AnimationState::Rest);
    EXPECT_EQ(resting->m_Animator->GetInteger("LoungeID"), 2);
    EXPECT_NEAR(resting->node()->eulerAngles().y, 90.0f, 1e-3f);
    // The agent must not steer rotation during the rest, or it could turn the worker away from the
    // seat's angles; after RestFinish it is on again.
    EXPECT_FALSE(resting->Agent->updateRotation);
    EXPECT_NE(bench->workLoopTimeInfo->TimeType, TimeType::Play);
    EXPECT_EQ(bench->restLoopTimeInfo->TimeType, TimeType::Play);
    EXPECT_FLOAT_EQ(bench->GetRestIntervalTime(), 3.0f);

    // The bar shows the rest's share while the rest timer runs.
    for (int i = 0; i < 90; ++i) {
        engine->Step(kFrame);
        bench->OnUpdate();
    }
    EXPECT_NEAR(bench->restLoopTimeInfo->CurrentTime(), 1.5f, 1e-3f);
    ASSERT_TRUE(resting->progress);
    EXPECT_NEAR(resting->progress->fillAmount, 0.5f, 1e-3f);

    const double goldBefore = PlayerManager::Instance().Gold();
    // Ends the rest halfway through; the full 500 gold is paid and the task completed regardless
    // of the time left.
    bench->RestFinish();
    EXPECT_EQ(bench->restTaskData, nullptr);
    EXPECT_EQ(lounge.completed, 1);
    EXPECT_DOUBLE_EQ(PlayerManager::Instance().Gold() - goldBefore, lounge.gold);
    // The same worker is moved back to the bench rather than exchanged for another one from the
    // pool.
    EXPECT_EQ(worker(), resting);
    EXPECT_EQ(resting->node()->position(), bench->WokerPos->position());
    EXPECT_EQ(resting->CurrentAnimationState(), AnimationState::Work);
    EXPECT_TRUE(resting->Agent->updateRotation);
    EXPECT_LT(Vector3::Distance(resting->node()->forward(), bench->WokerPos->forward()), 1e-4f);
    EXPECT_EQ(bench->workLoopTimeInfo->TimeType, TimeType::Play);
    EXPECT_NE(bench->restLoopTimeInfo->TimeType, TimeType::Play);
}

// The draw after a cycle, uniform in [0, 1]: only draws above 0.7 send the worker to
// rest, a 30 % chance.
struct RestDraw {
    const char* name;
    float draw;
    bool rests;
    friend void PrintTo(const RestDraw& r, std::ostream* os) { *os << r.name; }
};

class FactoryWorkPosRestDrawTest : public FactoryWorkPosWorkerTest, public ::testing::WithParamInterface<RestDraw> {};

TEST_P(FactoryWorkPosRestDrawTest, OnlyADrawAboveSevenTenthsTakesTheFreeSeat) {
    ASSERT_TRUE(model().UnlockFactory(true));
    TaskData::Create(1, WorldTaskType::Rest, &lounge, 0, {});
    // The draw hook is a plain function, so the case's draw reaches it through a static.
    static float drawn;
    drawn = GetParam().draw;
    bench->randomValue = [] { return drawn; };
    bench->WorkOneEnd();
    EXPECT_EQ(bench->restTaskData != nullptr, GetParam().rests);
    // The two timers exclude each other: a taken seat runs the rest timer and stops work, a
    // declined one does the reverse.
    EXPECT_EQ(bench->restLoopTimeInfo->TimeType == TimeType::Play, GetParam().rests);
    EXPECT_EQ(bench->workLoopTimeInfo->TimeType == TimeType::Play, !GetParam().rests);
}

// nextafter yields the floats directly beside 0.7f, which pins the limit down: 0.7f itself keeps
// working and the very next larger value rests. A limit of "at least 0.7f" would fail the
// SevenTenths case.
INSTANTIATE_TEST_SUITE_P(Draws, FactoryWorkPosRestDrawTest,
                         ::testing::Values(RestDraw{"Zero", 0.0f, false}, RestDraw{"ThreeTenths", 0.3f, false},
                                           RestDraw{"SixTenths", 0.6f, false},
                                           RestDraw{"JustBelowSevenTenths", std::nextafter(0.7f, 0.0f), false},
                                           RestDraw{"SevenTenths", 0.7f, false},
                                           RestDraw{"JustAboveSevenTenths", std::nextafter(0.7f, 1.0f), true},
                                           RestDraw{"EightTenths", 0.8f, true}, RestDraw{"One", 1.0f, true}),
                         test_names::ByName{});

TEST_F(FactoryWorkPosWorkerTest, HidingReturnsTheWorkerToThePoolAndKeepsTheBenchWorking) {
    ASSERT_TRUE(model().UnlockFactory(true));
    TaskData::Create(1, WorldTaskType::Rest, &lounge, 0, {});
    bench->randomValue = [] { return 0.9f; };
    bench->WorkOneEnd();
    bench->RestFinish();  // leaves a worker standing at the bench
    ASSERT_NE(worker(), nullptr);
    engine::Node* workerNode = worker()->node();
    // Taken before hiding, as the pool must grow by exactly the one worker given back.
    const std::size_t resting = pool->PoolList.size();

    bench->HideWorldInfo();
    EXPECT_EQ(worker(), nullptr);
    EXPECT_EQ(pool->PoolList.size(), resting + 1);
    EXPECT_FALSE(workerNode->activeSelf());
    // A worker back in the pool carries no role, so its next use starts from None.
    EXPECT_EQ(workerNode->GetComponent<WorkerComponent>()->workType, WorkType::None);
    EXPECT_EQ(bench->workLoopTimeInfo->TimeType, TimeType::Play);
}

TEST_F(FactoryWorkPosWorkerTest, ABenchThatBecomesUnavailableReturnsItsWorker) {
    ASSERT_TRUE(model().UnlockFactory(true));
    TaskData::Create(1, WorldTaskType::Rest, &lounge, 0, {});
    bench->randomValue = [] { return 0.9f; };
    bench->WorkOneEnd();
    bench->RestFinish();
    ASSERT_NE(worker(), nullptr);
    // The value level is still 1, so a bench that starts at 5 is no longer available when InitData
    // evaluates it again.
    bench->showLevel = 5;  // above the value level
    bench->InitData(true);
    EXPECT_EQ(worker(), nullptr);
    EXPECT_NE(bench->workLoopTimeInfo->TimeType, TimeType::Play);
    EXPECT_EQ(pool->GetList.size(), 1u);  // only the porter is out
}

TEST_F(FactoryWorkPosWorkerTest, WithoutAWorkerPoolRestsAndCyclesStillRunOnTheirTimers) {
    // The pool has to go before the unlock, which would otherwise fetch a porter from it. The
    // fixture sets the pointer anew for the next test.
    FactoryWorkPosComponent::WorkerPool.Reset();
    ASSERT_TRUE(model().UnlockFactory(true));
    EXPECT_FALSE(scenery->hamal);
    TaskData::Create(1, WorldTaskType::Rest, &lounge, 0, {});
    bench->randomValue = [] { return 0.9f; };
    // The seat is taken although there is no worker to sit on it: rest and work follow the task
    // and the timers, and the worker is just their display.
    bench->WorkOneEnd();
    EXPECT_EQ(worker(), nullptr);
    EXPECT_EQ(bench->restLoopTimeInfo->TimeType, TimeType::Play);
    bench->RestFinish();
    EXPECT_EQ(bench->workLoopTimeInfo->TimeType, TimeType::Play);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

}  // namespace
}  // namespace game
