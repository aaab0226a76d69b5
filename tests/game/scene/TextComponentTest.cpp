/*
 * Follows floating texts from the pool through their animation and back. ShowMove places a text,
 * resets its opacity, scale and height, and picks a font size from the camera zoom. The text then
 * pops to full size in 0.2 s, and rises one unit while fading over 0.7 s, after which it returns
 * to its pool by itself. Tests step the engine by chosen amounts to land on known points of that
 * timeline, and read the pool's lists to see whether a text is out or at rest.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/RichText.h"
#include "game/camera_input/CameraMoveComponent.h"
#include "game/config/ConfigManager.h"
#include "game/economy/BigNumber.h"
#include "game/economy/WorldManager.h"
#include "game/scene/LoadComponent.h"
#include "game/scene/TextComponent.h"
#include "game/util/NodePoolManager.h"
#include "game/util/PoolTestSupport.h"

namespace game {
namespace {

using engine::Node;
using engine::Vector3;

/// Floating texts from the shipped LbText template in a TextAnimation pool.
class TextComponentTest : public test::PoolTest {
protected:
    // The resource root is static state, so the old one is saved before it is replaced and put
    // back in the destructor; otherwise later tests would load from the directory set here. The
    // pool is added last because it names its template by a path relative to that root.
    TextComponentTest() : previousRoot(engine::Resources::Root()) {
        engine::Resources::SetRoot(TYCOON_RESOURCES_DIR);
        ConfigManager::Instance().SetResourcesDir(TYCOON_RESOURCES_DIR);
        NodePoolManager::Instance()->AddNodePool(PoolType::TextAnimation, "Prefabs/LbText", kCount);
    }
    ~TextComponentTest() override { engine::Resources::SetRoot(previousRoot); }

    PoolComponent& pool() { return *NodePoolManager::Instance()->GetPool(PoolType::TextAnimation); }
    TextComponent* Take() {
        return NodePoolManager::Instance()->GetNode<TextComponent>(PoolType::TextAnimation, canvas);
    }

    static constexpr int kCount = 3;
    std::filesystem::path previousRoot;
    Node* canvas = Node::Create("worldCanvas");
};

TEST_F(TextComponentTest, TheTemplateCarriesATextComponentWithItsPartsFound) {
    TextComponent* text = Take();
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->MoveNode, nullptr);
    EXPECT_EQ(text->MoveNode->name(), "MoveNode");
    EXPECT_TRUE(text->MoveNode->IsChildOf(text->node()));
    ASSERT_NE(text->lb, nullptr);
    EXPECT_EQ(text->lb, text->node()->GetComponentInChildren<engine::RichText>(true));
    EXPECT_EQ(text->poolType, PoolType::TextAnimation);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

TEST_F(TextComponentTest, ATextPopsRisesFadesAndGoesBackToThePool) {
    TextComponent* text = Take();
    ASSERT_NE(text, nullptr);
    // Stands in for the low opacity a faded text is left with. ShowMove has to bring it back to 1.
    text->lb->SetColor(engine::Color(1, 1, 1, 0.2f));
    text->ShowMove({1, 2, 3});
    EXPECT_EQ(text->node()->position(), (Vector3{1, 2, 3}));
    EXPECT_FLOAT_EQ(text->lb->color().a, 1.0f);
    // Scale zero is the start of the pop, so the text has no size until the first step.
    EXPECT_EQ(text->MoveNode->localScale(), Vector3::zero());
    EXPECT_EQ(pool().GetList.size(), 1u);
    EXPECT_EQ(pool().PoolList.size(), static_cast<size_t>(kCount - 1));

    // Pop: linear over 0.2 s.
    engine->Step(0.1f);
    // Half of the 0.2 s pop has passed, so the scale is 0.5. The rise has not begun and the local
    // position is still zero.
    EXPECT_NEAR(text->MoveNode->localScale().x, 0.5f, 1e-4f);
    EXPECT_EQ(text->MoveNode->localPosition(), Vector3::zero());
    engine->Step(0.1f);
    EXPECT_NEAR(text->MoveNode->localScale().y, 1.0f, 1e-4f);

    // Rise and fade over 0.7 s: up to one unit, opacity falling as the height grows.
    float lastHeight = 0;
    int frames = 0;
    while (text->node()->activeSelf()) {
        engine->Step(0.05f);
        // The cap of 40 frames, 2 s in all, turns a text that stays active into a failure instead
        // of an endless loop.
        ASSERT_LT(++frames, 40) << "the text never went home";
        // The step that completes the rise also deactivates the node. Its final height and opacity
        // are checked after the loop.
        if (!text->node()->activeSelf()) break;
        const float height = text->MoveNode->localPosition().y;
        EXPECT_GT(height, lastHeight);
        // Opacity is one minus the height, so at a height of 0.25 it is 0.75.
        EXPECT_NEAR(text->lb->color().a, 1.0f - height, 1e-4f);
        EXPECT_FLOAT_EQ(text->MoveNode->localPosition().x, 0.0f);
        lastHeight = height;
    }
    EXPECT_GE(frames, 14);  // 0.7 s at 0.05 s a frame
    // Going home does not reset the pose: the moved part stays one unit up until the next
    // ShowMove.
    EXPECT_EQ(text->MoveNode->localPosition(), Vector3::up());
    EXPECT_NEAR(text->lb->color().a, 0.0f, 1e-6f);
    EXPECT_TRUE(pool().GetList.empty());
    EXPECT_EQ(pool().PoolList.size(), static_cast<size_t>(kCount));
    EXPECT_EQ(text->node()->parent(), pool().node());
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

TEST_F(TextComponentTest, TheRiseFollowsTheOutSineCurveAndTheOpacityFallsWithIt) {
    TextComponent* text = Take();
    ASSERT_NE(text, nullptr);
    text->ShowMove({0, 0, 0});
    // Two steps of 0.1 s finish the pop exactly, so the first step of the loop below is also the
    // first tenth of the rise.
    engine->Step(0.1f);
    engine->Step(0.1f);
    ASSERT_EQ(text->MoveNode->localScale(), Vector3::one());
    ASSERT_EQ(text->MoveNode->localPosition(), Vector3::zero());
    // Tenths of the 0.7 s rise: out-sine is sin(x * pi / 2), quick at first and slow at the top.
    for (int tenth = 1; tenth <= 9; ++tenth) {
        engine->Step(0.07f);
        // At five tenths this is sin(pi / 4), about 0.707, so the opacity should be near 0.293. A
        // linear rise would give 0.5 and fail.
        const float expected = std::sin(static_cast<float>(tenth) / 10.0f * std::numbers::pi_v<float> / 2.0f);
        EXPECT_NEAR(text->MoveNode->localPosition().y, expected, 1e-3f) << tenth << " tenths";
        EXPECT_NEAR(text->lb->color().a, 1.0f - expected, 1e-3f) << tenth << " tenths";
    }
}

TEST_F(TextComponentTest, ShowMoveSizesTheTextByTheWorldCameraZoom) {
    auto* root = Node::Create("WorldRoot")->AddComponent<LoadComponent>();
    auto* controller = Node::Create("WorldCamera")->AddComponent<CameraMoveComponent>();
    // The zoom range of 10 to 20 maps onto font sizes 0.5 to 1.5. A camera size of 12.5 lies a
    // quarter of the way along, giving 0.5 + 0.25 = 0.75. Sizes outside the range are held at its
    // ends, so 5 gives 0.5 and 40 gives 1.5.
    controller->WatchOrthographicSize = 10;
    controller->NormalOrthographicSize = 20;
    root->cameraMoveComponent = controller;
    WorldManager::Instance().component = root;
    Node* eye = Node::Create("Main Camera");
    // The tag is what makes this camera the one returned by Camera::main().
    eye->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic = true;
    ASSERT_EQ(engine::Camera::main(), camera);

    const struct {
        float orthographicSize;
        float fontSize;
    } cases[] = {{5, 0.5f}, {10, 0.5f}, {12.5f, 0.75f}, {15, 1.0f}, {20, 1.5f}, {40, 1.5f}};
    for (const auto& c : cases) {
        camera->orthographicSize = c.orthographicSize;
        TextComponent* text = Take();
        ASSERT_NE(text, nullptr);
        // None of the cases expects 99, so a font size that ShowMove left alone would show up.
        text->lb->SetFontSize(99);
        text->ShowMove({0, 0, 0});
        EXPECT_FLOAT_EQ(text->lb->fontSize(), c.fontSize) << "orthographic size " << c.orthographicSize;
        // Handed back after each case so that six cases can run on a pool of three texts.
        NodePoolManager::Instance()->RecycleNode(text->node());
    }
    // The world manager is a shared instance, so it must not keep a pointer to a node that belongs
    // to this test.
    WorldManager::Instance().component = nullptr;
}

TEST_F(TextComponentTest, ATextRecycledEarlyStopsWhereItIsAndRestartsFromThePopWhenReused) {
    TextComponent* text = Take();
    ASSERT_NE(text, nullptr);
    text->ShowMove({0, 0, 0});
    engine->Step(0.1f);
    engine->Step(0.1f);
    // With the pop done, this is 0.2 s into the 0.7 s rise, which puts the text at a height of
    // about 0.43.
    engine->Step(0.2f);
    const Vector3 stoppedAt = text->MoveNode->localPosition();
    ASSERT_GT(stoppedAt.y, 0.0f);
    NodePoolManager::Instance()->RecycleNode(text->node());
    EXPECT_EQ(pool().PoolList.size(), static_cast<size_t>(kCount));
    // A full second is longer than the 0.5 s the rise had left, so a tween still running on the
    // recycled text would have moved it.
    for (int i = 0; i < 5; ++i) engine->Step(0.2f);
    EXPECT_EQ(text->MoveNode->localPosition(), stoppedAt);

    TextComponent* again = nullptr;
    // The order in which the pool hands out its texts is not assumed. Up to kCount are taken until
    // the recycled one turns up.
    for (int i = 0; i < kCount && again != text; ++i) again = Take();
    ASSERT_EQ(again, text);
    again->ShowMove({0, 0, 0});
    EXPECT_EQ(again->MoveNode->localScale(), Vector3::zero());
    EXPECT_EQ(again->MoveNode->localPosition(), Vector3::zero());
    engine->Step(0.1f);
    EXPECT_NEAR(again->MoveNode->localScale().x, 0.5f, 1e-4f);
    for (int i = 0; i < 40 && again->node()->activeSelf(); ++i) engine->Step(0.05f);
    EXPECT_FALSE(again->node()->activeSelf());
    EXPECT_EQ(again->node()->parent(), pool().node());
    EXPECT_EQ(again->MoveNode->localPosition(), Vector3::up());
}

TEST_F(TextComponentTest, ShowGoldTextWritesTheAmountsBigNumberTextUnrounded) {
    // No text is passed in: the call takes one from the TextAnimation pool itself, as the count of
    // handed-out nodes below confirms.
    TextComponent* text = TextComponent::ShowGoldText(1234.9, {0, 1.5f, 0});
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->lb->text(), "+1.23K");
    EXPECT_EQ(text->node()->position(), (Vector3{0, 1.5f, 0}));
    EXPECT_EQ(pool().GetList.size(), 1u);
    // A cycle worth a fraction of a coin shows its fraction, as the purse counts it.
    struct Case {
        double gold;
        const char* shown;
    };
    // These amounts show at most two decimals and no trailing zeros, so 0.5 gives +0.5. The last
    // one rounds up to +1000 and does not switch to the K form.
    for (const Case& c : {Case{12.75, "+12.75"}, Case{0.5, "+0.5"}, Case{999.996, "+1000"}}) {
        TextComponent* fractional = TextComponent::ShowGoldText(c.gold, {0, 0, 0});
        ASSERT_NE(fractional, nullptr);
        EXPECT_EQ(fractional->lb->text(), c.shown) << c.gold;
    }
}

TEST(TextComponentFontSize, RunsFromHalfAtTheClosestZoomToOneAndAHalfAtTheWidest) {
    // The arguments are the camera's current size, the closest size and the widest size.
    EXPECT_FLOAT_EQ(TextComponent::FontSizeForZoom(10, 10, 20), 0.5f);
    EXPECT_FLOAT_EQ(TextComponent::FontSizeForZoom(20, 10, 20), 1.5f);
    // (15 - 10) / (20 - 10) is 0.5 of the range, and adding the smallest size of 0.5 gives 1.0.
    EXPECT_FLOAT_EQ(TextComponent::FontSizeForZoom(15, 10, 20), 1.0f);
    EXPECT_FLOAT_EQ(TextComponent::FontSizeForZoom(5, 10, 20), 0.5f);
    EXPECT_FLOAT_EQ(TextComponent::FontSizeForZoom(40, 10, 20), 1.5f);
    // No zoom range at all: the closest size rather than a division by zero.
    EXPECT_FLOAT_EQ(TextComponent::FontSizeForZoom(10, 10, 10), 0.5f);
}

}  // namespace
}  // namespace game
