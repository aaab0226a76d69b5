#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichText.h"
#include "game/camera_input/CameraMoveComponent.h"
#include "game/core/GameStateMgr.h"
#include "game/economy/BigNumber.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/WorldManager.h"
#include "game/scene/FactoryComponent.h"
#include "game/scene/FactoryWorkPosComponent.h"
#include "game/scene/LoadComponent.h"
#include "game/scene/TextComponent.h"
#include "game/scene/WorldComponent.h"
#include "game/ui/WorldCanvas.h"
#include "game/util/NodePoolManager.h"

namespace app {
namespace {

using game::GameState;

// The whole game headless from a new save: a bench's paid cycle raises a "+gold" text
// over it only while its world is in view.
class FloatingTextScenarioTest : public ::testing::Test {
protected:
    FloatingTextScenarioTest() {
        engine::Log::ClearSinks();
        engine::Log::AddSink(log);
        options.step = kStep;
        options.saveDir = saveDir.string();
        options.resourcesDir = TYCOON_RESOURCES_DIR;
        engine::Resources::SetGeneratedRoot(TYCOON_GENERATED_DIR);
        std::filesystem::remove_all(saveDir);
        game = std::make_unique<GameApp>(options);
    }
    ~FloatingTextScenarioTest() override {
        game.reset();
        engine::Log::ClearSinks();
        std::filesystem::remove_all(saveDir);
    }

    void StartToBattle() {
        game->Start();
        while (game::GameStateMgr::Instance().curState() != GameState::Battle) {
            game->Step(kStep);
            ASSERT_LT(game->engine().time().frameCount, 200);
        }
        game->Step(kStep);
    }

    static game::PoolComponent& TextPool() {
        return *game::NodePoolManager::Instance()->GetPool(game::PoolType::TextAnimation);
    }

    /// The world camera looks at world `worldID`. A scene without a world camera gets one,
    /// set up as the root would set up its own.
    static void Watch(int worldID) {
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
        root->cameraMoveComponent->ChangeLookTarget(view);
        if (made) root->cameraMoveComponent->InitData();
    }

    /// Steps until the purse grows (one bench cycle), at most `maxFrames` frames.
    bool StepUntilPaid(int maxFrames) {
        auto& purse = game::PlayerManager::Instance().GoldInterface();
        const double before = purse.Gold();
        for (int frame = 0; frame < maxFrames; ++frame) {
            game->Step(kStep);
            if (purse.Gold() > before) return true;
        }
        return false;
    }

    static constexpr double kStep = 1.0 / 60.0;
    static constexpr int kPoolSize = 100;
    std::filesystem::path saveDir =
        std::filesystem::temp_directory_path() /
        ("tycoon-text-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    GameOptions options;
    std::shared_ptr<engine::MemoryLogSink> log = std::make_shared<engine::MemoryLogSink>();
    std::unique_ptr<GameApp> game;
};

TEST_F(FloatingTextScenarioTest, ACycleInTheWatchedWorldRaisesOneTextWithThePaidAmountThatGoesHome) {
    StartToBattle();
    game::WorldInfo* world = game::WorldManager::Instance().GetWorldInfo(1);
    ASSERT_NE(world, nullptr);
    game::FactoryInfo* factory = world->GetFactory(1);
    ASSERT_NE(factory, nullptr);
    Watch(1);
    auto* root = game::LoadComponent::Current();
    ASSERT_TRUE(root->IsWatching(world));
    log->Clear();  // start-up is checked elsewhere; here only the texts' own frames count
    ASSERT_EQ(TextPool().PoolList.size(), static_cast<size_t>(kPoolSize));
    ASSERT_TRUE(TextPool().GetList.empty());

    ASSERT_TRUE(factory->UnlockFactory(false));
    auto& purse = game::PlayerManager::Instance().GoldInterface();
    const double before = purse.Gold();
    // The bench's worker runs in from the world's entrance before the first cycle.
    ASSERT_TRUE(StepUntilPaid(60 * 20));
    const double paid = purse.Gold() - before;
    EXPECT_DOUBLE_EQ(paid, factory->GetWorkOneValue(1));

    ASSERT_EQ(TextPool().GetList.size(), 1u);
    engine::Node* shown = TextPool().GetList.front().Get();
    ASSERT_NE(shown, nullptr);
    auto* text = shown->GetComponent<game::TextComponent>();
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->lb, nullptr);
    EXPECT_EQ(text->lb->text(), "+" + game::BigNumber(std::floor(paid)).ToString());
    const game::WorldCanvas* canvas = game::WorldCanvas::Existing();
    ASSERT_TRUE(canvas && canvas->ShowCanvas);
    EXPECT_EQ(shown->parent(), canvas->ShowCanvas->node());
    auto* scenery = dynamic_cast<game::FactoryComponent*>(factory->component);
    ASSERT_NE(scenery, nullptr);
    const game::FactoryWorkPosComponent* bench = scenery->WorkbenchList.at(0);
    ASSERT_NE(bench->WokerPos, nullptr);
    const engine::Vector3 expected = bench->WokerPos->position() + engine::Vector3{0, 1.5f, 0};
    EXPECT_NEAR((shown->position() - expected).Magnitude(), 0.0f, 1e-4f);

    // Pop 0.2 s, rise 0.7 s: home within a second, long before the next cycle.
    for (int frame = 0; frame < 60; ++frame) game->Step(kStep);
    EXPECT_TRUE(TextPool().GetList.empty());
    EXPECT_EQ(TextPool().PoolList.size(), static_cast<size_t>(kPoolSize));
    for (const auto& line : log->lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
}

TEST_F(FloatingTextScenarioTest, ACycleInAWorldOutOfViewRaisesNoTextWhileThePurseStillGrows) {
    StartToBattle();
    auto& worlds = game::WorldManager::Instance();
    game::WorldInfo* world = worlds.GetWorldInfo(1);
    ASSERT_NE(world, nullptr);
    Watch(1);
    auto* root = game::LoadComponent::Current();
    ASSERT_TRUE(root->IsWatching(world));
    Watch(2);
    ASSERT_FALSE(root->IsWatching(world));

    ASSERT_TRUE(world->GetFactory(1)->UnlockFactory(false));
    auto& purse = game::PlayerManager::Instance().GoldInterface();
    const double before = purse.Gold();
    ASSERT_TRUE(StepUntilPaid(60 * 10));
    EXPECT_DOUBLE_EQ(purse.Gold() - before, world->GetFactory(1)->GetWorkOneValue(1));
    EXPECT_TRUE(TextPool().GetList.empty());
    EXPECT_EQ(TextPool().PoolList.size(), static_cast<size_t>(kPoolSize));
}

}  // namespace
}  // namespace app
