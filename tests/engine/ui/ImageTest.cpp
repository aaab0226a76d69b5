/*
 * Checks the image as an element of the interface: whether it catches touches, which rectangle it
 * fills and which colour it is drawn in. The scenes hang under one canvas, and results are read
 * straight from the components or by pressing through the event system. A label is included to
 * show that a drawn child passes its press up to the button it lies on.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::test;

namespace {

class ImageTest : public UiTest {
protected:
    ImageTest() { canvas = MakeCanvas("Canvas"); }
    Canvas* canvas = nullptr;
};

TEST_F(ImageTest, AnImageTakesTouchesUnlessItIsNoRaycastTarget) {
    Button* button = MakeButton("Button", canvas->node(), {0, 0}, {100, 100});
    RectTransform* cover =
        MakeRect("Cover", canvas->node(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    auto* image = cover->node()->AddComponent<Image>();
    EXPECT_FALSE(events()->Press(button)) << "the image covers the button";
    image->raycastTarget = false;
    EXPECT_TRUE(events()->Press(button));
}

TEST_F(ImageTest, ALabelTakesTouchesForTheButtonItSitsOn) {
    Button* button = MakeButton("Button", canvas->node(), {0, 0}, {200, 100});
    // Anchors 0 to 1 with no extra size stretch the label over the whole button, so it is the
    // first hit anywhere on it.
    RectTransform* label = MakeRect("Label", button->node(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    label->node()->AddComponent<Text>()->SetText("Buy");
    EXPECT_EQ(events()->RaycastAll({375, 667}).front().node.Get(), label->node());
    EXPECT_EQ(events()->PressAt({375, 667}), button->node());
}

TEST_F(ImageTest, WithoutARectangleTheImageUsesItsOwnSize) {
    Node* node = Node::Create(engine, "Icon", canvas->node());
    auto* image = node->AddComponent<Image>();
    // Used only while the node has no RectTransform: 40 x 20 around the centre starts at (-20,
    // -10). Once one is added, its 80 x 60 wins.
    image->sizeDelta = {40, 20};
    EXPECT_TRUE(NearRect(image->GetLocalRect(), {-20, -10, 40, 20}));
    node->AddComponent<RectTransform>()->sizeDelta = {80, 60};
    EXPECT_TRUE(NearRect(image->GetLocalRect(), {-40, -30, 80, 60}));
}

TEST_F(ImageTest, NativeSizeSizesTheRectangle) {
    RectTransform* rt = MakeRect("Icon", canvas->node(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1});
    auto* image = rt->node()->AddComponent<Image>();
    image->SetNativeSize({64, 32});
    EXPECT_TRUE(NearPoint(rt->rect().size(), {64, 32}));
    // One negative side refuses the whole call and logs an error; the width and height of 64 x 32
    // both stay.
    image->SetNativeSize({-1, 5});
    EXPECT_TRUE(NearPoint(rt->rect().size(), {64, 32}));
    EXPECT_TRUE(Logged(LogLevel::Error, "native size must be finite"));
}

TEST_F(ImageTest, TheDrawnColourCombinesColourTintAndGroupOpacity) {
    RectTransform* rt = MakeRect("Icon", canvas->node(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1});
    auto* image = rt->node()->AddComponent<Image>();
    // Colour and tint multiply per channel: red 1 x 0.5, green 0.5 x 1. Alpha also takes both
    // groups, 0.8 x 0.5 x 0.5 = 0.2, and ignoring the parent group leaves 0.4.
    image->color = {1, 0.5f, 0.25f, 0.8f};
    image->SetTint({0.5f, 1, 1, 1});
    canvas->node()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    rt->node()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    const Color c = image->GetDrawColor();
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_FLOAT_EQ(c.b, 0.25f);
    EXPECT_FLOAT_EQ(c.a, 0.8f * 0.25f);
    rt->node()->GetComponent<CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(image->GetDrawColor().a, 0.8f * 0.5f);
}

}  // namespace
