/*
 * Starts a battle from a new game and checks how the factory scenes are set up before and just
 * after an unlock. One test walks every factory of every world and inspects the scene nodes at
 * rest. The other follows the first two factories of world 1 through one unlock, stepping the game
 * so that the scene can catch up with the model. Both reach the scene objects through the world
 * model, so the battle has to be started before any lookup.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "app/support/GameScenarioTest.h"
#include "engine/animation/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "game/config/ConfigManager.h"
#include "game/config/General.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/WorldManager.h"
#include "game/scene/FactoryComponent.h"

namespace app {
namespace {

// The shipped factory templates at a new start: decorations ready to appear, and the
// "add" marker of the factories waiting for their unlock.
class FactorySceneryScenarioTest : public test::GameScenarioTest {
protected:
    // The lookup chain is dereferenced before a test can assert anything, so both ids must name an
    // existing factory. A component of another type comes back as null, which the callers assert
    // against.
    static game::FactoryComponent* Scenery(int worldID, int sortID) {
        return dynamic_cast<game::FactoryComponent*>(
            game::WorldManager::Instance().GetWorldInfo(worldID)->GetFactory(sortID)->component);
    }
    // A missing renderer or material yields "(none)", so a comparison fails with a readable name
    // instead of dereferencing null.
    static std::string MaterialOf(const game::FactoryComponent& scenery) {
        const engine::MeshRenderer* renderer = scenery.addMeshRenderer;
        return renderer && renderer->material() ? renderer->material()->name : std::string("(none)");
    }
};

TEST_F(FactorySceneryScenarioTest, EveryDecorationWaitsWithItsShowAnimationAndOutlineOff) {
    StartToBattle();
    for (auto& world : game::WorldManager::Instance().WorldInfoList) {
        for (auto& factory : world->FactoryList) {
            game::FactoryComponent* scenery = Scenery(world->WorldID, factory->SortID);
            ASSERT_NE(scenery, nullptr);
            ASSERT_NE(scenery->DecorateList, nullptr);
            // Without this an empty list would skip the loop below and the test would pass having
            // checked nothing.
            ASSERT_GT(scenery->DecorateList->childCount(), 0u);
            for (std::size_t j = 0; j < scenery->DecorateList->childCount(); ++j) {
                engine::Node* decoration = scenery->DecorateList->GetChild(j);
                auto* animation = decoration->GetComponent<engine::Animation>();
                ASSERT_NE(animation, nullptr) << decoration->GetPath();
                EXPECT_FALSE(animation->playAutomatically);
                ASSERT_NE(animation->GetClip(game::FactoryComponent::kShowAnimationName), nullptr);
                // Compares pointers: the default clip must be the very object found under the show
                // name, not merely an equal one.
                EXPECT_EQ(animation->clip.get(), animation->GetClip(game::FactoryComponent::kShowAnimationName));
                EXPECT_FALSE(animation->isPlaying()) << decoration->GetPath();
                for (const auto* renderer : decoration->GetComponentsInChildren<engine::MeshRenderer>(true))
                    EXPECT_FALSE(renderer->outline.enabled) << decoration->GetPath();
            }
            // activeSelf reads the child's own flag, so a hidden parent is not enough to pass.
            for (std::size_t j = 0; j < scenery->OutPut->childCount(); ++j)
                EXPECT_FALSE(scenery->OutPut->GetChild(j)->activeSelf());
            for (std::size_t j = 0; j < scenery->Raw->childCount(); ++j)
                EXPECT_FALSE(scenery->Raw->GetChild(j)->activeSelf());
        }
    }
    for (const auto& line : log->lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
}

TEST_F(FactorySceneryScenarioTest, TheAddMarkerPulsesOnTheFreeFirstFactoryAndNotOnTheSecondOnceItShows) {
    StartToBattle();
    const game::General* general = game::ConfigManager::general();
    ASSERT_NE(general, nullptr);
    game::FactoryComponent* first = Scenery(1, 1);
    game::FactoryComponent* second = Scenery(1, 2);
    ASSERT_TRUE(first && second && first->add && second->add);
    // With no gold, the touch material expected below can't be explained by savings.
    ASSERT_EQ(game::PlayerManager::Instance().GoldInterface().Gold(), 0.0);

    // The first factory costs nothing: its marker pulses in the touch material.
    EXPECT_TRUE(first->Lock->activeSelf());
    EXPECT_EQ(MaterialOf(*first), general->TouchMaterial);
    EXPECT_TRUE(first->add->isPlaying());
    // The second shows no lock until the first is open.
    EXPECT_FALSE(second->Lock->activeSelf());

    // Unlocks through the model rather than by a tap; the scene is read only after the next step.
    ASSERT_TRUE(game::WorldManager::Instance().GetWorldInfo(1)->GetFactory(1)->UnlockFactory(false));
    game->Step(kStep);
    EXPECT_FALSE(first->Lock->activeSelf());
    EXPECT_TRUE(second->Lock->activeSelf());
    game->Step(kStep);  // the marker woke with its lock: its clip is there now
    EXPECT_EQ(MaterialOf(*second), general->CantTouchMaterial);
    EXPECT_FALSE(second->add->isPlaying());
}

}  // namespace
}  // namespace app
