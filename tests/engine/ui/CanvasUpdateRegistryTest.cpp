/*
 * Checks which UI changes put an element into the engine's two rebuild queues, one for graphics
 * and one for layout, and when those queues empty again. The fixture builds a label, a rich text
 * and an icon under one canvas and runs a frame, so a test starts with nothing queued. Tests then
 * change elements and compare the queues as lists of node names, often stepping the engine to see
 * them drained. Frame hooks look at the queues from inside a frame, since the entries are gone
 * once Step returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::test {
namespace {

class CanvasUpdateRegistryTest : public UiTest {
protected:
    // The tests compare against the node names Label, Rich and Icon, so renaming a node here means
    // changing the expected lists too.
    CanvasUpdateRegistryTest() {
        canvas = MakeCanvas("Canvas");
        label = MakeRect("Label", canvas->node(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 50});
        text = label->node()->AddComponent<Text>();
        rich = MakeRect("Rich", canvas->node(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 50})
                   ->node()
                   ->AddComponent<RichText>();
        icon = MakeRect("Icon", canvas->node(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {64, 64});
        image = icon->node()->AddComponent<Image>();
        // Building the tree moved rectangles: start from a drawn frame.
        engine.Step(0.016f);
    }

    CanvasUpdateRegistry& registry() { return engine.canvasUpdates(); }
    // Returns names in queue order with repeats kept, so one comparison checks both the order and
    // that an element is queued once. Each queued pointer is dereferenced, so the queue must not
    // hold a freed element when this runs.
    std::vector<std::string> GraphicNames() {
        std::vector<std::string> names;
        for (const Graphic* g : registry().graphicRebuildQueue()) names.push_back(g->node()->name());
        return names;
    }
    std::vector<std::string> LayoutNames() {
        std::vector<std::string> names;
        for (const RectTransform* rt : registry().layoutRebuildQueue()) names.push_back(rt->node()->name());
        return names;
    }

    Canvas* canvas = nullptr;
    RectTransform* label = nullptr;
    Text* text = nullptr;
    RichText* rich = nullptr;
    RectTransform* icon = nullptr;
    Image* image = nullptr;
};

TEST_F(CanvasUpdateRegistryTest, AFreshlyDrawnFrameLeavesBothQueuesEmpty) {
    EXPECT_TRUE(registry().graphicRebuildQueue().empty());
    EXPECT_TRUE(registry().layoutRebuildQueue().empty());
}

TEST_F(CanvasUpdateRegistryTest, EachKindOfLookChangeQueuesItsGraphic) {
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* element;
    };
    // The cases run in order on the same elements and their effects stay, so a new case needs a
    // value that differs from what the earlier ones left. Setting an equal value would queue
    // nothing.
    const std::vector<Case> cases = {
        {"text", [&] { text->SetText("gold"); }, "Label"},
        {"text colour", [&] { text->SetColor(Color(1, 0, 0)); }, "Label"},
        {"text size", [&] { text->SetFontSize(30); }, "Label"},
        {"rich text", [&] { rich->SetText("<b>9</b>"); }, "Rich"},
        {"rich colour", [&] { rich->SetColor(Color(1, 0, 0)); }, "Rich"},
        {"image colour", [&] { image->SetColor(Color(1, 0, 0)); }, "Icon"},
        {"sprite", [&] { image->SetSprite("Sprites/Gold.png"); }, "Icon"},
        {"fill", [&] { image->SetFillAmount(0.25f); }, "Icon"},
        {"tint", [&] { image->SetTint(Color::black()); }, "Icon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // The list must match exactly, so a change that queued a second element or the same one
        // twice fails too.
        EXPECT_EQ(GraphicNames(), std::vector<std::string>{c.element});
        engine.Step(0.016f);
        EXPECT_TRUE(registry().graphicRebuildQueue().empty());
    }
}

TEST_F(CanvasUpdateRegistryTest, SettingTheSameValueAgainIsNoChange) {
    text->SetText("gold");
    image->SetSprite("Sprites/Gold.png");
    image->SetFillAmount(0.5f);
    image->SetTint(Color::black());
    // This frame drains the entries made by the first round of setters. Without it they would
    // still be queued at the end and hide whether the repeated calls queued anything.
    engine.Step(0.016f);
    text->SetText("gold");
    image->SetSprite("Sprites/Gold.png");
    image->SetFillAmount(0.5f);
    image->SetTint(Color::black());
    image->SetColor(image->color);
    EXPECT_TRUE(registry().graphicRebuildQueue().empty());
}

// Icon stays ahead of Label although the image changes last: a later change neither adds an entry
// nor moves the existing one.
TEST_F(CanvasUpdateRegistryTest, AnElementQueuesOncePerFrameInTheOrderItFirstChanged) {
    image->SetColor(Color(1, 0, 0));
    text->SetText("a");
    text->SetText("b");
    image->SetFillAmount(0.1f);
    EXPECT_EQ(GraphicNames(), (std::vector<std::string>{"Icon", "Label"}));
    EXPECT_TRUE(registry().IsQueued(*text));
    EXPECT_FALSE(registry().IsQueued(*rich));
}

TEST_F(CanvasUpdateRegistryTest, EachKindOfLayoutChangeQueuesItsRectangle) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // Effects add up here as well. The offsets are shifted from their present values, so they are
    // real changes whatever ran before. The native size is set through the image but queues the
    // rectangle on the same node, and SetLayoutDirty queues without any new value.
    const std::vector<Case> cases = {
        {"anchored position",
         [&] {
             icon->SetAnchoredPosition({10, 20});
         }},
        {"offset min",
         [&] {
             icon->SetOffsetMin(icon->offsetMin() + Vector2{5, 0});
         }},
        {"offset max",
         [&] {
             icon->SetOffsetMax(icon->offsetMax() + Vector2{0, 5});
         }},
        {"scale",
         [&] {
             icon->SetLocalScale({2, 2, 1});
         }},
        {"size", [&] { icon->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 90); }},
        {"stretch", [&] { icon->Stretch(); }},
        {"native size",
         [&] {
             image->SetNativeSize({32, 48});
         }},
        {"marked by hand", [&] { icon->SetLayoutDirty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(LayoutNames(), std::vector<std::string>{"Icon"});
        engine.Step(0.016f);
        EXPECT_TRUE(registry().layoutRebuildQueue().empty());
    }
}

TEST_F(CanvasUpdateRegistryTest, LayoutSettersThatChangeNothingDoNotQueue) {
    icon->SetAnchoredPosition(icon->anchoredPosition());
    icon->SetOffsetMin(icon->offsetMin());
    icon->SetLocalScale(icon->localScale());
    // The icon's anchors meet in one point, so its height is its own 64 units and does not depend
    // on the canvas; setting it again changes nothing.
    icon->SetSizeWithCurrentAnchors(RectAxis::Vertical, icon->rect().height);
    EXPECT_TRUE(registry().layoutRebuildQueue().empty());
}

// Two ways of being out of play are covered. The icon's whole node is inactive, which keeps both
// its graphic and its rectangle out, while the label's node stays active and only its Text is
// disabled.
TEST_F(CanvasUpdateRegistryTest, HiddenOrDisabledElementsDoNotQueue) {
    icon->node()->SetActive(false);
    image->SetColor(Color(1, 0, 0));
    icon->SetAnchoredPosition({1, 1});
    text->SetEnabled(false);
    text->SetText("hidden");
    EXPECT_TRUE(registry().graphicRebuildQueue().empty());
    EXPECT_TRUE(registry().layoutRebuildQueue().empty());
}

TEST_F(CanvasUpdateRegistryTest, ChangesOutsideAFrameAreSeenByTheNextFrameUntilItHasDrawn) {
    text->SetText("between frames");
    // Each Step adds one entry to each list. The leading 1 shows the change is still queued in
    // both phases of the first frame, and the 0 that it was drained before the second frame
    // reached them. The hooks refer to these locals, so no frame may run after the test body ends.
    std::vector<std::size_t> seenAtEndOfFrame, seenAtDraw;
    engine.AddFrameHook(FramePhase::EndOfFrame,
                        [&] { seenAtEndOfFrame.push_back(registry().graphicRebuildQueue().size()); });
    engine.AddFrameHook(FramePhase::Draw, [&] { seenAtDraw.push_back(registry().graphicRebuildQueue().size()); });
    engine.Step(0.016f);
    engine.Step(0.016f);
    EXPECT_EQ(seenAtEndOfFrame, (std::vector<std::size_t>{1, 0}));
    EXPECT_EQ(seenAtDraw, (std::vector<std::size_t>{1, 0}));
}

// Icon waits in both queues and Label only in the graphic one, so the result shows that freeing an
// element removes both of its entries and leaves the other element's entry alone.
TEST_F(CanvasUpdateRegistryTest, AnElementFreedWhileQueuedLeavesTheQueues) {
    image->SetColor(Color(1, 0, 0));
    icon->SetAnchoredPosition({3, 3});
    text->SetText("stays");
    std::vector<std::string> graphicsAtDraw, layoutsAtDraw;
    // The names are collected during Draw because a finished Step leaves the queues empty anyway,
    // which would hide an entry that outlived its node.
    engine.AddFrameHook(FramePhase::Draw, [&] {
        graphicsAtDraw = GraphicNames();
        layoutsAtDraw = LayoutNames();
    });
    Node::Destroy(icon->node());
    engine.Step(0.016f);  // frees the node before drawing
    EXPECT_EQ(graphicsAtDraw, std::vector<std::string>{"Label"});
    EXPECT_TRUE(layoutsAtDraw.empty());
}

}  // namespace
}  // namespace engine::test
