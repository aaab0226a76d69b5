/*
 * Plays the start of a battle headless and checks the pooled text that a finished bench cycle
 * raises. Each test passes the guide, unlocks factory 1 of world 1 and steps frames until the
 * purse grows, then looks at the text pool's two lists. What differs is the view: world 1 itself,
 * another world, or the farm scene, and only the first expects a text. The payment is compared
 * with the factory's own value for one cycle in each test, so a missing text cannot be mistaken
 * for a missing cycle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/support/GameScenarioTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichText.h"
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

// The whole game headless from a new save: a bench's paid cycle raises a "+gold" text
// over it only while its world is in view.
class FloatingTextScenarioTest : public test::GameScenarioTest {
protected:
    // Dereferences the pool unchecked, so the game must have started first. PoolList holds the
    // texts at rest, GetList those handed out.
    static game::PoolComponent& TextPool() {
        return *game::NodePoolManager::Instance()->GetPool(game::PoolType::TextAnimation);
    }

    /// Steps until the purse grows (one bench cycle), at most `maxFrames` frames.
    bool StepUntilPaid(int maxFrames) {
        // Returns in the very frame of the payment, before later frames can move the text or send
        // it home. If no payment comes within the limit, the answer is false.
        auto& purse = game::PlayerManager::Instance().GoldInterface();
        const double before = purse.Gold();
        for (int frame = 0; frame < maxFrames; ++frame) {
            game->Step(kStep);
            if (purse.Gold() > before) return true;
        }
        return false;
    }

    // The resting count before a text is shown and again once it is home; a node lost or added on
    // the way would change it.
    static constexpr int kPoolSize = 100;
};

TEST_F(FloatingTextScenarioTest, ACycleInTheWatchedWorldRaisesOneTextWithThePaidAmountThatGoesHome) {
    StartToBattle();
    PassGuide();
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
    // Read after the unlock, so whatever the unlock does to the purse stays out of the difference.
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
    // The text shows the whole part only: a payment of 12.7 would reach the formatter as 12, while
    // the purse gets the full 12.7.
    EXPECT_EQ(text->lb->text(), "+" + game::BigNumber(std::floor(paid)).ToString());
    const game::WorldCanvas* canvas = game::WorldCanvas::Existing();
    ASSERT_TRUE(canvas && canvas->ShowCanvas);
    EXPECT_EQ(shown->parent(), canvas->ShowCanvas->node());
    auto* scenery = dynamic_cast<game::FactoryComponent*>(factory->component);
    ASSERT_NE(scenery, nullptr);
    const game::FactoryWorkPosComponent* bench = scenery->WorkbenchList.at(0);
    ASSERT_NE(bench->WokerPos, nullptr);
    // The text starts 1.5 above the worker's place. The comparison holds only in the payment's own
    // frame, before the rise begins.
    const engine::Vector3 expected = bench->WokerPos->position() + engine::Vector3{0, 1.5f, 0};
    EXPECT_NEAR((shown->position() - expected).Magnitude(), 0.0f, 1e-4f);

    // Pop 0.2 s, rise 0.7 s: home within a second, long before the next cycle.
    Frames(60);
    EXPECT_TRUE(TextPool().GetList.empty());
    EXPECT_EQ(TextPool().PoolList.size(), static_cast<size_t>(kPoolSize));
    for (const auto& line : log->lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
}

TEST_F(FloatingTextScenarioTest, ACycleInAWorldOutOfViewRaisesNoTextWhileThePurseStillGrows) {
    StartToBattle();
    PassGuide();
    auto& worlds = game::WorldManager::Instance();
    game::WorldInfo* world = worlds.GetWorldInfo(1);
    ASSERT_NE(world, nullptr);
    Watch(1);
    auto* root = game::LoadComponent::Current();
    ASSERT_TRUE(root->IsWatching(world));
    // World 1 is watched first and then left, so the test also covers a world that has been in
    // view before.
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

TEST_F(FloatingTextScenarioTest, OnTheFarmACycleOfTheWorldInViewRaisesNoTextAndStacksNothing) {
    StartToBattle();
    PassGuide();
    auto& worlds = game::WorldManager::Instance();
    game::WorldInfo* world = worlds.GetWorldInfo(1);
    ASSERT_NE(world, nullptr);
    Watch(1);
    game::FactoryInfo* factory = world->GetFactory(1);
    ASSERT_TRUE(factory->UnlockFactory(false));
    auto* scenery = dynamic_cast<game::FactoryComponent*>(factory->component);
    ASSERT_NE(scenery, nullptr);
    ASSERT_NE(scenery->OutPut, nullptr);
    // The loop at the end would pass over an empty node without checking anything, so at least one
    // output item is required here.
    ASSERT_GT(scenery->OutPut->childCount(), 0u);

    worlds.ChangeCurrentBattleType(game::BattleType::Farm);
    Frames(2);
    // The world camera still looks at world 1; only the scene shown is the farm.
    ASSERT_TRUE(game::LoadComponent::Current()->IsWatching(world));
    auto& purse = game::PlayerManager::Instance().GoldInterface();
    const double before = purse.Gold();
    ASSERT_TRUE(StepUntilPaid(60 * 20));
    EXPECT_DOUBLE_EQ(purse.Gold() - before, factory->GetWorkOneValue(1));
    EXPECT_TRUE(TextPool().GetList.empty());
    for (std::size_t i = 0; i < scenery->OutPut->childCount(); ++i)
        EXPECT_FALSE(scenery->OutPut->GetChild(i)->activeSelf()) << "output item " << i;
}

}  // namespace
}  // namespace app
