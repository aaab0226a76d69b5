/*
 * These tests check how a follower component places an icon beside a text label whose width
 * changes, and how it can shift the label so that icon and text together sit centred. The fixture
 * builds the label while it is inactive, a test adjusts the follower's fields, and Build then
 * wakes the node and runs one frame, after which positions are compared. The last test checks the
 * text width calculation alone, without a scene.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scene/FollowTextComponent.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

using engine::Vector2;

// A price label of font size 20 with a 40-wide coin icon as its first child.
class FollowTextComponentTest : public test::GameTest {
protected:
    FollowTextComponentTest() {
        textNode = engine::Node::Create(*engine, "lb_price");
        // Kept inactive so that a test can still set isCenter, CenterPos or followNode before the
        // component first runs.
        textNode->SetActive(false);
        textRect = textNode->AddComponent<engine::RectTransform>();
        textRect->SetAnchoredPosition({0, 30});
        label = textNode->AddComponent<engine::Text>();
        label->SetFontSize(20);
        label->SetText("1234");  // four half-width digits: 40 wide
        iconNode = engine::Node::Create(*engine, "icon", textNode);
        icon = iconNode->AddComponent<engine::RectTransform>();
        // Stretched anchors differ from the centred ones, so a test can tell whether the component
        // has rewritten them.
        icon->anchorMin = {0, 0};
        icon->anchorMax = {1, 1};
        icon->sizeDelta = {40, 40};
        follow = textNode->AddComponent<FollowTextComponent>();
        follow->space = 6;
    }

    void Build() {
        textNode->SetActive(true);
        engine->Step(1 / 60.0f);
    }

    engine::Node* textNode = nullptr;
    engine::RectTransform* textRect = nullptr;
    engine::Text* label = nullptr;
    engine::Node* iconNode = nullptr;
    engine::RectTransform* icon = nullptr;
    FollowTextComponent* follow = nullptr;
};

TEST_F(FollowTextComponentTest, TheIconStandsTheGapLeftOfTheCentredTextAsItsWidthChanges) {
    Build();
    EXPECT_EQ(follow->followNode, icon);
    EXPECT_EQ(icon->anchorMin, (Vector2{0.5f, 0.5f}));  // the first child is anchored at the centre
    EXPECT_EQ(icon->anchorMax, (Vector2{0.5f, 0.5f}));
    // Half of both widths plus the gap: (40 + 40) / 2 + 6 = 46 to the left. With eight digits the
    // text is 80 wide and the icon moves to -66.
    EXPECT_EQ(icon->anchoredPosition(), (Vector2{-(40 + 40) / 2.0f - 6, 0}));
    label->SetText("12345678");
    engine->Step(1 / 60.0f);
    EXPECT_EQ(icon->anchoredPosition(), (Vector2{-(40 + 80) / 2.0f - 6, 0}));
    EXPECT_EQ(textRect->anchoredPosition(), (Vector2{0, 30}));  // without isCenter the text stays
}

TEST_F(FollowTextComponentTest, CentringMovesTheTextByHalfTheIconAndGapWhileTheIconShows) {
    follow->isCenter = true;
    follow->CenterPos = 100;
    Build();
    // The text moves right by half of what the icon adds: (40 + 6) / 2 = 23, so x is 123. Only x
    // changes; y keeps its 30.
    EXPECT_EQ(textRect->anchoredPosition(), (Vector2{100 + (40 + 6) / 2.0f, 30}));
    iconNode->SetActive(false);
    engine->Step(1 / 60.0f);
    EXPECT_EQ(textRect->anchoredPosition(), (Vector2{100, 30}));
}

TEST_F(FollowTextComponentTest, AnIconSetInTheFieldIsUsedAsItIs) {
    engine::Node* other = engine::Node::Create(*engine, "coin", textNode);
    auto* coin = other->AddComponent<engine::RectTransform>();
    coin->sizeDelta = {20, 20};
    follow->followNode = coin;
    Build();
    // The 20-wide coin gives (20 + 40) / 2 + 6 = 36, so the size comes from the assigned icon.
    EXPECT_EQ(coin->anchoredPosition(), (Vector2{-(20 + 40) / 2.0f - 6, 0}));
    EXPECT_EQ(icon->anchorMin, (Vector2{0, 0}));  // the first child is left alone
}

TEST(FollowTextWidth, FullWidthCharactersTakeAWholeFontSizeAndTheWidestLineCounts) {
    struct Case {
        const char* text;
        float width;
    };
    // At size 20 a half-width character takes 10 and a full-width one 20. "x金" gives 10 + 20 = 30,
    // and "金\nabcdef" gives the larger of 20 and 60.
    for (const Case& c : {Case{"", 0}, Case{"ab", 20}, Case{"金币", 40}, Case{"x金", 30}, Case{"abcd\n金", 40},
                          Case{"金\nabcdef", 60}, Case{"１２", 40}}) {
        EXPECT_FLOAT_EQ(FollowTextComponent::RenderedWidth(c.text, 20), c.width) << c.text;
    }
}

}  // namespace
}  // namespace game
