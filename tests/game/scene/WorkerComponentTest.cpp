/*
 * Puts a worker through its trips, appearance, progress bar and carried items. SetDestination
 * either places the worker at once and calls back before returning, or sends its agent walking, in
 * which case frames must run before the arrival callback starts. The animation state ties much of
 * this together: it sets the agent's speed, ends the repeated arrival calls and decides whether
 * the bar is visible. Bars and items come from pools, so tests create the pool first and then
 * count what is resting and what is handed out. Many checks are tables of cases run through one
 * parameterised test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/config/ConfigManager.h"
#include "game/config/ItemComponent.h"
#include "game/config/ItemPrefabConfig.h"
#include "game/scene/WorkerTestSupport.h"
#include "game/util/PoolTestSupport.h"
#include "support/TestNames.h"

namespace game {
namespace {

using engine::Vector3;

class WorkerComponentTest : public test::WorkerTest {};

// ---- SetDestination ---------------------------------------------------------------

struct PlaceCase {
    const char* name;
    bool active;
};

class WorkerPlaceTest : public test::WorkerTest, public ::testing::WithParamInterface<PlaceCase> {};

// Runs with the node active and inactive, because placing the worker must not depend on frame
// updates.
TEST_P(WorkerPlaceTest, WithoutMovementThePlaceIsTakenAndTheCallbackRunsBeforeReturning) {
    WorkerComponent* worker = MakeWorker(3, GetParam().active);
    worker->SetAnimationState(AnimationState::Run, 0);
    int calls = 0;
    Vector3 seenAt;
    worker->SetDestination(
        {4, 0, 2}, false, AnimationState::Run,
        [&] {
            ++calls;
            // Recorded inside the callback to show that the worker has already been moved by the
            // time it is told.
            seenAt = worker->node()->position();
        },
        WorkType::Producer);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seenAt, (Vector3{4, 0, 2}));
    EXPECT_EQ(worker->node()->position(), (Vector3{4, 0, 2}));
    EXPECT_EQ(worker->Agent->speed, 0.0f);
    EXPECT_EQ(worker->workType, WorkType::Producer);
    // The animation is the callback's business, and the callback is not kept.
    EXPECT_EQ(worker->CurrentAnimationState(), AnimationState::Run);
    // Enabling the node and running frames would give a stored callback the chance to run again,
    // so the count must still be 1 afterwards.
    worker->node()->SetActive(true);
    Frames(3);
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(ActiveOrNot, WorkerPlaceTest,
                         ::testing::Values(PlaceCase{"Active", true}, PlaceCase{"Inactive", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ResumeCase {
    const char* name;
    WorkType type;
    // Whether enabling the node is enough to start the trip that was set while it was inactive.
    bool walksOn;
};

class WorkerResumeTest : public test::WorkerTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(WorkerResumeTest, ATripSetWhileInactiveIsTakenUpOnEnableOnlyByPorters) {
    WorkerComponent* worker = MakeWorker(3, false);
    int arrivals = 0;
    worker->SetDestination(
        {1, 0, 0}, true, AnimationState::Walk, [&] { ++arrivals; }, GetParam().type);
    // The target is stored even while the node is inactive. That is what a porter sets off for
    // once it is enabled, whereas a producer stays where it is.
    EXPECT_EQ(worker->endPos, (Vector3{1, 0, 0}));
    worker->node()->SetActive(true);
    // Sixty frames are one second. At the walking speed of 2 that is twice the time needed for a
    // distance of 1.
    Frames(60);
    // Compared with zero and not with an exact count, because the callback repeats while the
    // animation state stays unchanged.
    EXPECT_EQ(arrivals > 0, GetParam().walksOn);
    EXPECT_EQ(worker->node()->position() == (Vector3{1, 0, 0}), GetParam().walksOn);
}

INSTANTIATE_TEST_SUITE_P(Roles, WorkerResumeTest,
                         ::testing::Values(ResumeCase{"Porter", WorkType::Hamal, true},
                                           ResumeCase{"Producer", WorkType::Producer, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorkerComponentTest, APorterHiddenMidTripWalksOnWhenShownAgain) {
    WorkerComponent* worker = MakeWorker();
    int arrivals = 0;
    worker->SetDestination(
        {6, 0, 0}, true, AnimationState::Walk, [&] { ++arrivals; }, WorkType::Hamal);
    Frames(60);  // one second at 2 units per second
    EXPECT_NEAR(worker->node()->position().x, 2.0f, 0.05f);
    // Deactivating the node loses the agent's path, so walking on later depends on the worker
    // asking for the route to endPos again.
    worker->node()->SetActive(false);  // the agent forgets its path
    Frames(30);
    worker->node()->SetActive(true);
    // About 4 units remain, which take 2 s at walking speed. 150 frames allow 2.5 s.
    Frames(150);
    EXPECT_EQ(worker->node()->position(), (Vector3{6, 0, 0}));
    EXPECT_GT(arrivals, 0);
}

struct SpeedCase {
    const char* name;
    AnimationState state;
    float speed;
};

class WorkerSpeedTest : public test::WorkerTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(WorkerSpeedTest, TheAgentRunsAtThreeAndWalksAtTwo) {
    WorkerComponent* worker = MakeWorker();
    // The target is 20 units away, so even the runner is still on its way after the measured
    // second and the distance covered equals the speed.
    worker->SetDestination(
        {0, 0, 20}, true, GetParam().state, [] {}, WorkType::Producer);
    EXPECT_EQ(worker->Agent->speed, GetParam().speed);
    EXPECT_EQ(worker->CurrentAnimationState(), GetParam().state);
    Frames(60);  // one second: the path is computed and walked from the first frame on
    EXPECT_NEAR(worker->node()->position().z, GetParam().speed, 0.01f);
}

// Idle is listed to show that a trip in a state other than Run or Walk still gets the walking
// speed of 2.
INSTANTIATE_TEST_SUITE_P(States, WorkerSpeedTest,
                         ::testing::Values(SpeedCase{"Run", AnimationState::Run, 3.0f},
                                           SpeedCase{"Walk", AnimationState::Walk, 2.0f},
                                           SpeedCase{"Idle", AnimationState::Idle, 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The callback is not dropped after the first call. Whoever sets a trip has to change the
// animation state on arrival, or must expect to be called again on the next frame.
TEST_F(WorkerComponentTest, TheArrivalCallbackRepeatsEveryFrameUntilTheOwnerChangesTheState) {
    WorkerComponent* worker = MakeWorker();
    std::vector<float> callsAtX;
    worker->SetDestination(
        {1, 0, 0}, true, AnimationState::Run,
        [&] {
            callsAtX.push_back(worker->node()->position().x);
            // Changing the state from inside the callback is how an owner ends the repetition.
            // Waiting for the third call first proves that it does repeat.
            if (callsAtX.size() == 3) worker->SetAnimationState(AnimationState::Work, 0);
        },
        WorkType::Producer);
    Frames(15);  // 0.25 s at 3 units per second: still on the way
    EXPECT_TRUE(callsAtX.empty());
    // 25 frames at 3 units per second would cover 1.25 units, more than the whole distance, so the
    // worker must have arrived by now.
    Frames(10);
    ASSERT_FALSE(callsAtX.empty());
    // Arrival is a matter of coming within kArriveDistance, so the first call may find the worker
    // slightly short of x = 1.
    EXPECT_LT(1.0f - callsAtX.front(), WorkerComponent::kArriveDistance);
    Frames(20);
    EXPECT_EQ(callsAtX.size(), 3u);  // the third call set Work: no more calls
}

struct PathCase {
    const char* name;
    Vector3 start;
    Vector3 target;
    bool arrives;
    // Where the worker stands after the run. It differs from the target when the path is partial
    // or there is none.
    Vector3 endsAt;
};

class WorkerPathTest : public test::WorkerTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(WorkerPathTest, ArrivalNeedsACompleteOrPartialPath) {
    MakeGround(10);  // x and z from -5 to 5
    WorkerComponent* worker = MakeWorker();
    worker->node()->SetPosition(GetParam().start);
    int arrivals = 0;
    worker->SetDestination(
        GetParam().target, true, AnimationState::Run, [&] { ++arrivals; }, WorkType::Producer);
    // Five seconds at running speed allow 15 units, while the longest path in the table measures
    // 5, so a worker that has not arrived by then is not merely late.
    Frames(300);
    EXPECT_EQ(arrivals > 0, GetParam().arrives);
    EXPECT_NEAR(Vector3::Distance(worker->node()->position(), GetParam().endsAt), 0.0f, 1e-3f);
    // A worker without a path is not switched to another state: it stays in Run at its starting
    // point.
    if (!GetParam().arrives) {
        EXPECT_EQ(worker->CurrentAnimationState(), AnimationState::Run);
    }
}

// The ground ends at x = 5, so a target at x = 9 yields a partial path, and reaching its end
// counts as arriving. A start at (20, 0, 20) lies off the ground, which leaves no path at all, and
// the worker does not move.
INSTANTIATE_TEST_SUITE_P(
    Paths, WorkerPathTest,
    ::testing::Values(PathCase{"OnTheGround", {0, 0, 0}, {3, 0, 4}, true, {3, 0, 4}},
                      PathCase{"PastTheEdgeEndsAtTheEdge", {0, 0, 0}, {9, 0, 0}, true, {5, 0, 0}},
                      PathCase{"FromOffTheGroundNeverArrives", {20, 0, 20}, {0, 0, 0}, false, {20, 0, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- appearance, backpack, animation ------------------------------------------------

struct AppearanceCase {
    int index;
    // Index of the one model expected to be visible.
    std::size_t shown;
};

class WorkerAppearanceTest : public test::WorkerTest, public ::testing::WithParamInterface<AppearanceCase> {};

TEST_P(WorkerAppearanceTest, ExactlyOneModelShowsAndAnIndexOutOfTheListShowsModelZero) {
    WorkerComponent* worker = MakeWorker(10);
    worker->SetWorkerID(GetParam().index);
    for (std::size_t i = 0; i < worker->workerList.size(); ++i)
        EXPECT_EQ(worker->workerList[i]->activeSelf(), i == GetParam().shown) << "model " << i;
}

// With ten models, 0 to 9 are valid. The values 10, 25 and -1 lie just past, far past and below
// the list, and each falls back to model 0.
INSTANTIATE_TEST_SUITE_P(Indices, WorkerAppearanceTest,
                         ::testing::Values(AppearanceCase{0, 0}, AppearanceCase{4, 4}, AppearanceCase{9, 9},
                                           AppearanceCase{10, 0}, AppearanceCase{25, 0}, AppearanceCase{-1, 0}),
                         [](const auto& info) { return "Index" + test_names::Number(info.param.index); });

TEST_F(WorkerComponentTest, TheBackpackShowsExactlyForPorters) {
    WorkerComponent* worker = MakeWorker();
    // The porter type comes up a second time after a producer, so the backpack has to be shown
    // again after it was hidden and not just start out visible.
    const std::vector<std::pair<WorkType, bool>> cases = {
        {WorkType::Hamal, true}, {WorkType::Producer, false}, {WorkType::Hamal, true}, {WorkType::Walker, false}};
    for (const auto& [type, shown] : cases) {
        // The type is applied by SetDestination even when the worker is placed without moving.
        worker->SetDestination(
            {0, 0, 0}, false, AnimationState::Walk, [] {}, type);
        EXPECT_EQ(worker->beibao->activeSelf(), shown) << static_cast<int>(type);
    }
}

struct PoseCase {
    AnimationState state;
    int lounge;
    const char* stateName;
};

class WorkerPoseTest : public test::WorkerTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(WorkerPoseTest, TheShippedControllerPlaysEachStateAndLoungePose) {
    WorkerComponent* worker = MakeWorker();
    worker->SetAnimationState(GetParam().state, GetParam().lounge);
    EXPECT_EQ(worker->m_Animator->GetInteger("LoungeID"), GetParam().lounge);
    EXPECT_EQ(worker->CurrentAnimationState(), GetParam().state);
    // The parameters can be read back at once, but the animator changes its playing state during
    // updates, so frames are run before its name is checked.
    Frames(2);
    EXPECT_EQ(worker->m_Animator->currentStateName(), GetParam().stateName);
}

// The lounge number matters for Rest: 1 and 2 lead to poses of their own, while 0 plays the plain
// Rest state.
INSTANTIATE_TEST_SUITE_P(
    States, WorkerPoseTest,
    ::testing::Values(PoseCase{AnimationState::Idle, 0, "Idle"}, PoseCase{AnimationState::Run, 0, "Run"},
                      PoseCase{AnimationState::Work, 0, "Work"}, PoseCase{AnimationState::Walk, 0, "Walk"},
                      PoseCase{AnimationState::Rest, 1, "Rest_Lounge1"},
                      PoseCase{AnimationState::Rest, 2, "Rest_Lounge2"}, PoseCase{AnimationState::Rest, 0, "Rest"}),
    [](const auto& info) { return test_names::Identifier(info.param.stateName); });

// ---- progress bar ---------------------------------------------------------------------

TEST_F(WorkerComponentTest, TheBarComesFromItsPoolOnceAndHidesOnEveryHandOutAndReturn) {
    // The bar pool has to exist before the worker is taken, because that is when the worker
    // fetches its bar.
    BasePoolComponent* bars = MakeProgressPool(2);
    engine::Node* workerTemplate = MakeWorker()->node();
    BasePoolComponent* workers = BasePoolComponent::Init(workerTemplate, nullptr, nullptr, 1);
    auto* worker = TakeWorker(workers);
    ASSERT_NE(worker, nullptr);
    engine::Node* bar = worker->nd_Progress.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_EQ(worker->progress.Get(), bar->GetChild(0)->GetComponent<engine::Image>());
    EXPECT_EQ(bars->GetList.size(), 1u);

    // Gives the return something to undo: a work type, a pending callback and a visible bar.
    worker->workType = WorkType::Producer;
    worker->arriveCallBackFun = [] {};
    bar->SetActive(true);
    workers->RecycleNode(worker->node());
    EXPECT_EQ(worker->workType, WorkType::None);
    EXPECT_FALSE(worker->arriveCallBackFun);
    EXPECT_FALSE(bar->activeSelf());

    // Shown again while the worker rests in its pool, so the next hand-out has to hide the bar
    // itself and cannot rely on the earlier return having done so.
    bar->SetActive(true);
    EXPECT_EQ(TakeWorker(workers), worker);
    EXPECT_EQ(worker->nd_Progress.Get(), bar);  // the same bar, not a second one
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_EQ(bars->GetList.size(), 1u);
    // Of the two bars one is still out and one at rest, although the worker has been handed out
    // twice.
    EXPECT_EQ(bars->PoolList.size(), 1u);
}

TEST_F(WorkerComponentTest, WithoutABarPoolAWorkerSimplyHasNoBar) {
    BasePoolComponent* workers = BasePoolComponent::Init(MakeWorker()->node(), nullptr, nullptr, 1);
    auto* worker = TakeWorker(workers);
    ASSERT_NE(worker, nullptr);
    EXPECT_FALSE(worker->nd_Progress);
    // With nd_Progress null, both setting the progress and entering Work, a state that would show
    // the bar, have to cope without one.
    worker->ShowProgress(1, 2);
    worker->SetAnimationState(AnimationState::Work, 0);
    Frames(2);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

struct FillCase {
    float left;
    float all;
    float fill;
};

class WorkerFillTest : public test::WorkerTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(WorkerFillTest, TheFillIsTheElapsedShareOfTheInterval) {
    // The progress image exists on workers that got a bar, so the bar pool is made before the
    // worker is taken.
    MakeProgressPool(1);
    BasePoolComponent* workers = BasePoolComponent::Init(MakeWorker()->node(), nullptr, nullptr, 1);
    auto* worker = TakeWorker(workers);
    worker->ShowProgress(GetParam().left, GetParam().all);
    EXPECT_FLOAT_EQ(worker->progress->fillAmount, GetParam().fill);
}

// The fill is (all - left) / all, so 3 left of 4 gives 0.25. An interval of zero counts as full
// instead of dividing by zero, and -1 left of 4, which works out at 1.25, is held at 1.
INSTANTIATE_TEST_SUITE_P(Shares, WorkerFillTest,
                         ::testing::Values(FillCase{4, 4, 0}, FillCase{3, 4, 0.25f}, FillCase{1, 4, 0.75f},
                                           FillCase{0, 4, 1}, FillCase{0, 0, 1}, FillCase{-1, 4, 1}),
                         [](const auto& info) {
                             return "Left" + test_names::Number(info.param.left) + "Of" +
                                    test_names::Number(info.param.all);
                         });

struct BarCase {
    AnimationState state;
    bool shown;
};

class WorkerBarTest : public test::WorkerTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(WorkerBarTest, TheBarShowsWhileWorkingOrRestingAtTheProgressNodeFacingAwayFromTheCamera) {
    // The bar turns by the main camera's direction, so there has to be one before the frame runs.
    engine::Camera* camera = MakeMainCamera();
    MakeProgressPool(1);
    BasePoolComponent* workers = BasePoolComponent::Init(MakeWorker()->node(), nullptr, nullptr, 1);
    auto* worker = TakeWorker(workers);
    worker->node()->SetPosition({3, 0, 1});
    worker->SetAnimationState(GetParam().state, 1);
    Frames(1);
    engine::Node* bar = worker->nd_Progress.Get();
    EXPECT_EQ(bar->activeSelf(), GetParam().shown);
    // Where a hidden bar stands is of no interest, so the remaining checks are for the states that
    // show it.
    if (!GetParam().shown) return;
    // The bar stands at the worker's x and z, 2.4 units above its position.
    EXPECT_LT(Vector3::Distance(bar->position(), Vector3{3, 2.4f, 1}), 1e-4f);
    // The bar looks back along the camera's view, towards the viewer.
    EXPECT_LT(Vector3::Dot(bar->forward(), camera->node()->forward()), -0.999f);
    worker->node()->SetPosition({-2, 0, 0});
    // The bar catches up with a moved worker on the next frame; it is placed in world space again
    // and not just once when shown.
    Frames(1);
    EXPECT_LT(Vector3::Distance(bar->position(), Vector3{-2, 2.4f, 0}), 1e-4f);
}

// Work and Rest are the states with something to time; the bar stays hidden for the other three.
INSTANTIATE_TEST_SUITE_P(States, WorkerBarTest,
                         ::testing::Values(BarCase{AnimationState::Idle, false}, BarCase{AnimationState::Run, false},
                                           BarCase{AnimationState::Work, true}, BarCase{AnimationState::Walk, false},
                                           BarCase{AnimationState::Rest, true}),
                         [](const auto& info) { return EnumName(info.param.state); });

TEST_F(WorkerComponentTest, AHiddenWorkerHidesItsBar) {
    MakeMainCamera();
    MakeProgressPool(1);
    BasePoolComponent* workers = BasePoolComponent::Init(MakeWorker()->node(), nullptr, nullptr, 1);
    auto* worker = TakeWorker(workers);
    worker->SetAnimationState(AnimationState::Work, 0);
    Frames(1);
    ASSERT_TRUE(worker->nd_Progress->activeSelf());
    worker->node()->SetActive(false);
    // Checked without running another frame: deactivating the worker has to hide the bar itself.
    EXPECT_FALSE(worker->nd_Progress->activeSelf());
}

// ---- carried items ---------------------------------------------------------------------

class WorkerItemTest : public test::WorkerTest {
protected:
    WorkerItemTest() {
        // Skipped when BasePool is already known, so the pool types are not registered a second
        // time.
        if (!engine->components().Find("BasePool")) RegisterPoolComponents(engine->components());
        // The two records share ID 1 and differ in FactoryID. The pool key joins both, giving 1_1
        // for the wood and 1_2 for the plank.
        prefabs.Write("Config/ItemPrefabConfig.json", R"({"type": "ItemPrefabConfig", "records": [
            {"ID": 1, "FactoryID": 1, "Prefab": "Items/Item_Wood"},
            {"ID": 1, "FactoryID": 2, "Prefab": "Items/Item_Plank"}]})");
        // The prefabs have a scale of 2, so the local scale of one seen on a carried item must
        // have been set when it was picked up.
        for (const char* name : {"Wood", "Plank"})
            prefabs.Write(std::string("Items/Item_") + name + ".json",
                          R"({ "scale": [2, 2, 2], "components": [ { "type": "ItemComponent" } ] })");
        // The order matters: the files are written first, then loaded, and the pools are made from
        // the loaded records with two items for each key.
        ConfigManager::Instance().LoadConfig();
        items = ConfigManager::GetConfig<ItemPrefabConfig>();
        items->InitPool(2);
        // Drops what loading and pool creation logged, so a test sees messages from its own steps.
        log->Clear();
    }
    // Counts the items of a key lying in their pool. With HandedOut it should add up to the two
    // that InitPool made.
    std::size_t Resting(const std::string& key) const { return items->poolDict.at(key)->PoolList.size(); }
    std::size_t HandedOut(const std::string& key) const { return items->poolDict.at(key)->GetList.size(); }

    test::TempPrefabs prefabs;
    const ItemPrefabConfig* items = nullptr;
};

TEST_F(WorkerItemTest, GetItemHangsTheItemOnTheBagAndReplacesTheOneCarried) {
    ASSERT_NE(items, nullptr);
    WorkerComponent* worker = MakeWorker();
    worker->GetItem("1_1");
    ItemComponent* wood = worker->itemComponent.Get();
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(wood->ConfigInfo()->GetPoolKey(), "1_1");
    // The item hangs on the bag with position and rotation zero and scale one, so whatever
    // transform it had before must not carry over.
    EXPECT_EQ(wood->node()->parent(), worker->BagParent);
    EXPECT_EQ(wood->node()->localPosition(), Vector3::zero());
    EXPECT_EQ(wood->node()->localScale(), Vector3::one());
    EXPECT_EQ(wood->node()->localEulerAngles(), Vector3::zero());
    EXPECT_EQ(Resting("1_1"), 1u);

    worker->GetItem("1_2");
    ItemComponent* plank = worker->itemComponent.Get();
    ASSERT_NE(plank, nullptr);
    EXPECT_EQ(plank->ConfigInfo()->GetPoolKey(), "1_2");
    // Picking up the plank sent the wood back to its own pool: both pieces rest there, none is
    // out, and its node is hidden.
    EXPECT_EQ(Resting("1_1"), 2u);
    EXPECT_EQ(HandedOut("1_1"), 0u);
    EXPECT_FALSE(wood->node()->activeSelf());
    EXPECT_EQ(Resting("1_2"), 1u);

    worker->TakeOutItem();
    EXPECT_FALSE(worker->itemComponent);
    EXPECT_EQ(Resting("1_2"), 2u);
    EXPECT_EQ(HandedOut("1_2"), 0u);
    worker->TakeOutItem();  // nothing carried: nothing changes
    EXPECT_EQ(Resting("1_2"), 2u);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, ""));
}

TEST_F(WorkerItemTest, AnUnknownItemKeyIsNamedAndNothingIsCarried) {
    WorkerComponent* worker = MakeWorker();
    // The worker carries wood first, so the failing request that follows has an item to give back.
    // It ends up empty-handed and does not keep the old one.
    worker->GetItem("1_1");
    worker->GetItem("9_9");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "not find key:9_9 Pool"));
    EXPECT_FALSE(worker->itemComponent);
    EXPECT_EQ(Resting("1_1"), 2u);  // the old item went home all the same
}

}  // namespace
}  // namespace game
