/*
 * These tests check a lounge's scenery against its model: seats, decorations, lock marker, gold
 * tip and taps, and the rest jobs it posts for factory benches. The usual path is to build the
 * scenery, bind it to the model, set the levels and refresh, then read node states or the world's
 * job board. A bench or the test takes a job from the board, asks it for data by type and key, and
 * completes it, after which the seat is offered again. Purse, worlds, buffs and board are shared
 * state, so the order of steps inside a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Engine.h"
#include "game/camera_input/CameraMoveComponent.h"
#include "game/economy/BuffManager.h"
#include "game/economy/ExtraClass.h"
#include "game/economy/TaskData.h"
#include "game/economy/WorldTest.h"
#include "game/scene/FactoryComponent.h"
#include "game/scene/FactoryWorkPosComponent.h"
#include "game/scene/ISceneWindowInterface.h"
#include "game/scene/LoadComponent.h"
#include "game/scene/LoungeComponent.h"
#include "game/scene/RestSeatBind.h"
#include "game/scene/TouchItemComponent.h"

namespace game {
namespace {

using LoungeType = LoungeInfo::LoungeType;

// Writes each request as a window name followed by the id or key it was given, so one list shows
// both which window was asked for and for what.
class RecordingWindows : public ISceneWindowInterface {
public:
    void ShowFactoryInfo(int sortID) override { opened.push_back("UIResearch " + std::to_string(sortID)); }
    void ShowUnlockFactory(int sortID) override { opened.push_back("UIUnlock " + std::to_string(sortID)); }
    void ShowUnlockWorld(int worldID) override { opened.push_back("UIUnlockWorld " + std::to_string(worldID)); }
    void ShowResetWorld(int worldID) override { opened.push_back("UIReset " + std::to_string(worldID)); }
    void ShowLoungeInfo(LoungeInfo* lounge) override {
        opened.push_back("Win_BlockUnlockedWindow " + lounge->KeyPrefix());
    }
    std::vector<std::string> opened;
};

// A lounge's scenery built as its template is: seats with their park points, a list of
// decorations, the gold tip, the tappable building and the lock marker; the root wakes
// only once every field is set.
class LoungeComponentTest : public test::WorldTest {
protected:
    LoungeComponentTest() { StartWorlds(); }
    // The window interface is held statically while a test's recorder is a local object, so the
    // pointer is cleared here before the next test can use it.
    ~LoungeComponentTest() override { LoadComponent::SetWindowInterface(nullptr); }

    LoungeComponent* MakeLounge(LoungeType type, int seats, int decorations) {
        engine::Node* root = engine::Node::Create("Lounge");
        root->SetActive(false);
        root->SetLocalPosition({10, 0, 20});
        // Seats, decorations, building and gold tip all hang under this node and vanish with it.
        // The lock marker is its sibling, so it can show while this node is hidden.
        engine::Node* unlock = engine::Node::Create("Unlock", root);
        engine::Node* building = engine::Node::Create("Building", unlock);
        building->AddComponent<TouchItemComponent>()->touchType = TouchType::ShowLoungeInfo;
        engine::Node* seatList = engine::Node::Create("Seats", unlock);
        for (int i = 0; i < seats; ++i) {
            engine::Node* seat = engine::Node::Create("Seat_" + std::to_string(i + 1), seatList);
            // Seats stand 2 apart along x, so each one has a position of its own.
            seat->SetLocalPosition({static_cast<float>(i) * 2.0f, 0, 0});
            engine::Node* park = engine::Node::Create("SeatPark", seat);
            park->SetLocalPosition({0, 0, 1});
            // The quarter turn gives the park point a direction that differs from the default, so
            // a lost rotation would show up in the test.
            park->SetLocalEulerAngles({0, 90, 0});
            seat->AddComponent<RestSeatBind>()->SeatPark = park;
        }
        engine::Node* decorate = engine::Node::Create("DecorateList", unlock);
        for (int j = 0; j < decorations; ++j) engine::Node::Create("Decorate_" + std::to_string(j + 1), decorate);
        engine::Node* goldTip = engine::Node::Create("GoldTip", unlock);
        goldTip->SetActive(false);
        engine::Node* lock = engine::Node::Create("Lock", root);
        lock->SetActive(false);
        auto* lounge = root->AddComponent<LoungeComponent>();
        lounge->Type = type;
        lounge->Unlock = unlock;
        lounge->Lock = lock;
        lounge->DecorateList = decorate;
        lounge->GoldTip = goldTip;
        root->SetActive(true);
        return lounge;
    }
    /// Binds the scenery to the model as the model's own binding does.
    static void Bind(LoungeComponent* scenery, LoungeInfo& model) {
        // The model needs this pointer to refresh the scenery when it is unlocked or upgraded, and
        // the scenery gets the model in return, so both directions are set before any level
        // changes.
        model.component = scenery;
        scenery->LoadData(&model);
    }
    /// Lounge 1 of world 1, bound to new scenery, unlocked at `seatLevel`.
    LoungeComponent* UnlockedLounge(int seatLevel, int decorations = 0, LoungeType type = LoungeType::Lounge1) {
        LoungeComponent* scenery = MakeLounge(type, 6, decorations);
        LoungeInfo& model = lounge(1, type);
        Bind(scenery, model);
        // Set before the unlock or InitData below, so that the first refresh already sees the
        // wanted number of seats.
        model.PosLevelInfo->SetLevel(seatLevel);
        // A test may build several sceneries for one lounge. The model stays unlocked between
        // them, so later sceneries are only initialised, not unlocked a second time.
        if (model.IsUnlock()) {
            scenery->InitData();
        } else {
            EXPECT_TRUE(model.UnlockFactory(true));  // refreshes the scenery
        }
        return scenery;
    }
    // Returns a reference to the live list, so repeated calls follow jobs as they are posted and
    // taken.
    static TaskData::TaskList& Board(int worldID = 1) {
        return TaskData::GetTaskDataList(worldID, WorldTaskType::Rest);
    }
    // Reads each seat's own active flag, in seat order, regardless of whether its parents are
    // shown.
    static std::vector<bool> SeatsShown(const LoungeComponent& scenery) {
        std::vector<bool> shown;
        for (const RestSeatBind* seat : scenery.restSeatBinds) shown.push_back(seat->node()->activeSelf());
        return shown;
    }
    /// A factory of world 1 with one bench, unlocked.
    FactoryWorkPosComponent* WorkingBench() {
        engine::Node* root = engine::Node::Create("Factory");
        engine::Node* bench = engine::Node::Create("WorkPos_1", root);
        bench->AddComponent<FactoryWorkPosComponent>();
        auto* scenery = root->AddComponent<FactoryComponent>();
        scenery->FactoryID = 1;
        FactoryInfo& model = factory(1, 1);
        model.component = scenery;
        // The bench node already exists when the data is loaded, because the bench is afterwards
        // read from the list the factory keeps.
        scenery->LoadData(&model);
        EXPECT_TRUE(model.UnlockFactory(false));
        return scenery->WorkbenchList.at(0);
    }
    /// A world root whose camera controller is in `watchType`.
    void InstallCamera(WatchType watchType) {
        engine::Node* rootNode = engine::Node::Create("WorldRoot");
        auto* root = rootNode->AddComponent<LoadComponent>();
        root->cameraMoveComponent = engine::Node::Create("WorldCamera")->AddComponent<CameraMoveComponent>();
        root->cameraMoveComponent->watchType = watchType;
        // Registers the root with the worlds, which is how the lounge and the tests reach the
        // camera state. Call it before the step that depends on that state.
        worlds().component = root;
    }
};

TEST_F(LoungeComponentTest, AtSeatLevelZeroNothingIsPostedAndABenchThatAsksForRestKeepsWorking) {
    LoungeComponent* scenery = UnlockedLounge(0);
    EXPECT_TRUE(Board().empty());
    EXPECT_EQ(SeatsShown(*scenery), std::vector<bool>(6, false));

    FactoryWorkPosComponent* bench = WorkingBench();
    // A draw of 1 is above the rest threshold, so the bench asks for a rest on this cycle. With an
    // empty board it gets no job and stays in its play state.
    bench->randomValue = [] { return 1.0f; };
    const double before = purse().Gold();
    bench->WorkOneEnd();
    EXPECT_EQ(bench->restTaskData, nullptr);
    EXPECT_EQ(bench->workLoopTimeInfo->TimeType, TimeType::Play);
    // The cycle's ordinary pay still arrives, so a failed request for rest costs the bench
    // nothing.
    EXPECT_DOUBLE_EQ(purse().Gold() - before, factory(1, 1).GetWorkOneValue(1));
}

TEST_F(LoungeComponentTest, EachSeatIsPostedOnceWhenItFirstShowsAndKeepsItsJobWhenHiddenAgain) {
    struct Step {
        int seatLevel;
        std::size_t posted;  // jobs on the board afterwards
        std::vector<bool> shown;
    };
    // The rows run on one scenery and build on each other. Going 3 to 1 to 6 posts only three more
    // jobs, because seats 2 and 3 already have theirs.
    const Step steps[] = {
        {1, 1, {true, false, false, false, false, false}}, {2, 2, {true, true, false, false, false, false}},
        {3, 3, {true, true, true, false, false, false}},    // 2 -> 3: exactly one new job
        {3, 3, {true, true, true, false, false, false}},    // shown again: nothing new
        {1, 3, {true, false, false, false, false, false}},  // hidden seats keep their jobs
        {6, 6, {true, true, true, true, true, true}},
    };
    LoungeComponent* scenery = UnlockedLounge(0);
    LoungeInfo& model = lounge(1, LoungeType::Lounge1);
    for (const Step& step : steps) {
        model.PosLevelInfo->SetLevel(step.seatLevel);
        scenery->ShowLevelInfo();
        EXPECT_EQ(Board().size(), step.posted) << "seat level " << step.seatLevel;
        EXPECT_EQ(SeatsShown(*scenery), step.shown) << "seat level " << step.seatLevel;
    }
    // One job per seat, in seat order, each posted by the lounge with sort index 0.
    ASSERT_EQ(Board().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        const TaskData* job = Board()[i];
        EXPECT_EQ(job->SendTarget, scenery);
        EXPECT_EQ(job->WorldID, 1);
        EXPECT_EQ(job->SortIndex, 0);
        EXPECT_EQ(job->Type, WorldTaskType::Rest);
        // The job carries its seat as an untyped value, so the cast must name exactly
        // RestSeatBind*; another pointer type would throw.
        EXPECT_EQ(std::any_cast<RestSeatBind*>(job->UserData), scenery->restSeatBinds[i]);
        // This flag marks a seat whose job has been posted.
        EXPECT_TRUE(scenery->restSeatBinds[i]->isSend);
    }
}

TEST_F(LoungeComponentTest, BuyingTheThirdSeatPostsExactlyOneNewJob) {
    LoungeComponent* scenery = UnlockedLounge(2);
    LoungeInfo& model = lounge(1, LoungeType::Lounge1);
    ASSERT_EQ(Board().size(), 2u);
    // The argument is the current level, so this adds the price of going from 2 to 3 seats.
    purse().AddGold(model.GetPosLevelCost(2));
    // No refresh is called here: the upgrade itself must reach the scenery through the pointer set
    // in Bind.
    ASSERT_TRUE(model.LevelUpValue(LoungeInfo::LoungeLevelType::PosCount, false));
    ASSERT_EQ(Board().size(), 3u);
    EXPECT_EQ(std::any_cast<RestSeatBind*>(Board().back()->UserData), scenery->restSeatBinds[2]);
}

TEST_F(LoungeComponentTest, FourDecorationsWithGoldMaximumTenAppearAtGoldLevelsOneThreeFiveAndSeven) {
    LoungeComponent* scenery = UnlockedLounge(0, 4);
    LoungeInfo& model = lounge(1, LoungeType::Lounge1);
    // The maximum is fixed here because the spacing of the decorations depends on it. With 10
    // levels and 4 decorations, the one at index j appears at level 1 + 2j: 1, 3, 5 and 7.
    model.GoldLevelInfo->MaxLevel = 10;
    const std::vector<std::vector<bool>> expected = {
        {false, false, false, false},  // 0
        {true, false, false, false},   // 1
        {true, false, false, false},   // 2
        {true, true, false, false},    // 3
        {true, true, false, false},    // 4
        {true, true, true, false},     // 5
        {true, true, true, false},     // 6
        {true, true, true, true},      // 7
        {true, true, true, true},      // 10
    };
    // Runs parallel to the expected rows, so a row added to one list needs its partner in the
    // other.
    const int levels[] = {0, 1, 2, 3, 4, 5, 6, 7, 10};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        model.GoldLevelInfo->SetLevel(levels[k]);
        scenery->ShowLevelInfo();
        std::vector<bool> shown;
        for (std::size_t j = 0; j < scenery->DecorateList->childCount(); ++j)
            shown.push_back(scenery->DecorateList->GetChild(j)->activeSelf());
        EXPECT_EQ(shown, expected[k]) << "gold level " << levels[k];
    }
}

TEST_F(LoungeComponentTest, UnlockAndLockFollowTheLoungeAndItsWorld) {
    struct Case {
        int worldID;
        bool unlockLounge;
        bool unlockShown;
        bool lockShown;
    };
    // The order matters: both world 1 rows share one model, and unlocking it cannot be taken back
    // by the next row, so the locked case comes first.
    const Case cases[] = {
        {1, false, false, true},   // locked lounge of an unlocked world: the lock marker
        {1, true, true, false},    // unlocked lounge
        {2, false, false, false},  // locked lounge of a locked world: neither
    };
    for (const Case& c : cases) {
        ASSERT_EQ(world(c.worldID).IsUnlock(), c.worldID == 1);
        LoungeComponent* scenery = MakeLounge(LoungeType::Lounge2, 6, 0);
        LoungeInfo& model = lounge(c.worldID, LoungeType::Lounge2);
        Bind(scenery, model);
        if (c.unlockLounge) {
            ASSERT_TRUE(model.UnlockFactory(true));
        } else {
            scenery->InitData();
        }
        scenery->OnUpdate();
        EXPECT_EQ(scenery->Unlock->activeSelf(), c.unlockShown) << "world " << c.worldID;
        EXPECT_EQ(scenery->Lock->activeSelf(), c.lockShown) << "world " << c.worldID;
        // Removes this row's scenery before the next one is built and bound.
        engine::Node::Destroy(scenery->node());
    }
}

TEST_F(LoungeComponentTest, TheSeatAnswersWhereAndWhichWayTheWorkerRests) {
    // Taking a job removes it from the board but does not complete it, so the test can go on
    // asking it for data.
    LoungeComponent* scenery = UnlockedLounge(2);
    TaskData* job = TaskData::ReceiveTask(1, WorldTaskType::Rest, nullptr);
    ASSERT_NE(job, nullptr);
    const engine::Node* park = std::any_cast<RestSeatBind*>(job->UserData)->SeatPark;
    const engine::Vector3 pos = job->GetTaskUseData<engine::Vector3>("Pos");
    // The answer is the world position of the park point, not of the seat. For the first seat that
    // is (10, 0, 21).
    EXPECT_NEAR((pos - park->position()).Magnitude(), 0.0f, 1e-5f);
    EXPECT_NEAR(pos.y, 0.0f, 1e-5f);
    EXPECT_NEAR(pos.z, 21.0f, 1e-5f);  // lounge at z 20, park 1 ahead of its seat
    const engine::Vector3 angle = job->GetTaskUseData<engine::Vector3>("Angle");
    EXPECT_NEAR(angle.y, 90.0f, 1e-3f);
    // An unknown key gives a zero vector instead of a failure.
    const engine::Vector3 other = job->GetTaskUseData<engine::Vector3>("Seat");
    EXPECT_EQ(other, engine::Vector3{});
    // For a rotation the type alone selects the answer, so the key can be empty. Neither lounge
    // nor seat is turned, which leaves the park point's own 90 degrees.
    const engine::Quaternion rotation = job->GetTaskUseData<engine::Quaternion>("");
    EXPECT_NEAR(rotation.EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(scenery->restSeatBinds.size(), 6u);
}

TEST_F(LoungeComponentTest, TheRestLastsTheTimeLevelsRestAndPaysTheGoldLevelsGold) {
    UnlockedLounge(1);
    LoungeInfo& model = lounge(1, LoungeType::Lounge1);
    TaskData* job = TaskData::ReceiveTask(1, WorldTaskType::Rest, nullptr);
    ASSERT_NE(job, nullptr);
    // The requested type chooses the value: float gives the rest time and double the gold. The
    // levels change after the job was taken, so the job must read the model at the moment it is
    // asked, not when it was posted.
    for (int level : {0, 4, 20}) {
        model.TimeLevelInfo->SetLevel(level);
        model.GoldLevelInfo->SetLevel(level);
        EXPECT_FLOAT_EQ(job->GetTaskUseData<float>("ignored"), model.GetTimeValue(level)) << level;
        EXPECT_DOUBLE_EQ(job->GetTaskUseData<double>("ignored"), model.GetGold(level)) << level;
    }
    model.TimeLevelInfo->SetLevel(0);
    EXPECT_FLOAT_EQ(job->GetTaskUseData<float>(""), 10.0f);
    model.GoldLevelInfo->SetLevel(0);
    EXPECT_DOUBLE_EQ(job->GetTaskUseData<double>(""), 20.0);  // 200 / 10 in a fresh world
}

TEST_F(LoungeComponentTest, WhileTheBoostBuffRunsWithRatioOneARestPaysTwice) {
    BuffManager::Instance().Init(&ExtraClass::Instance(), {BuffType::Boost});
    UnlockedLounge(1);
    LoungeInfo& model = lounge(1, LoungeType::Lounge1);
    TaskData* job = TaskData::ReceiveTask(1, WorldTaskType::Rest, nullptr);
    ASSERT_NE(job, nullptr);
    const double plain = model.GetGold(0);
    // Taken before the buff starts, this is the base against which the doubled and the expired
    // values are compared.
    EXPECT_DOUBLE_EQ(job->GetTaskUseData<double>(""), plain);
    ASSERT_TRUE(BuffManager::Instance().AddBuffTime(BuffType::Boost, 60));
    ASSERT_EQ(BuffManager::Instance().GetBuffRatio(BuffType::Boost), 1.0f);
    // The ratio is added to the plain pay: with ratio 1 the factor is 1 + 1, so 20 gold becomes
    // 40.
    EXPECT_DOUBLE_EQ(job->GetTaskUseData<double>(""), 2 * plain);
    clock->AdvanceSeconds(61.0);  // the buff has run out
    EXPECT_DOUBLE_EQ(job->GetTaskUseData<double>(""), plain);
}

TEST_F(LoungeComponentTest, TheRestPoseIsTwoOnlyForTheThirdLounge) {
    // All three lounges post to the same world's board. Each has one seat and its job is taken at
    // once, so the next pass finds only the job of the lounge it has just built.
    const std::pair<LoungeType, int> cases[] = {
        {LoungeType::Lounge1, 1}, {LoungeType::Lounge2, 1}, {LoungeType::Lounge3, 2}};
    for (const auto& [type, pose] : cases) {
        LoungeComponent* scenery = UnlockedLounge(1, 0, type);
        TaskData* job = TaskData::ReceiveTask(1, WorldTaskType::Rest, nullptr);
        ASSERT_NE(job, nullptr);
        EXPECT_EQ(job->SendTarget, scenery);
        EXPECT_EQ(job->GetTaskUseData<int>(""), pose) << EnumName(type);
    }
}

TEST_F(LoungeComponentTest, AnUnsupportedTypeIsLoggedByItsFullNameAndAnswersTheDefault) {
    UnlockedLounge(1);
    TaskData* job = TaskData::ReceiveTask(1, WorldTaskType::Rest, nullptr);
    ASSERT_NE(job, nullptr);
    // Cleared so that the messages found below can come only from these requests.
    log->Clear();
    EXPECT_FALSE(job->GetTaskUseData<bool>("Pos"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "bool is not find"));
    EXPECT_EQ(job->GetTaskUseData<long long>(""), 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "long long is not find"));
    EXPECT_EQ(job->GetTaskUseData<engine::Color>(""), engine::Color{});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "engine::Color is not find"));
}

TEST_F(LoungeComponentTest, ACompletedRestPostsExactlyOneJobForTheSameSeatAndReleasesTheFinishedOne) {
    LoungeComponent* scenery = UnlockedLounge(2);
    TaskData* job = TaskData::ReceiveTask(1, WorldTaskType::Rest, nullptr);
    ASSERT_NE(job, nullptr);
    // Read before completion, because the finished job's data is emptied when it goes back to the
    // pool.
    RestSeatBind* seat = std::any_cast<RestSeatBind*>(job->UserData);
    ASSERT_EQ(Board().size(), 1u);
    // Counts the taken job as well as the one on the board, so an equal count later shows that
    // nothing leaked from the pool.
    const std::size_t active = TaskData::ActiveCount();

    // Completion makes the lounge post a fresh job for the seat at the end of the board, behind
    // the one still waiting, and then the old one is released.
    job->Completed();
    ASSERT_EQ(Board().size(), 2u);
    const TaskData* reposted = Board().back();
    EXPECT_NE(reposted, job);
    EXPECT_EQ(std::any_cast<RestSeatBind*>(reposted->UserData), seat);
    EXPECT_EQ(reposted->SendTarget, scenery);
    EXPECT_EQ(reposted->SortIndex, 0);
    EXPECT_FALSE(reposted->IsCompleted);
    EXPECT_EQ(TaskData::ActiveCount(), active);  // one made, the finished one back in the pool
    EXPECT_EQ(job->SendTarget, nullptr);
    EXPECT_FALSE(job->UserData.has_value());
}

TEST_F(LoungeComponentTest, ABenchRestsOnASeatEarnsTheLoungesGoldAndTheSeatIsOfferedAgain) {
    LoungeComponent* scenery = UnlockedLounge(1);
    LoungeInfo& model = lounge(1, LoungeType::Lounge1);
    FactoryWorkPosComponent* bench = WorkingBench();
    bench->randomValue = [] { return 1.0f; };
    bench->WorkOneEnd();
    ASSERT_NE(bench->restTaskData, nullptr);
    // The lounge's one job now belongs to the bench, so another bench would find no seat.
    EXPECT_TRUE(Board().empty());
    EXPECT_FLOAT_EQ(bench->GetRestIntervalTime(), model.GetTimeValue(0));

    const double before = purse().Gold();
    // Ending the rest both pays the gold and completes the job, and the completion puts the seat
    // back on the board.
    bench->RestFinish();
    EXPECT_DOUBLE_EQ(purse().Gold() - before, model.GetGold(0));
    EXPECT_EQ(bench->restTaskData, nullptr);
    ASSERT_EQ(Board().size(), 1u);
    EXPECT_EQ(std::any_cast<RestSeatBind*>(Board().front()->UserData), scenery->restSeatBinds[0]);
}

TEST_F(LoungeComponentTest, ABenchWithoutItsOwnDrawRestsWhenTheEnginesDrawIsOverTheThreshold) {
    // The engine's source answers the draw in steps of 1/kValueSteps; the threshold
    // itself is one of those steps, so the rows sit exactly on it and one step to each side.
    const int atThreshold = static_cast<int>(FactoryWorkPosComponent::kRestThreshold * engine::Random::kValueSteps);
    ASSERT_EQ(static_cast<float>(atThreshold) / engine::Random::kValueSteps, FactoryWorkPosComponent::kRestThreshold);
    const struct {
        int step;
        // The comparison is strict: a draw equal to the threshold keeps the bench working, and one
        // step more sends it to rest.
        bool rests;
    } rows[] = {{0, false},
                {atThreshold - 1, false},
                {atThreshold, false},
                {atThreshold + 1, true},
                {engine::Random::kValueSteps - 1, true}};
    UnlockedLounge(1);
    FactoryWorkPosComponent* bench = WorkingBench();
    ASSERT_EQ(bench->randomValue, nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.step);
        ASSERT_EQ(Board().size(), 1u) << "the one seat is free";
        std::vector<int> asked;
        // Replaces the engine's source for this row: it returns the fixed step and notes the range
        // asked for, which reveals a second draw or a wrong range.
        engine->random().SetSource([&asked, step = row.step](int n) {
            asked.push_back(n);
            return step;
        });
        bench->WorkOneEnd();
        EXPECT_EQ(bench->restTaskData != nullptr, row.rests);
        EXPECT_EQ(asked, std::vector<int>{engine::Random::kValueSteps}) << "one draw per cycle";
        // Gives the seat back, since the next row expects exactly one job on the board.
        if (bench->restTaskData) bench->RestFinish();
    }
}

TEST_F(LoungeComponentTest, TheGoldTipShowsWhileTheCameraMovesAndSomeLineHasAnAffordableStep) {
    struct Case {
        const char* name;
        int seatLevel;
        double gold;
        WatchType watch;
        bool shown;
    };
    // Lounge 1 at gold and time level 0: the gold line costs 200, the time line 180,
    // the first seat nothing.
    const Case cases[] = {
        {"first seat free", 0, 0, WatchType::Move, true},
        {"seats full, poor", 6, 179, WatchType::Move, false},
        {"seats full, time affordable", 6, 180, WatchType::Move, true},
        {"seats full, gold affordable", 6, 200, WatchType::Move, true},
        {"focused on a building", 0, 1e9, WatchType::Focus, false},
    };
    for (const Case& c : cases) {
        InstallCamera(c.watch);
        LoungeComponent* scenery = UnlockedLounge(c.seatLevel);
        // Adds the difference, which may be negative, so the purse holds exactly the row's amount
        // whatever came before.
        purse().AddGold(c.gold - purse().Gold());
        scenery->OnUpdate();
        EXPECT_EQ(scenery->GoldTip->activeSelf(), c.shown) << c.name;
        engine::Node::Destroy(scenery->node());
    }
}

TEST_F(LoungeComponentTest, ATapOnTheLoungeOpensItsWindowAndFocusesTheCameraOnIt) {
    InstallCamera(WatchType::Move);
    RecordingWindows windows;
    LoadComponent::SetWindowInterface(&windows);
    LoungeComponent* scenery = UnlockedLounge(1);
    ASSERT_EQ(scenery->touchItemComponents.size(), 1u);
    // The building's touch item was given no receiver when it was made, so the scenery must have
    // registered itself.
    EXPECT_EQ(scenery->touchItemComponents[0]->SendTarget, scenery);

    scenery->ShowTouchInfo(TouchType::ShowFactoryInfo);  // not the lounge's: nothing
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_EQ(LoadComponent::Current()->cameraMoveComponent->watchType, WatchType::Move);

    // Goes through the item as a real tap would, sending the lounge type set on the building. The
    // window must open and the camera change from Move to Focus in the same call.
    scenery->touchItemComponents[0]->ShowTouchInfo();
    EXPECT_EQ(windows.opened,
              (std::vector<std::string>{"Win_BlockUnlockedWindow " + lounge(1, LoungeType::Lounge1).KeyPrefix()}));
    EXPECT_EQ(LoadComponent::Current()->cameraMoveComponent->watchType, WatchType::Focus);
}

}  // namespace
}  // namespace game
