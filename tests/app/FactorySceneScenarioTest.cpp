#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/support/GameScenarioTest.h"
#include "engine/render/Camera.h"
#include "game/core/EventManager.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/WorldManager.h"
#include "game/scene/FactoryComponent.h"
#include "game/scene/FactoryWorkPosComponent.h"
#include "game/scene/ISceneWindowInterface.h"
#include "game/scene/LoadComponent.h"
#include "game/scene/WorldComponent.h"

namespace app {
namespace {

class RecordingWindows : public game::ISceneWindowInterface {
public:
    void ShowFactoryInfo(int sortID) override { opened.push_back("UIResearch " + std::to_string(sortID)); }
    void ShowUnlockFactory(int sortID) override { opened.push_back("UIUnlock " + std::to_string(sortID)); }
    void ShowUnlockWorld(int worldID) override { opened.push_back("UIUnlockWorld " + std::to_string(worldID)); }
    void ShowResetWorld(int worldID) override { opened.push_back("UIReset " + std::to_string(worldID)); }
    std::vector<std::string> opened;
};

// The whole game headless from a new save: the world scene bound to the model and
// the first factory's bench paying its cycles into the purse.
using FactorySceneScenarioTest = test::GameScenarioTest;

TEST_F(FactorySceneScenarioTest, TheWorldRootBindsThreeWorldsOfTenFactoriesSideBySide) {
    StartToBattle();
    auto& worlds = game::WorldManager::Instance();
    auto* root = dynamic_cast<game::LoadComponent*>(worlds.component);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->node()->name(), "WorldRoot");
    EXPECT_TRUE(root->init);
    ASSERT_EQ(worlds.WorldInfoList.size(), 3u);
    for (auto& world : worlds.WorldInfoList) {
        auto* view = dynamic_cast<game::WorldComponent*>(world->component);
        ASSERT_NE(view, nullptr) << world->WorldID;
        EXPECT_EQ(view->node()->parent(), root->node());
        EXPECT_EQ(view->PrefabWorldID, world->WorldID);
        EXPECT_FLOAT_EQ(view->node()->localPosition().x, 200.0f * static_cast<float>(world->WorldID - 1));
        EXPECT_EQ(view->Unlock->activeSelf(), world->IsUnlock());
        EXPECT_EQ(view->Lock->activeSelf(), !world->IsUnlock());
        for (auto& factory : world->FactoryList) {
            auto* scenery = dynamic_cast<game::FactoryComponent*>(factory->component);
            ASSERT_NE(scenery, nullptr) << world->WorldID << "/" << factory->SortID;
            EXPECT_EQ(scenery->FactoryID, factory->SortID);
            EXPECT_TRUE(scenery->node()->IsChildOf(view->node()));
            // Four benches over value levels 1..25.
            EXPECT_EQ(factory->worksAddList, (std::vector<int>{1, 8, 16, 25}));
        }
        for (auto& lounge : world->LoungeInfoList) EXPECT_NE(lounge->component, nullptr);
    }
    EXPECT_FLOAT_EQ(dynamic_cast<game::WorldComponent*>(worlds.GetWorldInfo(3)->component)->node()->localPosition().x,
                    400.0f);
    for (const auto& line : log->lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
}

TEST_F(FactorySceneScenarioTest, TheFreeFirstFactoryPaysExactlyItsBenchCyclesIntoThePurse) {
    StartToBattle();
    PassGuide();
    game::WorldInfo* world = game::WorldManager::Instance().GetWorldInfo(1);
    ASSERT_NE(world, nullptr);
    game::FactoryInfo* factory = world->GetFactory(1);
    ASSERT_NE(factory, nullptr);
    auto& purse = game::PlayerManager::Instance().GoldInterface();
    ASSERT_FALSE(factory->IsUnlock());
    ASSERT_EQ(purse.Gold(), 0.0);

    ASSERT_TRUE(factory->UnlockFactory(false));
    EXPECT_TRUE(factory->IsUnlock());
    EXPECT_EQ(purse.Gold(), 0.0);  // the first factory is free

    // The watched world's new bench first gets its worker, who runs in from the
    // world's entrance; the timer starts when the worker arrives.
    auto* shownFactory = dynamic_cast<game::FactoryComponent*>(factory->component);
    ASSERT_NE(shownFactory, nullptr);
    const game::FactoryWorkPosComponent* firstBench = shownFactory->WorkbenchList.at(0);
    for (int frame = 0; frame < 60 * 20 && firstBench->workLoopTimeInfo->TimeType != game::TimeType::Play; ++frame)
        game->Step(kStep);
    ASSERT_EQ(firstBench->workLoopTimeInfo->TimeType, game::TimeType::Play);
    EXPECT_EQ(purse.Gold(), 0.0);

    // Only bench 0 (from value level 1) works at level 1. Its timer runs from the
    // arrival; each frame adds the frame time and at most one cycle ends per frame, the
    // first one longer by 0.1 s per bench level.
    const float dt = static_cast<float>(kStep);
    const float cycle = factory->GetWorkerSpeed(1);
    float elapsed = 0;
    float interval = cycle + 0.1f;
    int cycles = 0;
    constexpr int kFrames = 60 * 30;
    for (int frame = 0; frame < kFrames; ++frame) {
        game->Step(kStep);
        ASSERT_EQ(game->engine().time().deltaTime, dt);
        elapsed += dt;
        if (elapsed > interval) {
            elapsed -= interval;
            interval = cycle;
            ++cycles;
        }
    }
    EXPECT_EQ(cycles, 7);  // by hand: ends at 4.1 s, then every 4 s up to 28.1 s
    EXPECT_DOUBLE_EQ(purse.Gold(), cycles * factory->GetWorkOneValue(1));

    // The other factories stay locked and pay nothing; the second bench waits for level 8.
    auto* scenery = dynamic_cast<game::FactoryComponent*>(factory->component);
    ASSERT_NE(scenery, nullptr);
    ASSERT_EQ(scenery->WorkbenchList.size(), 4u);
    EXPECT_TRUE(scenery->WorkbenchList[0]->node()->activeSelf());
    EXPECT_FALSE(scenery->WorkbenchList[1]->node()->activeSelf());
    EXPECT_TRUE(scenery->Unlock->activeSelf());
    EXPECT_FALSE(scenery->Lock->activeSelf());
}

TEST_F(FactorySceneScenarioTest, ATapOnTheFirstFactoryOpensItsUnlockWindowThenItsInfoWindow) {
    StartToBattle();
    RecordingWindows windows;
    game::LoadComponent::SetWindowInterface(&windows);
    game::FactoryInfo* factory = game::WorldManager::Instance().GetWorldInfo(1)->GetFactory(1);
    auto* scenery = dynamic_cast<game::FactoryComponent*>(factory->component);
    ASSERT_NE(scenery, nullptr);

    // A camera straight above the factory stands in for the scene's world camera; the
    // taps arrive as the touch screen sends them.
    engine::Camera* sceneCamera = engine::Camera::main();
    ASSERT_NE(sceneCamera, nullptr);
    sceneCamera->node()->SetActive(false);
    engine::Node* cameraNode = engine::Node::Create(game->engine(), "TapCamera");
    cameraNode->SetTag("MainCamera");
    auto* camera = cameraNode->AddComponent<engine::Camera>();
    camera->SetPixelSize(750, 1334);
    const engine::Vector3 target = scenery->node()->position();
    cameraNode->SetPosition(target + engine::Vector3{0, 30, 0});
    cameraNode->SetEulerAngles({90, 0, 0});
    const engine::Vector3 p = camera->WorldToScreenPoint(target);
    // Sent inside a frame, where the scene (and its main camera) is current.
    auto tap = [&] {
        game->engine().Post([p] {
            game::EventManager::Instance().EmitEvent(game::EventEnum::TouchStartWithOutUI, p);
            game::EventManager::Instance().EmitEvent(game::EventEnum::TouchEndWithOutUI, p);
        });
        game->Step(kStep);
    };

    tap();  // locked: the lock marker answers
    ASSERT_TRUE(factory->UnlockFactory(false));
    game->Step(kStep);
    tap();  // unlocked: the building answers
    EXPECT_EQ(windows.opened, (std::vector<std::string>{"UIUnlock 1", "UIResearch 1"}));
    game::LoadComponent::SetWindowInterface(nullptr);
}

}  // namespace
}  // namespace app
