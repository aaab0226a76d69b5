/*
 * Runs the real start-up in a headless GameApp and checks what it leads to: the order of states,
 * the pools, the interface roots, the economy driver, saved values, the persistent root node and
 * pausing. A test calls Start, then Advance for a second when it needs battle reached, or Step
 * when single frames matter. State changes arrive through the EventManager and are gathered, with
 * their frame numbers, in a list that the walk and switch tests read. The last test stands outside
 * the fixture, because it needs an empty data folder, and restores the process-wide settings
 * itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/GameApp.h"
#include "app/support/GameScenarioTest.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Layers.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "game/core/CoDelegator.h"
#include "game/core/EventManager.h"
#include "game/persistence/SaveIntData.h"
#include "game/startup/GameManager.h"
#include "game/startup/GameStateMgr.h"
#include "game/util/NodePoolManager.h"

namespace app {
namespace {

using game::EventEnum;
using game::GameState;

// Drives the real start-up headless, as the program does, and watches the walk.
class StartupScenarioTest : public test::GameScenarioTest {
protected:
    // Registers before a test calls Start, so the very first change, to Loading, is recorded too.
    StartupScenarioTest() {
        game::EventManager::Instance().RegisterEvent(
            EventEnum::GameStateChange, game::MakeHandler(this, [this] {
                walk.push_back({game::GameStateMgr::Instance().curState(), game->engine().time().frameCount});
            }));
    }
    ~StartupScenarioTest() override {
        // Members of this class die before those of its base, so a game left to the base would
        // outlive the list its handler writes to.
        game.reset();  // its events still write into `walk`
    }

    struct Entry {
        GameState state;
        std::int64_t frame;
    };
    std::vector<Entry> walk;
};

TEST_F(StartupScenarioTest, WalksFromProcessStartToBattleOnceThroughEveryState) {
    game->Start();
    game->Advance(1.0);
    ASSERT_EQ(walk.size(), 7u);
    const GameState expected[] = {GameState::Loading, GameState::InitManger, GameState::LoadAsset, GameState::Login,
                                  GameState::Main,    GameState::LoadBattle, GameState::Battle};
    // Both the order and the exact count matter: a state entered twice would already have failed
    // the size check above.
    for (std::size_t i = 0; i < walk.size(); ++i) EXPECT_EQ(walk[i].state, expected[i]) << i;
    EXPECT_EQ(game::GameStateMgr::Instance().preState(), GameState::LoadBattle);
    // Loading starts in the first frame; the four quick states share the frame in
    // which the loading wait ends; each wait takes later frames.
    EXPECT_EQ(walk[0].frame, 1);
    // Frames are compared with each other, not with fixed numbers, so the length of the waits may
    // change without breaking the test.
    EXPECT_GT(walk[1].frame, walk[0].frame);
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(walk[i].frame, walk[1].frame) << i;
    EXPECT_GT(walk[6].frame, walk[5].frame);
    // The number of configs is part of the message, so adding or removing one means changing this
    // text.
    EXPECT_EQ(log->Count("加载到15个配置"), 1u);
    for (const auto& line : log->lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
    for (const char* line :
         {"LoadConfig", "InitManager", "LoadAsset", "LoadLoginScene", "LoadMainScene", "LoadBattleScene"})
        EXPECT_EQ(log->Count(line), 1u) << line;
}

TEST_F(StartupScenarioTest, LoadAssetBuildsTheStartUpPools) {
    game->Start();
    game->Advance(1.0);
    auto* pools = game::NodePoolManager::Existing();
    ASSERT_NE(pools, nullptr);
    // Both pools are asserted first because GetPool's result is dereferenced below.
    ASSERT_TRUE(pools->CheckPoolTypeExist(game::PoolType::TextAnimation));
    ASSERT_TRUE(pools->CheckPoolTypeExist(game::PoolType::Finger));
    EXPECT_EQ(pools->GetPool(game::PoolType::TextAnimation)->PoolList.size(), 100u);
    // Four fingers made ahead; the guide window holds one from the first battle frame.
    game::PoolComponent* fingers = pools->GetPool(game::PoolType::Finger);
    EXPECT_EQ(fingers->Resting() + fingers->InUse(), 4);
    EXPECT_EQ(fingers->InUse(), 1);
}

TEST_F(StartupScenarioTest, LoadingBuildsTheInterfaceRoots) {
    game->Start();
    game->Advance(1.0);
    engine::Node* ui = game->engine().FindNode("----------UI---------");
    ASSERT_NE(ui, nullptr);
    EXPECT_NE(ui->Find("EventSystem"), nullptr);
    engine::Node* world = game->engine().FindNodeDeep("worldCanvas");
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->layer(), engine::Layers::NameToLayer("UI"));
    auto* canvas = world->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode, engine::RenderMode::WorldSpace);
    ASSERT_NE(canvas->worldCamera, nullptr);
    EXPECT_EQ(canvas->worldCamera->node()->name(), "uiWorldCamera");
    EXPECT_EQ(canvas->worldCamera->clearFlags, engine::CameraClearFlags::Depth);
    // The camera's mask is the UI layer alone, the same layer the canvas node is on. Changing one
    // without the other would leave the canvas out of this camera's picture.
    EXPECT_EQ(canvas->worldCamera->cullingMask, engine::Layers::Mask("UI"));
}

TEST_F(StartupScenarioTest, TheEconomyDriverRunsOnlyInBattle) {
    game->Start();
    auto* manager = game::GameManager::Existing();
    ASSERT_NE(manager, nullptr);
    while (game::GameStateMgr::Instance().curState() != GameState::Battle) {
        // The check after each step includes the one that enters Battle, so the entering frame
        // itself does not count. That is why the two steps after the loop give exactly 2.
        game->Step(options.step);
        ASSERT_EQ(manager->battleFrames(), 0);
        // Ends the loop with a failure if start-up gets stuck and Battle is never reached.
        ASSERT_LT(game->engine().time().frameCount, 100);
    }
    game->Step(options.step);
    game->Step(options.step);
    EXPECT_EQ(manager->battleFrames(), 2);
}

TEST_F(StartupScenarioTest, SavedValuesAreWrittenFromTheFirstFrameAndSurviveARestart) {
    game->Start();
    {
        game::SaveIntData probe("probe", 0);
        probe.SetValue(7);
        // One frame is enough to flush the value, and the state is still Loading, so saving does
        // not wait for start-up to finish.
        game->Step(options.step);
        EXPECT_EQ(game::GameStateMgr::Instance().curState(), GameState::Loading);
        EXPECT_EQ(game->engine().store().GetInt("probe"), 7);
        EXPECT_EQ(game->engine().store().pendingWrites(), 0u);
    }
    // The old app must be gone before the new one is built; assigning directly would construct the
    // second while the first still lives.
    game.reset();  // the program ends
    game = std::make_unique<GameApp>(options);
    game->Start();
    // The default is 0, so a 7 here can come only from the store.
    game::SaveIntData probe("probe", 0);
    EXPECT_EQ(probe.data(), 7);
}

TEST_F(StartupScenarioTest, TheRootObjectCarriesTheDelegatorAndSurvivesSceneLoads) {
    game->Start();
    game->Step(options.step);
    engine::Node* root = game->engine().FindNode("GameManager");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->persistent());
    EXPECT_NE(root->GetComponent<game::CoDelegator>(), nullptr);
    // Loads an empty scene in the middle of start-up; reaching Battle afterwards shows that the
    // walk goes on across the scene change.
    game->engine().LoadScene([](engine::Engine&) {});
    game->Advance(1.0);
    EXPECT_EQ(game::GameStateMgr::Instance().curState(), GameState::Battle);
}

TEST_F(StartupScenarioTest, PauseAndResumeStopTimeAndEmitOnceEach) {
    game->Start();
    game->Advance(1.0);
    int background = 0, foreground = 0;
    auto& bus = game::EventManager::Instance();
    bus.RegisterEvent(EventEnum::SwitchBackground, game::MakeHandler(&background, [&] { ++background; }));
    bus.RegisterEvent(EventEnum::SwitchForeground, game::MakeHandler(&foreground, [&] { ++foreground; }));

    game->SetPaused(true);
    EXPECT_EQ(game->engine().time().timeScale, 0.0f);
    EXPECT_EQ(background, 1);
    const double before = game->engine().time().time;
    // Frames still run while paused, but at time scale 0 they add nothing, hence the exact
    // comparison.
    game->Advance(0.5);
    EXPECT_EQ(game->engine().time().time, before);
    EXPECT_EQ(game::GameStateMgr::Instance().curState(), GameState::Battle);

    game->SetPaused(false);
    EXPECT_EQ(game->engine().time().timeScale, 1.0f);
    EXPECT_EQ(foreground, 1);
    EXPECT_EQ(background, 1);
    EXPECT_TRUE(log->Contains("切换后台"));
    EXPECT_TRUE(log->Contains("切换前台"));
}

TEST_F(StartupScenarioTest, SwitchingToTheCurrentStateOrAnUnusedOneOnlyLogs) {
    game->Start();
    game->Advance(1.0);
    auto& states = game::GameStateMgr::Instance();
    // Drops the start-up walk so that only the switches below are counted.
    walk.clear();
    states.SwitchState(GameState::Battle);
    EXPECT_TRUE(log->Contains("当前游戏状态state:Battle已经是这个状态不需要替换"));
    EXPECT_TRUE(walk.empty());
    // Unlike a repeated state, an unused one is still entered: the current state becomes Pause and
    // one change event fires, beside the logged error.
    states.SwitchState(GameState::Pause);
    EXPECT_EQ(states.curState(), GameState::Pause);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "位置状态:Pause 没有被使用"));
    EXPECT_EQ(walk.size(), 1u);
}

}  // namespace
}  // namespace app

namespace app {
namespace {

TEST(StartupWithoutDataTest, AMissingFirstSceneIsReportedAndTheGameDoesNotStart) {
    auto log = std::make_shared<engine::MemoryLogSink>();
    engine::Log::ClearSinks();
    engine::Log::AddSink(log);
    auto empty = std::filesystem::temp_directory_path() / "tycoon-no-data";
    std::filesystem::create_directories(empty);
    GameOptions options;
    options.resourcesDir = empty.string();
    // The save folder lies inside the temporary one, so the final removal takes both.
    options.saveDir = (empty / "save").string();
    {
        // The scope destroys the app before the resource root is reset and its folders are
        // deleted.
        GameApp game(options);
        EXPECT_FALSE(game.Start());
    }
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Scenes/Main"));
    // Root and sinks are static and shared by the whole process, so tests that run later would
    // inherit the empty folder without this.
    engine::Resources::SetRoot(TYCOON_RESOURCES_DIR);
    engine::Log::ClearSinks();
    std::filesystem::remove_all(empty);
}

}  // namespace
}  // namespace app
