/*
 * Checks how anchors, pivot, position and size resolve to a rectangle, to the node's local
 * position and to pixels on the screen. A table of placements runs through one parameterised test,
 * and single tests cover offsets, resizing, moved and scaled nodes and refused values. The chain
 * is the same throughout: the anchors pick a span of the parent's rectangle, sizeDelta is added to
 * that span, the pivot fixes where the rectangle lies around the node, and the canvas scale turns
 * units into pixels.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using namespace engine::test;

namespace {

// The screen is twice 750 x 1334, so a mix-up of units and pixels shows in the numbers. The parent
// is 400 x 200 units around the centre, which is 350 to 1150 by 1134 to 1534 in pixels.
class RectTransformTest : public UiTest {
protected:
    RectTransformTest() {
        SetScreen(1500, 2668);  // scale 2: canvas units are two pixels
        canvas = MakeCanvas("Canvas");
        parent = MakeRect("Parent", canvas->node(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    }

    Canvas* canvas = nullptr;
    RectTransform* parent = nullptr;
};

struct PlacementCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect rect;      // in the child's own units, around its pivot
    Rect inParent;  // where it lands in the parent (400 x 200, pivot at its centre)
};

// In the inset row the size is 400 - 40 = 360 by 200 - 60 = 140, and the left bottom corner is at
// (-200 + 10, -100 + 20) = (-190, -80). In the top-left row the pivot lands at (-200 + 10, 100 -
// 20) = (-190, 80), and the rectangle hangs 50 below it, down to y 30.
const PlacementCase kPlacements[] = {
    {"point at the centre",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {100, 50},
     {-50, -25, 100, 50},
     {-50, -25, 100, 50}},
    {"point at the top-left corner, pivot top-left",
     {0, 1},
     {0, 1},
     {0, 1},
     {10, -20},
     {100, 50},
     {0, -50, 100, 50},
     {-190, 30, 100, 50}},
    {"point at the bottom-right corner, pivot bottom-right",
     {1, 0},
     {1, 0},
     {1, 0},
     {-5, 5},
     {60, 40},
     {-60, 0, 60, 40},
     {135, -95, 60, 40}},
    {"point off centre with the pivot at the centre",
     {1, 1},
     {1, 1},
     {0.5f, 0.5f},
     {-50, -50},
     {40, 20},
     {-20, -10, 40, 20},
     {130, 40, 40, 20}},
    {"stretched over the whole parent",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {0, 0},
     {-200, -100, 400, 200},
     {-200, -100, 400, 200}},
    {"stretched with insets 10 left, 20 bottom, 30 right, 40 top",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {-10, -10},
     {-40, -60},
     {-180, -70, 360, 140},
     {-190, -80, 360, 140}},
    {"stretched across the top as a bar",
     {0, 1},
     {1, 1},
     {0.5f, 1},
     {0, 0},
     {0, 80},
     {-200, -80, 400, 80},
     {-200, 20, 400, 80}},
    {"stretched down the left side, pivot left",
     {0, 0},
     {0, 1},
     {0, 0.5f},
     {0, 0},
     {50, 0},
     {0, -100, 50, 200},
     {-200, -100, 50, 200}},
    {"stretched over the middle half, pivot left",
     {0.25f, 0.5f},
     {0.75f, 0.5f},
     {0, 0.5f},
     {0, 0},
     {0, 30},
     {0, -15, 200, 30},
     {-100, -15, 200, 30}},
    {"stretched and grown past the parent",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {20, 20},
     {-210, -110, 420, 220},
     {-210, -110, 420, 220}},
};

class Placement : public RectTransformTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, ResolvesTheRectangleThePositionAndTheScreenRectangle) {
    const PlacementCase& c = GetParam();
    RectTransform* child = MakeRect("Child", parent->node(), c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);

    EXPECT_TRUE(NearRect(child->rect(), c.rect));
    // The local position is the pivot's place in the parent, and rect() is measured from the
    // pivot, so their sum is the corner in the parent's units.
    const Vector3 local = child->node()->localPosition();
    EXPECT_TRUE(NearPoint({local.x + child->rect().x, local.y + child->rect().y}, c.inParent.min()))
        << "the rectangle's corner in the parent";
    EXPECT_TRUE(NearPoint(child->anchoredPosition(), c.position));

    // The canvas sits at the screen's centre at two pixels per unit; the parent at its centre.
    const Rect expected{750 + 2 * c.inParent.x, 1334 + 2 * c.inParent.y, 2 * c.inParent.width, 2 * c.inParent.height};
    EXPECT_TRUE(NearRect(child->GetScreenRect(), expected));
    EXPECT_TRUE(child->ContainsScreenPoint(expected.center()));
    // Two pixels past the right edge is one canvas unit, enough to be outside in each row.
    EXPECT_FALSE(child->ContainsScreenPoint({expected.xMax() + 2, expected.center().y}));
}

INSTANTIATE_TEST_SUITE_P(Table, Placement, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Each setter moves one corner and leaves the other. The size becomes max minus min, (-30 - 10,
// -40 - 20) = (-40, -60), and with a centred pivot the position is halfway between the offsets,
// (-10, -10).
TEST_F(RectTransformTest, OffsetsAreTheCornersAgainstTheAnchors) {
    RectTransform* child = MakeRect("Child", parent->node(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    EXPECT_TRUE(NearPoint(child->offsetMin(), {10, 20}));
    EXPECT_TRUE(NearPoint(child->offsetMax(), {-30, -40}));
    EXPECT_TRUE(NearPoint(child->sizeDelta, {-40, -60}));
    EXPECT_TRUE(NearPoint(child->anchoredPosition(), {-10, -10}));
    EXPECT_TRUE(NearRect(child->rect(), {-180, -70, 360, 140}));
}

TEST_F(RectTransformTest, StretchCoversTheParent) {
    RectTransform* child = MakeRect("Child", parent->node(), {0, 1}, {0, 1}, {0, 1}, {33, -7}, {10, 10});
    child->Stretch();
    EXPECT_TRUE(NearRect(child->GetScreenRect(), parent->GetScreenRect()));
}

// The anchors already span 200 x 200 units, so a width of 300 needs a sizeDelta of 100 and a
// height of 50 needs -150.
TEST_F(RectTransformTest, SizeWithCurrentAnchorsCountsTheAnchorSpan) {
    RectTransform* child = MakeRect("Child", parent->node(), {0.25f, 0}, {0.75f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    child->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 300);
    child->SetSizeWithCurrentAnchors(RectAxis::Vertical, 50);
    EXPECT_TRUE(NearPoint(child->rect().size(), {300, 50}));
    EXPECT_TRUE(NearPoint(child->sizeDelta, {100, -150}));
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentChangesSize) {
    RectTransform* corner = MakeRect("Corner", parent->node(), {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50});
    RectTransform* fill = MakeRect("Fill", parent->node(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // No frame is stepped afterwards, so the children must resolve against the new size when read.
    // The corner's pivot goes to (300 - 10, 150 - 10) = (290, 140).
    parent->sizeDelta = {600, 300};
    EXPECT_TRUE(NearPoint(corner->anchoredPosition(), {-10, -10}));
    EXPECT_TRUE(NearPoint({corner->node()->localPosition().x, corner->node()->localPosition().y}, {290, 140}));
    EXPECT_TRUE(NearRect(fill->rect(), {-300, -150, 600, 300}));
}

// The node is put on the parent's centre while its anchor is the top-left corner at (-200, 100),
// so the anchored position reads (200, -100). After the resize that anchor is at (-100, 50), which
// puts the node at (100, -50).
TEST_F(RectTransformTest, MovingTheNodeMovesTheAnchoredPosition) {
    RectTransform* child = MakeRect("Child", parent->node(), {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50});
    child->node()->SetLocalPosition({0, 0, 5});  // as a move effect does
    EXPECT_TRUE(NearPoint(child->anchoredPosition(), {200, -100}));
    EXPECT_FLOAT_EQ(child->node()->localPosition().z, 5);
    // The new anchored position survives a resize of the parent; the next frame places the node.
    parent->sizeDelta = {200, 100};
    engine.Step(0.016f);
    EXPECT_TRUE(NearPoint({child->node()->localPosition().x, child->node()->localPosition().y}, {100, -50}));
}

TEST_F(RectTransformTest, ScaleAndParentsApplyToTheScreenRectangle) {
    parent->node()->SetLocalScale({0.5f, 0.5f, 1});
    RectTransform* child = MakeRect("Child", parent->node(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100});
    RectTransform* grandchild =
        MakeRect("Grandchild", child->node(), {0.5f, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Parent corner (-200, -100) at half scale: (-100, -50) units from the centre, two pixels each.
    EXPECT_TRUE(NearRect(child->GetScreenRect(), {750 - 200, 1334 - 100, 100, 100}));
    // The grandchild fills the child's upper right quarter: 50 pixels in from the corner at (550,
    // 1234), and 50 x 50 in size.
    EXPECT_TRUE(NearRect(grandchild->GetScreenRect(), {750 - 150, 1334 - 50, 50, 50}));
}

// The plain node is shifted by 50, but the fill still matches the parent on the screen, so the
// shift has to be taken out again when the fill is placed.
TEST_F(RectTransformTest, APlainNodeInBetweenPassesItsParentsRectangleOn) {
    Node* plain = Node::Create(engine, "Plain", parent->node());
    plain->SetLocalPosition({50, 0, 0});
    RectTransform* fill = MakeRect("Fill", plain, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    EXPECT_TRUE(NearRect(fill->GetScreenRect(), parent->GetScreenRect()));
}

// On the root canvas the rectangle is the screen divided by the scale, 1500 / 2 by 2668 / 2 units,
// centred on the node.
TEST_F(RectTransformTest, TheRootCanvasIsTheScreenInInterfaceUnits) {
    auto* rt = canvas->node()->AddComponent<RectTransform>();
    EXPECT_TRUE(NearRect(rt->rect(), {-375, -667, 750, 1334}));
    EXPECT_TRUE(NearRect(rt->GetScreenRect(), {0, 0, 1500, 2668}));
}

// One bad component refuses the whole call: after {NAN, 0} the y stays 6 and does not become 0.
TEST_F(RectTransformTest, NonFiniteSettingsAreRefused) {
    RectTransform* child = MakeRect("Child", parent->node(), {0, 0}, {0, 0}, {0, 0}, {5, 6}, {10, 10});
    child->SetAnchoredPosition({NAN, 0});
    child->SetSizeWithCurrentAnchors(RectAxis::Horizontal, INFINITY);
    child->SetOffsetMin({0, NAN});
    EXPECT_TRUE(NearPoint(child->anchoredPosition(), {5, 6}));
    EXPECT_TRUE(NearPoint(child->sizeDelta, {10, 10}));
    EXPECT_TRUE(Logged(LogLevel::Error, "must be finite"));
}

// A zero scale on x leaves no way to turn a screen point back into local units, so even the node's
// own centre must count as a miss.
TEST_F(RectTransformTest, ANodeScaledToNothingCannotBeHit) {
    RectTransform* child =
        MakeRect("Child", parent->node(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    child->node()->SetLocalScale({0, 1, 1});
    EXPECT_FALSE(child->ContainsScreenPoint({750, 1334}));
}

}  // namespace
