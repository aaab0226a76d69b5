/*
 * Builds, starts and steps the whole game for one scenario test. The constructor prepares the log,
 * save folder, resource roots and locale before it creates the game, and the destructor takes the
 * game down before it clears them. Log sinks, resource root and environment belong to the process,
 * so two of these fixtures cannot live side by side.
 */
#include "app/support/GameScenarioTest.h"

#include <stdlib.h>

#include <algorithm>
#include <string>

#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "game/camera_input/CameraMoveComponent.h"
#include "game/economy/IGuideProgressInterface.h"
#include "game/economy/WorldManager.h"
#include "game/scene/LoadComponent.h"
#include "game/scene/WorldComponent.h"
#include "game/startup/GameStateMgr.h"

namespace app::test {
namespace {

// Needs a running test, since gtest reports no current test outside one. A slash left in the name
// would be read as a subfolder.
std::filesystem::path SaveDirOfCurrentTest() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("tycoon-scenario-") + test->test_suite_name() + "-" + test->name();
    // Parameterised suites and tests carry a '/' in their names.
    std::replace(name.begin(), name.end(), '/', '_');
    return std::filesystem::temp_directory_path() / name;
}

}  // namespace

GameScenarioTest::GameScenarioTest() : saveDir(SaveDirOfCurrentTest()) {
    engine::Log::ClearSinks();
    engine::Log::AddSink(log);
    options.step = kStep;
    options.saveDir = saveDir.string();
    options.resourcesDir = TYCOON_RESOURCES_DIR;
    // The player has agreed to the privacy terms; the consent walk starts without it.
    options.privacyAgreed = true;
    engine::Resources::SetGeneratedRoot(TYCOON_GENERATED_DIR);
    // A run that was killed never reached the destructor, and its save would otherwise be found by
    // this one.
    std::filesystem::remove_all(saveDir);
    // A neutral locale: the game starts in its default language whatever the machine's.
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANG", "C", 1);
    // Comes last so that the options, roots and environment above are in place when the game is
    // built.
    game = std::make_unique<GameApp>(options);
}

GameScenarioTest::~GameScenarioTest() {
    // The game must go first: what it logs or writes while closing still finds the sink and the
    // folder.
    game.reset();
    engine::Log::ClearSinks();
    std::filesystem::remove_all(saveDir);
}

void GameScenarioTest::StartToBattle() {
    game->Start();
    while (game::GameStateMgr::Instance().curState() != game::GameState::Battle) {
        game->Step(kStep);
        // Bounds the loop, so a game that never reaches battle fails here instead of hanging.
        ASSERT_LT(game->engine().time().frameCount, 200);
    }
    game->Step(kStep);
}

void GameScenarioTest::Frames(int count) {
    for (int i = 0; i < count; ++i) game->Step(kStep);
}

void GameScenarioTest::Watch(int worldID) {
    auto* root = game::LoadComponent::Current();
    ASSERT_NE(root, nullptr);
    const bool made = !root->cameraMoveComponent;
    if (made) {
        engine::Node* eye = engine::Node::Create("WorldCamera");
        eye->AddComponent<engine::Camera>()->orthographic = true;
        root->cameraMoveComponent = eye->AddComponent<game::CameraMoveComponent>();
        root->cameraMoveComponent->worldSource = root;
    }
    auto* view = dynamic_cast<game::WorldComponent*>(game::WorldManager::Instance().GetWorldInfo(worldID)->component);
    ASSERT_NE(view, nullptr);
    // The target is set before InitData runs. A camera that already existed is only pointed at the
    // new world and not initialised again.
    root->cameraMoveComponent->ChangeLookTarget(view);
    if (made) root->cameraMoveComponent->InitData();
}

void GameScenarioTest::PassGuide() {
    if (game::IGuideProgressInterface* guide = game::WorldManager::Instance().Guide())
        guide->SetGuide(game::GuideType::End);
}

}  // namespace app::test
