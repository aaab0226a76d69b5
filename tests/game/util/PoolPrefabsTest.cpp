/*
 * Builds pools from the shipped templates and checks what comes out of them. The general record
 * supplies the template paths, the template validator reports problems, and NodePoolManager hands
 * out a node whose children, text, sprite and animation are inspected. The fixture points the
 * resource root and the config at the shipped directory. The remaining tests compare alignment
 * names with their enums and copy a label that was changed after it was created.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/EnumTable.h"
#include "engine/template/Instantiate.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/util/AbstractPool.h"
#include "game/util/BasePoolComponent.h"
#include "game/util/NodePoolManager.h"
#include "game/util/PoolTestSupport.h"

namespace game {
namespace {

using engine::Node;

/// The node pools start-up builds from the shipped templates the general record names.
class PoolPrefabsTest : public test::PoolTest {
protected:
    // The old root is saved before SetRoot replaces it. The root is shared by the whole process,
    // so the destructor puts it back for whatever test runs next.
    PoolPrefabsTest() : previousRoot(engine::Resources::Root()) {
        engine::Resources::SetRoot(TYCOON_RESOURCES_DIR);
        ConfigManager::Instance().SetResourcesDir(TYCOON_RESOURCES_DIR);
    }
    ~PoolPrefabsTest() override { engine::Resources::SetRoot(previousRoot); }

    std::filesystem::path previousRoot;
};

TEST_F(PoolPrefabsTest, TheFloatingTextPoolHandsOutARisingLabel) {
    const General* general = ConfigManager::general();
    ASSERT_TRUE(general);
    EXPECT_EQ(general->LbText, "Prefabs/LbText");
    // Each problem found becomes its own failure without stopping the test, so one run lists them
    // all.
    for (const auto& p : engine->templates().Validate(general->LbText)) ADD_FAILURE() << p.ToString();

    NodePoolManager::Instance()->AddNodePool(PoolType::TextAnimation, general->LbText, 3);
    Node* canvas = Node::Create("worldCanvas");
    Node* text = NodePoolManager::Instance()->GetNode(PoolType::TextAnimation, canvas);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->name(), "LbText");
    Node* move = text->Find("MoveNode");
    ASSERT_TRUE(move);
    // Looks for the child before asking for its component, so a missing lb ends in the assertion
    // below and not in a null dereference.
    auto* label = move->Find("lb") ? move->Find("lb")->GetComponent<engine::RichText>() : nullptr;
    ASSERT_TRUE(label);
    // A search from the top of the node must reach this same label. Another text placed ahead of
    // it in the template would be returned instead.
    EXPECT_EQ(text->GetComponentInChildren<engine::RichText>(true), label) << "the first text under the node";
    EXPECT_EQ(label->alignment(), engine::TextAlignmentOptions::Center);
    EXPECT_FLOAT_EQ(label->fontSize(), 1.0f);
    EXPECT_EQ(text->GetComponent<AbstractPool>()->poolType, PoolType::TextAnimation);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

TEST_F(PoolPrefabsTest, TheFingerPoolHandsOutAVisibleFingerThatPressesByItself) {
    const General* general = ConfigManager::general();
    ASSERT_TRUE(general);
    EXPECT_EQ(general->Finger, "Prefabs/Finger");
    // Checked before the pool is built, so a broken template is reported by its own problems
    // first.
    for (const auto& p : engine->templates().Validate(general->Finger)) ADD_FAILURE() << p.ToString();

    NodePoolManager::Instance()->AddNodePool(PoolType::Finger, general->Finger, 4);
    EXPECT_EQ(NodePoolManager::Instance()->GetPool(PoolType::Finger)->PoolList.size(), 4u);
    Node* finger = NodePoolManager::Instance()->GetNode(PoolType::Finger, Node::Create("UIGuide"));
    ASSERT_TRUE(finger);
    // The hand is the finger sprite, drawn opaque, and lets touches through to what it
    // points at.
    Node* hand = finger->Find("body/hand/finger");
    ASSERT_TRUE(hand);
    const auto* image = hand->GetComponent<engine::Image>();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->sprite, "Sprites/Finger.png");
    EXPECT_EQ(image->color.a, 1.0f);
    // If the image took touches, it would block the control it points at.
    EXPECT_FALSE(image->raycastTarget);
    // The press motion is the template's own: the hand moves and comes back each loop.
    auto* animation = finger->Find("body")->GetComponent<engine::Animation>();
    ASSERT_TRUE(animation);
    ASSERT_TRUE(animation->clip);
    // Nothing here starts the animation, so the template has to start it by itself.
    EXPECT_TRUE(animation->isPlaying());
    Node* moving = finger->Find("body/hand");
    // Starts far above any real distance, and farthest starts at 0, so the first sample replaces
    // the starting value of nearest.
    float nearest = 1e9f;
    float farthest = 0;
    // Forty steps of 0.02 seconds cover 0.8 seconds. The distance from the local origin is sampled
    // after each step, and the window has to be long enough to catch both ends of the motion.
    for (int i = 0; i < 40; ++i) {
        engine->Step(0.02f);
        const float away = moving->localPosition().Magnitude();
        nearest = std::min(nearest, away);
        farthest = std::max(farthest, away);
    }
    // The hand has to come within 1 of its origin and also move more than 20 away. A still hand
    // would fail one of the two checks.
    EXPECT_LT(nearest, 1.0f);
    EXPECT_GT(farthest, 20.0f);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

TEST_F(PoolPrefabsTest, LabelAlignmentsAreNamedAsTheLabelsNameThem) {
    const engine::EnumTable* rich = engine->components().FindEnum("TextAlignmentOptions");
    const engine::EnumTable* plain = engine->components().FindEnum("TextAnchor");
    ASSERT_TRUE(rich && plain);
    // Covers the values 0 to 8 in both enums. The registered tables and EnumName must agree on
    // each, or a name written by one could not be read through the other.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(rich->Format(i), engine::EnumName(static_cast<engine::TextAlignmentOptions>(i)));
        EXPECT_EQ(plain->Format(i), engine::EnumName(static_cast<engine::TextAnchor>(i)));
    }
}

TEST_F(PoolPrefabsTest, ALiveLabelIsCopiedWithItsText) {
    Node* original = engine::Instantiate("Prefabs/LbText", Node::Create("Templates"));
    ASSERT_TRUE(original);
    auto* label = original->GetComponentInChildren<engine::RichText>(true);
    // Text and colour are changed on the live node before the pool is built from it. A copy made
    // afresh from the prefab path would lack "+1.5K".
    label->SetText("+1.5K");
    label->SetColor(engine::Color::white());
    BasePoolComponent* pool = BasePoolComponent::Init(original, nullptr, nullptr, 1);
    Node* copy = pool->GetNode();
    ASSERT_TRUE(copy);
    auto* copied = copy->GetComponentInChildren<engine::RichText>(true);
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->text(), "+1.5K");
    EXPECT_EQ(copied->color(), engine::Color::white());
    // The pool switches off the live node it copies from, so the original does not stay on show
    // beside its copies.
    EXPECT_FALSE(original->activeSelf());
}

}  // namespace
}  // namespace game
