/*
 * Exercises the ExtendMethod helpers on real nodes, images and labels: component and path lookup,
 * rotation, sprites, percent text, switching nodes on and off, and mapping lists. Several tests
 * pass null or an unknown name and expect a log entry in place of a crash. SetImageTest builds on
 * the base fixture by loading a small sprite table from a temporary directory, through which
 * sprite names become paths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/VectorChecks.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/TempResources.h"
#include "game/support/GameTest.h"
#include "game/util/ComTool.h"
#include "game/util/ExtendMethod.h"

namespace game {
namespace {

using engine::Node;
using engine::Vector3;
using engine::test::Near;

class ExtendMethodTest : public test::GameTest {
protected:
    // The size source outlives the fixture, and one test installs a lambda that refers to its own
    // local vector. Clearing it here keeps later tests from calling into a vector that is gone.
    ~ExtendMethodTest() override { ExtendMethod::SetSpriteSizeSource(nullptr); }
};

class Marker : public engine::Component {};

// Counts its enable and disable notices.
class EnableCounter : public engine::Behaviour {
public:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    int enables = 0, disables = 0;
};

TEST_F(ExtendMethodTest, GetOrSetComponentReturnsTheOneThereOrAddsOne) {
    Node* n = Node::Create("n");
    Marker* added = ExtendMethod::GetOrSetComponent<Marker>(n);
    ASSERT_NE(added, nullptr);
    // The second call must hand back the same pointer and leave a single Marker on the node.
    EXPECT_EQ(ExtendMethod::GetOrSetComponent<Marker>(n), added);
    EXPECT_EQ(n->GetComponents<Marker>().size(), 1u);
    EXPECT_EQ(ExtendMethod::GetOrSetComponent<Marker>(nullptr), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "GetOrSetComponent node is null"));
}

TEST_F(ExtendMethodTest, GetWndTransformFindsByPathAndLogsWhatIsMissing) {
    Node* root = Node::Create("UIMain");
    Node* panel = Node::Create("Panel", root);
    Node* button = Node::Create("btnShop", panel);
    button->AddComponent<Marker>();
    // Switched off before the lookups, so the button is inactive through its parent when it is
    // searched for.
    panel->SetActive(false);

    EXPECT_EQ(ExtendMethod::GetWndTransform(root, "Panel/btnShop"), button) << "inactive nodes are found";
    EXPECT_EQ(ExtendMethod::GetWndComponent<Marker>(root, "Panel/btnShop"), button->GetComponent<Marker>());
    // The path is found and only the component is missing. That gives null without an error,
    // unlike a path that leads nowhere.
    EXPECT_EQ(ExtendMethod::GetWndComponent<EnableCounter>(root, "Panel"), nullptr);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));

    EXPECT_EQ(ExtendMethod::GetWndTransform(root, "Panel/btnStore"), nullptr);
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "GetWndTransform node find path:Panel/btnStore transformName:UIMain"));
    // A failed component lookup reports the same message as a failed node lookup, with the path
    // asked for and the name of the root.
    EXPECT_EQ(ExtendMethod::GetWndComponent<Marker>(root, "Nope"), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "GetWndTransform node find path:Nope transformName:UIMain"));
}

TEST_F(ExtendMethodTest, GetLookTargetTurnsTheNodesForwardTowardsTheTarget) {
    Node* parent = Node::Create("parent");
    // The offset parent makes local and world positions differ. The node stands at (6, 2, 3) in
    // the world, so the direction is (-10, 6, -2); using the local position would give (-5, 6, -2)
    // and fail.
    parent->SetPosition({5, 0, 0});
    Node* n = Node::Create("n", parent);
    n->SetLocalPosition({1, 2, 3});
    const Vector3 target{-4, 8, 1};
    const auto q = ExtendMethod::GetLookTarget(n, target);
    EXPECT_TRUE(Near(q * Vector3::forward(), (target - n->position()).Normalized()));
    EXPECT_EQ(q, ComTool::GetLookTarget(n->position(), target, Vector3::forward()));
}

// Supplies a two-row sprite table and an image whose starting colour and size differ from what the
// helpers set, so both changes and the lack of them are visible.
class SetImageTest : public ExtendMethodTest {
protected:
    SetImageTest() {
        // The table has to be on disk and the directory set before LoadConfig reads it. Gold and
        // Diamond are the only names SetImage can resolve in these tests.
        resources.Write(
            "SpriteConfig.json",
            R"({"type": "SpriteConfig", "records": [{"ImageName": "Gold", "ImageSprite": "Sprites/Gold.png"},)"
            R"( {"ImageName": "Diamond", "ImageSprite": "Sprites/Diamond.png"}]})");
        ConfigManager::Instance().SetResourcesDir(resources.dir());
        ConfigManager::Instance().LoadConfig();
        image = Node::Create("icon")->AddComponent<engine::Image>();
        // The three colour channels differ from one another and alpha is neither 0 nor 1, so a
        // helper that overwrites more than alpha is noticed.
        image->color = {1, 0.5f, 0, 0.25f};
        image->sizeDelta = {100, 100};
    }
    test::TempResources resources;
    engine::Image* image = nullptr;
};

TEST_F(SetImageTest, AKnownSpriteIsShownOpaqueWithItsColourKept) {
    ExtendMethod::SetImage(image, "Gold", false);
    EXPECT_EQ(image->sprite, "Sprites/Gold.png");
    // Only alpha moves, from 0.25 to 1. The size stays at 100 by 100 because the last argument is
    // false.
    EXPECT_EQ(image->color, (engine::Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(image->sizeDelta, (engine::Vector2{100, 100}));
}

TEST_F(SetImageTest, NativeSizeTakesTheSpritesSize) {
    std::vector<std::string> asked;
    // Records what it is asked for, which shows that the source receives the resolved sprite path
    // and not the table name Diamond.
    ExtendMethod::SetSpriteSizeSource([&](const std::string& path) -> std::optional<engine::Vector2> {
        asked.push_back(path);
        return engine::Vector2{64, 32};
    });
    ExtendMethod::SetImage(image, "Diamond", true);
    EXPECT_EQ(asked, std::vector<std::string>{"Sprites/Diamond.png"});
    EXPECT_EQ(image->sizeDelta, (engine::Vector2{64, 32}));

    // Without a source the size cannot be known. The sprite is still set, the old size stays and a
    // warning is logged.
    ExtendMethod::SetSpriteSizeSource(nullptr);
    image->sizeDelta = {10, 10};
    ExtendMethod::SetImage(image, "Gold", true);
    EXPECT_EQ(image->sprite, "Sprites/Gold.png");
    EXPECT_EQ(image->sizeDelta, (engine::Vector2{10, 10}));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "SetImage cannot size the image to sprite Gold"));
}

TEST_F(SetImageTest, AnUnknownSpriteLeavesThePreviousSpriteAndTransparency) {
    ExtendMethod::SetImage(image, "Gold", false);
    ExtendMethod::ClearImage(image);
    // ClearImage has just removed the sprite, so one is put back by hand while alpha stays 0. A
    // failed lookup must then leave both alone, neither replacing the sprite nor making the image
    // opaque.
    image->sprite = "Sprites/Gold.png";
    ExtendMethod::SetImage(image, "Nope", true);
    EXPECT_EQ(image->sprite, "Sprites/Gold.png");
    EXPECT_FLOAT_EQ(image->color.a, 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, ":没有找到此值:Nope"));
}

TEST_F(SetImageTest, ClearImageRemovesTheSpriteAndMakesItTransparent) {
    ExtendMethod::SetImage(image, "Gold", false);
    ExtendMethod::ClearImage(image);
    EXPECT_EQ(image->sprite, "");
    EXPECT_EQ(image->color, (engine::Color{1, 0.5f, 0, 0}));
    // Both helpers must accept a null image and log it under their own names.
    ExtendMethod::ClearImage(nullptr);
    ExtendMethod::SetImage(nullptr, "Gold", false);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "ClearImage image is null"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "SetImage image is null"));
}

TEST_F(ExtendMethodTest, ToPercentKeepsThreeSignificantDigits) {
    struct Case {
        float number;
        const char* text;
    };
    // The number of decimals shrinks as the integer part grows: 5.00, 50.0, 150. Below one
    // percent, leading zeros do not count, so 0.0005 gives 0.0500%. Integer digits are never cut,
    // as 2500% shows, and zero of either sign is written as a bare 0%.
    const Case cases[] = {
        {0.05f, "5.00%"}, {0.5f, "50.0%"},      {1.5f, "150%"},     {0.123f, "12.3%"}, {0.999f, "99.9%"},
        {0.0f, "0%"},     {-0.0f, "0%"},        {1.0f, "100%"},     {0.1f, "10.0%"},   {0.0123f, "1.23%"},
        {25.0f, "2500%"}, {0.0005f, "0.0500%"}, {-0.05f, "-5.00%"},
    };
    for (const auto& c : cases) EXPECT_EQ(ExtendMethod::ToPercent(c.number), c.text) << c.number;
}

TEST_F(ExtendMethodTest, SetActiveExpendSwitchesOnlyWhenTheOwnFlagDiffers) {
    Node* n = Node::Create("n");
    auto* counter = n->AddComponent<EnableCounter>();
    // Adding the component to an active node already counts as one enable, so later counts start
    // from 1.
    ASSERT_EQ(counter->enables, 1);

    ExtendMethod::SetActiveExpend(n, true);
    EXPECT_EQ(counter->enables, 1) << "an active node hears no second enable";
    ExtendMethod::SetActiveExpend(n, false);
    // The repeated call finds the flag already false, so disables stays at 1.
    ExtendMethod::SetActiveExpend(n, false);
    EXPECT_FALSE(n->activeSelf());
    EXPECT_EQ(counter->disables, 1);
    ExtendMethod::SetActiveExpend(n, true);
    EXPECT_EQ(counter->enables, 2);

    // Under an inactive parent the own flag is what counts.
    Node* parent = Node::Create("parent");
    n->SetParent(parent);
    parent->SetActive(false);
    ExtendMethod::SetActiveExpend(n, true);
    // The node's own flag is true although the inactive parent keeps it hidden. Comparing against
    // activeInHierarchy would see a difference where there is none.
    EXPECT_TRUE(n->activeSelf());
    EXPECT_FALSE(n->activeInHierarchy());
    ExtendMethod::SetActiveExpend(nullptr, true);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "SetActiveExpend node is null"));
}

TEST_F(ExtendMethodTest, SetTextMapAndSingleCoordinates) {
    auto* label = Node::Create("label")->AddComponent<engine::Text>();
    ExtendMethod::SetText(label, "金币");
    EXPECT_EQ(label->text(), "金币");
    ExtendMethod::SetText(nullptr, "x");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "SetText label is null"));

    const std::vector<int> levels{1, 2, 3};
    // The element type of the result follows what the function returns: ints become strings here,
    // and the empty list below becomes a list of doubles.
    EXPECT_EQ(ExtendMethod::Map(levels, [](int v) { return "Lv" + std::to_string(v); }),
              (std::vector<std::string>{"Lv1", "Lv2", "Lv3"}));
    EXPECT_TRUE(ExtendMethod::Map(std::vector<int>{}, [](int v) { return v * 2.0; }).empty());

    Node* n = Node::Create("n");
    n->SetLocalPosition({1, 2, 3});
    ExtendMethod::SetLocalPositionX(n, -7);
    EXPECT_EQ(n->localPosition(), (Vector3{-7, 2, 3}));
    // x must still be -7 from the call before, which shows that each setter reads the current
    // position and replaces one coordinate.
    ExtendMethod::SetLocalPositionZ(n, 9);
    EXPECT_EQ(n->localPosition(), (Vector3{-7, 2, 9}));
}

}  // namespace
}  // namespace game
