/*
 * Draws UI canvases into an off-screen target and checks the resulting pixels, covering placement,
 * blending, draw order, fills, masks, text, screen scaling, world-space canvases, redraw detection
 * and culling. The fixture's helpers build nodes under a root canvas, Draw renders the engine's
 * scene, and At reads a pixel back. Canvas points count up from the centre while pixels count down
 * from the top-left, so expected positions are converted between the two. Tests that loop over
 * cases clear the scene and must rebuild the root canvas before using top() again.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::test;

namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// No camera: the picture starts black. On a 750 x 1334 screen at scale 1 a canvas point
// (x, y) from the centre is the target pixel (375 + x, 667 - y).
class CanvasPainterTest : public DrawTest {
protected:
    CanvasPainterTest() { root = MakeCanvas("Canvas"); }

    // The reference size equals the base 750 x 1334 screen, so one canvas unit is one pixel there.
    Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        Node* node = Node::Create(engine, name);
        node->AddComponent<RectTransform>();
        auto* canvas = node->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        // On a screen twice that size in both directions, the scaler doubles everything.
        auto* scaler = node->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {750, 1334};
        scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
        return canvas;
    }

    // With both anchors at one point, size is the rectangle's actual size. With anchors apart, it
    // is added to the span between them, so a negative size leaves a margin. The defaults centre
    // the rectangle on its parent.
    RectTransform* MakeRect(const std::string& name, Node* parent, Vector2 position, Vector2 size,
                            Vector2 anchorMin = {0.5f, 0.5f}, Vector2 anchorMax = {0.5f, 0.5f},
                            Vector2 pivot = {0.5f, 0.5f}) {
        Node* node = Node::Create(engine, name, parent);
        auto* rt = node->AddComponent<RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->pivot = pivot;
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(position);
        return rt;
    }

    Image* MakeImage(const std::string& name, Node* parent, Vector2 position, Vector2 size, Color colour) {
        auto* image = MakeRect(name, parent, position, size)->node()->AddComponent<Image>();
        image->color = colour;
        return image;
    }

    Text* MakeText(const std::string& name, Node* parent, Vector2 position, Vector2 size, const std::string& text,
                   int fontSize, TextAnchor alignment) {
        auto* label = MakeRect(name, parent, position, size)->node()->AddComponent<Text>();
        label->SetText(text);
        label->SetFontSize(fontSize);
        label->SetAlignment(alignment);
        // White keeps the ink visible against black, which InkIn relies on.
        label->SetColor(Color::white());
        return label;
    }

    // Whether any pixel in [x0, x1) x [y0, y1) differs from black.
    bool InkIn(int x0, int y0, int x1, int y1) const {
        // The bounds are clamped to the picture, so a range reaching past an edge is cut short and
        // an empty one counts as having no ink.
        for (int y = std::max(y0, 0); y < std::min(y1, kHeight); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, kWidth); ++x) {
                const Color c = At(x, y);
                // The channels are summed with a small tolerance, so slight rounding near black is
                // not taken for ink.
                if (c.r + c.g + c.b > 0.05f) return true;
            }
        return false;
    }
    // Whether any pixel outside [x0, x1) x [y0, y1) differs from black.
    bool InkOutside(int x0, int y0, int x1, int y1) const {
        // Four strips make up the outside: everything above, everything below, then left and right
        // of the box within its own rows.
        return InkIn(0, 0, kWidth, y0) || InkIn(0, y1, kWidth, kHeight) || InkIn(0, y0, x0, y1) ||
               InkIn(x1, y0, kWidth, y1);
    }

    // Reads root on each call because tests replace it after DestroyAll; a node kept from before
    // would be gone.
    Node* top() { return root->node(); }
    Canvas* root = nullptr;
};

struct RectCase {
    const char* name;
    Vector2 position, size, anchorMin, anchorMax, pivot;
    int x0, y0, x1, y1;  // the pixels covered, top-left origin, ends excluded
};

TEST_F(CanvasPainterTest, AnImageColoursExactlyItsRectangle) {
    // The first row spans 375 - 100 to 375 + 100 across and 667 - 50 to 667 + 50 down. The second
    // is centred on pixel (475, 867). The third hangs from the top-left corner, 10 in and 20 down.
    // The last is 750 - 100 = 650 wide and 1334 - 200 = 1134 high, leaving margins of 50 and 100.
    const std::vector<RectCase> cases = {
        {"centred", {0, 0}, {200, 100}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, 275, 617, 475, 717},
        {"moved", {100, -200}, {50, 60}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, 450, 837, 500, 897},
        {"top-left corner", {10, -20}, {100, 40}, {0, 1}, {0, 1}, {0, 1}, 10, 20, 110, 60},
        {"stretched with a margin", {0, 0}, {-100, -200}, {0, 0}, {1, 1}, {0.5f, 0.5f}, 50, 100, 700, 1234},
    };
    for (const RectCase& c : cases) {
        engine.DestroyAll();
        root = MakeCanvas("Canvas");
        RectTransform* rt = MakeRect("Image", top(), c.position, c.size, c.anchorMin, c.anchorMax, c.pivot);
        rt->node()->AddComponent<Image>()->color = kGreen;
        Draw();
        // What is drawn is where the event system hits.
        const Rect screen = RectTransform::ScreenRectOf(rt->node());
        // Screen rectangles measure y upwards from the bottom, so the top pixel row is the height
        // less yMax. For the centred case 1334 - 717 gives 617.
        EXPECT_FLOAT_EQ(screen.xMin(), static_cast<float>(c.x0)) << c.name;
        EXPECT_FLOAT_EQ(kHeight - screen.yMax(), static_cast<float>(c.y0)) << c.name;
        // The four corner pixels and the middle must be coloured. Ends are excluded, so the last
        // covered column is x1 - 1.
        for (auto [x, y] : std::vector<std::pair<int, int>>{{c.x0, c.y0},
                                                            {c.x1 - 1, c.y0},
                                                            {c.x0, c.y1 - 1},
                                                            {c.x1 - 1, c.y1 - 1},
                                                            {(c.x0 + c.x1) / 2, (c.y0 + c.y1) / 2}})
            EXPECT_TRUE(NearColor(At(x, y), kGreen)) << c.name << " at " << x << ", " << y;
        // These points lie one pixel beyond an edge, so a rectangle grown by a single pixel on any
        // side would fail.
        for (auto [x, y] : std::vector<std::pair<int, int>>{
                 {c.x0 - 1, c.y0}, {c.x1, c.y0}, {c.x0, c.y0 - 1}, {c.x0, c.y1}, {c.x1, c.y1 - 1}})
            EXPECT_TRUE(NearColor(At(x, y), kBlack)) << c.name << " at " << x << ", " << y;
    }
}

TEST_F(CanvasPainterTest, ImagesBlendWithTheirAlphaTimesTheirGroups) {
    struct Case {
        const char* name;
        float imageAlpha, groupAlpha, innerGroupAlpha;
        bool ignoreParents;
        float expectedGreen;
    };
    // Over black, the green channel equals the final alpha. Two groups at 0.5 give 0.25, while an
    // inner group that ignores its parents gives 0.5 even under an outer alpha of 0.
    const std::vector<Case> cases = {
        {"opaque", 1, 1, 1, false, 1},
        {"half image", 0.5f, 1, 1, false, 0.5f},
        {"half group", 1, 0.5f, 1, false, 0.5f},
        {"groups multiply", 1, 0.5f, 0.5f, false, 0.25f},
        {"inner group ignores the outer", 1, 0.0f, 0.5f, true, 0.5f},
        {"hidden group", 1, 0, 1, false, 0},
        {"hidden image", 0, 1, 1, false, 0},
    };
    for (const Case& c : cases) {
        engine.DestroyAll();
        root = MakeCanvas("Canvas");
        Node* panel = MakeRect("Panel", top(), {0, 0}, {400, 400})->node();
        panel->AddComponent<CanvasGroup>()->SetAlpha(c.groupAlpha);
        Node* inner = MakeRect("Inner", panel, {0, 0}, {400, 400})->node();
        auto* innerGroup = inner->AddComponent<CanvasGroup>();
        innerGroup->SetAlpha(c.innerGroupAlpha);
        innerGroup->ignoreParentGroups = c.ignoreParents;
        MakeImage("Image", inner, {0, 0}, {100, 100}, {0, 1, 0, c.imageAlpha});
        Draw();
        EXPECT_TRUE(NearColor(At(375, 667), {0, c.expectedGreen, 0, 1})) << c.name;
    }
}

TEST_F(CanvasPainterTest, HiddenElementsAndDisabledGraphicsAreNotDrawn) {
    // Three ways to be hidden are covered: the component disabled, its node switched off, and a
    // parent switched off. All three images would otherwise fall on rows 617 to 717.
    Image* disabled = MakeImage("Disabled", top(), {-200, 0}, {100, 100}, kRed);
    disabled->SetEnabled(false);
    Image* inactive = MakeImage("Inactive", top(), {0, 0}, {100, 100}, kRed);
    Node* holder = MakeRect("Holder", top(), {200, 0}, {100, 100})->node();
    MakeImage("UnderInactive", holder, {0, 0}, {100, 100}, kRed);
    inactive->node()->SetActive(false);
    holder->SetActive(false);
    // One visible image proves that drawing took place, so the lack of red isn't just an empty
    // picture.
    MakeImage("Shown", top(), {0, 300}, {100, 100}, kGreen);
    Draw();
    EXPECT_FALSE(InkIn(0, 500, kWidth, 800));
    EXPECT_TRUE(NearColor(At(375, 367), kGreen));
}

TEST_F(CanvasPainterTest, LaterSiblingsChildrenAndHigherSortingOrdersDrawOnTop) {
    MakeImage("Under", top(), {0, 0}, {200, 200}, kRed);
    Image* over = MakeImage("Over", top(), {50, 0}, {200, 200}, kGreen);
    MakeImage("Child", over->node(), {0, 0}, {20, 20}, kBlue);
    // The high canvas is created before the low one, so creation order alone would put the low one
    // on top. Only the sorting order gives the expected result.
    Canvas* high = MakeCanvas("High", 5);
    Canvas* low = MakeCanvas("Low", -5);
    MakeImage("OnHigh", high->node(), {0, 400}, {200, 200}, kBlue);
    MakeImage("OnLow", low->node(), {50, 400}, {200, 200}, kRed);
    Draw();
    // Under covers columns 275 to 475 and Over 325 to 525. Column 295 is Under alone, 395 is where
    // both overlap, and 425 is the middle of Over, where its child sits.
    EXPECT_TRUE(NearColor(At(375 - 80, 667), kRed));
    EXPECT_TRUE(NearColor(At(375 + 20, 667), kGreen));
    EXPECT_TRUE(NearColor(At(375 + 50, 667), kBlue));
    EXPECT_TRUE(NearColor(At(375 + 20, 267), kBlue));  // the high canvas over the low one
    EXPECT_TRUE(NearColor(At(375 + 120, 267), kRed));  // the low one where it is alone
}

TEST_F(CanvasPainterTest, ANestedCanvasWithItsOwnOrderDrawsOverAHigherSibling) {
    Node* nestedNode = MakeRect("Nested", top(), {0, 0}, {200, 200})->node();
    auto* nested = nestedNode->AddComponent<Canvas>();
    // Without its own order the nested canvas would be painted in sibling order, and the later red
    // image would hide it.
    nested->overrideSorting = true;
    nested->sortingOrder = 10;
    MakeImage("InNested", nestedNode, {0, 0}, {100, 100}, kGreen);
    MakeImage("LaterSibling", top(), {0, 0}, {200, 200}, kRed);
    Draw();
    EXPECT_TRUE(NearColor(At(375, 667), kGreen));
    // Column 455 lies outside the nested image, which ends at 425, but inside the sibling, so red
    // shows that the sibling was drawn too.
    EXPECT_TRUE(NearColor(At(375 + 80, 667), kRed));
}

TEST_F(CanvasPainterTest, FilledImagesShowTheirShare) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        float amount;
        std::vector<std::pair<int, int>> coloured, empty;  // offsets from the centre, y down
    };
    // A 200 x 200 image in the centre.
    const std::vector<Case> cases = {
        {"horizontal quarter", Image::FillMethod::Horizontal, 0.25f, {{-99, 0}, {-55, -90}}, {{-45, 0}, {50, 0}}},
        {"vertical half", Image::FillMethod::Vertical, 0.5f, {{0, 5}, {-90, 95}}, {{0, -5}, {90, -95}}},
        {"radial half from the bottom, clockwise",
         Image::FillMethod::Radial360,
         0.5f,
         {{-50, 50}, {-50, -50}, {-95, 0}},
         {{50, 50}, {50, -50}, {95, 0}}},
        {"radial quarter", Image::FillMethod::Radial360, 0.25f, {{-50, 50}, {-95, 5}}, {{-50, -50}, {50, 50}}},
        {"nothing", Image::FillMethod::Horizontal, 0, {}, {{0, 0}, {-99, 0}}},
    };
    for (const Case& c : cases) {
        engine.DestroyAll();
        root = MakeCanvas("Canvas");
        Image* image = MakeImage("Bar", top(), {0, 0}, {200, 200}, kGreen);
        // The fill method and amount are set together with the Filled type, which makes the image
        // show only a share of itself.
        image->type = Image::Type::Filled;
        image->fillMethod = c.method;
        image->SetFillAmount(c.amount);
        Draw();
        for (auto [dx, dy] : c.coloured)
            EXPECT_TRUE(NearColor(At(375 + dx, 667 + dy), kGreen)) << c.name << " " << dx << ", " << dy;
        for (auto [dx, dy] : c.empty)
            EXPECT_TRUE(NearColor(At(375 + dx, 667 + dy), kBlack)) << c.name << " " << dx << ", " << dy;
    }
}

TEST_F(CanvasPainterTest, MasksClipWhatLiesBelowThem) {
    struct Case {
        const char* name;
        bool rectMask;
        bool showMaskGraphic;
    };
    for (const Case& c :
         {Case{"mask", false, true}, Case{"mask without its graphic", false, false}, Case{"rect mask", true, true}}) {
        engine.DestroyAll();
        root = MakeCanvas("Canvas");
        Image* viewport = MakeImage("Viewport", top(), {0, 0}, {200, 200}, kBlue);
        if (c.rectMask) {
            viewport->node()->AddComponent<RectMask2D>();
        } else {
            // Hiding the mask's graphic must not stop it from clipping: the content still shows
            // inside, and only the blue disappears.
            viewport->node()->AddComponent<Mask>()->showMaskGraphic = c.showMaskGraphic;
        }
        // The content covers columns 375 to 575 but the viewport ends at 475, so its right half
        // must be cut. Offset 99 is just inside that edge and 101 just outside.
        MakeImage("Content", viewport->node(), {100, 0}, {200, 50}, kGreen);
        // Created after the viewport, so it is drawn after the masked branch and would vanish if
        // the clip were still in force.
        MakeImage("Outside", top(), {0, 300}, {50, 50}, kRed);
        Draw();
        EXPECT_TRUE(NearColor(At(375 + 50, 667), kGreen)) << c.name;
        EXPECT_TRUE(NearColor(At(375 + 99, 667), kGreen)) << c.name;
        EXPECT_TRUE(NearColor(At(375 + 101, 667), kBlack)) << c.name;
        EXPECT_TRUE(NearColor(At(375 + 180, 667), kBlack)) << c.name;
        EXPECT_TRUE(NearColor(At(375 - 50, 667), c.showMaskGraphic ? kBlue : kBlack)) << c.name;
        EXPECT_TRUE(NearColor(At(375, 367), kRed)) << c.name;  // clipping ends with the mask's branch
    }
}

TEST_F(CanvasPainterTest, ATextInksInsideItsRectangleOnly) {
    // Without a font, labels are left out, so this stops the test early with a clear cause.
    ASSERT_TRUE(renderer.fontLoaded());
    // The text mixes Latin letters, digits and Chinese characters. Its rectangle covers pixels 225
    // to 525 across and 617 to 717 down.
    MakeText("Label", top(), {0, 0}, {300, 100}, "Gold 123 金币", 40, TextAnchor::MiddleCenter);
    Draw();
    EXPECT_TRUE(InkIn(225, 617, 525, 717));
    EXPECT_FALSE(InkOutside(225, 617, 525, 717));
}

TEST_F(CanvasPainterTest, TextSitsWhereItsAlignmentPutsIt) {
    struct Case {
        TextAnchor alignment;
        int column, row;  // thirds of the rectangle the ink stays in
    };
    // A 600 x 300 rectangle: pixels 75..675 x 517..817, thirds 200 x 100.
    const std::vector<Case> cases = {
        {TextAnchor::UpperLeft, 0, 0},  {TextAnchor::UpperCenter, 1, 0},  {TextAnchor::UpperRight, 2, 0},
        {TextAnchor::MiddleLeft, 0, 1}, {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::MiddleRight, 2, 1},
        {TextAnchor::LowerLeft, 0, 2},  {TextAnchor::LowerCenter, 1, 2},  {TextAnchor::LowerRight, 2, 2},
    };
    for (const Case& c : cases) {
        engine.DestroyAll();
        root = MakeCanvas("Canvas");
        MakeText("Label", top(), {0, 0}, {600, 300}, "ab", 40, c.alignment);
        Draw();
        // LowerRight has column 2 and row 2, so its cell starts at 75 + 400 = 475 and 517 + 200 =
        // 717. The short text has to fit within one 200 x 100 cell, or the outside check would
        // fail for any alignment.
        const int x0 = 75 + 200 * c.column, y0 = 517 + 100 * c.row;
        EXPECT_TRUE(InkIn(x0, y0, x0 + 200, y0 + 100)) << EnumName(c.alignment);
        EXPECT_FALSE(InkOutside(x0, y0, x0 + 200, y0 + 100)) << EnumName(c.alignment);
    }
}

TEST_F(CanvasPainterTest, RichTextDrawsWithoutItsTagsInTheMarkupsColour) {
    ASSERT_TRUE(renderer.fontLoaded());
    auto* rich = MakeRect("Rich", top(), {0, 0}, {400, 100})->node()->AddComponent<RichText>();
    rich->SetText("<color=#FF0000><b>888</b></color>");
    rich->SetFontSize(60);
    // The base colour differs from the markup's on purpose: glyphs that missed the tag would come
    // out green and be counted in other.
    rich->SetColor(kGreen);
    rich->SetAlignment(TextAlignmentOptions::Center);
    auto* plain = MakeRect("Plain", top(), {0, 300}, {400, 100})->node()->AddComponent<RichText>();
    plain->SetText("888");
    plain->SetFontSize(60);
    plain->SetAlignment(TextAlignmentOptions::Center);
    Draw();
    // The same glyphs with and without the tags: the tags themselves are not drawn.
    int redInk = 0, other = 0, plainInk = 0;
    // Scans the rich label's 400 x 100 rectangle and, 300 rows higher, the same spot in the plain
    // label.
    for (int y = 617; y < 717; ++y)
        for (int x = 175; x < 575; ++x) {
            const Color c = At(x, y);
            // Dim red pixels at glyph edges fall into neither count. The plain threshold of 1.5
            // over three channels matches the 0.5 used for red alone.
            if (c.r > 0.5f && c.g < 0.1f) ++redInk;
            else if (c.g > 0.1f || c.b > 0.1f) ++other;
            const Color p = At(x, y - 300);
            if (p.r + p.g + p.b > 1.5f) ++plainInk;
        }
    EXPECT_GT(redInk, 100);
    EXPECT_EQ(other, 0);
    EXPECT_GT(plainInk, 100);
    // The amounts of ink need only be close, as the tagged text is also bold. Drawn tag characters
    // would add far more than a quarter.
    EXPECT_LT(std::abs(redInk - plainInk), plainInk / 4);
}

TEST_F(CanvasPainterTest, LabelsAreRasterisedOnceAndRecolouredWithoutAnother) {
    Text* label = MakeText("Label", top(), {0, 0}, {300, 100}, "12", 40, TextAnchor::MiddleCenter);
    Draw();
    const std::size_t first = renderer.textsRasterised();
    EXPECT_EQ(first, 1u);
    // Neither an unchanged redraw nor the new colour may raise the count; only the new text below
    // adds one, from 1 to 2.
    Draw();
    label->SetColor(kRed);
    Draw();
    EXPECT_EQ(renderer.textsRasterised(), first);
    EXPECT_TRUE(InkIn(225, 617, 525, 717));
    label->SetText("13");
    Draw();
    EXPECT_EQ(renderer.textsRasterised(), first + 1);
}

TEST_F(CanvasPainterTest, AMissingFontIsReportedAndLabelsAreLeftOut) {
    // This second renderer draws into the same target as the fixture's, so At reads its result
    // too.
    sdl::SceneRenderer noFont(target.renderer(), "/nonexistent/fonts/none.ttf");
    EXPECT_FALSE(noFont.fontLoaded());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "/nonexistent/fonts/none.ttf"));
    MakeText("Label", top(), {0, 0}, {300, 100}, "12", 40, TextAnchor::MiddleCenter);
    MakeImage("Image", top(), {0, 300}, {50, 50}, kGreen);
    // Draws through noFont rather than the fixture's Draw, which would use the renderer that has
    // its font. A missing font costs only the labels, so the image must still appear.
    noFont.Draw(engine);
    EXPECT_FALSE(InkIn(225, 617, 525, 717));
    EXPECT_TRUE(NearColor(At(375, 367), kGreen));
}

TEST_F(CanvasPainterTest, AScreenOfAnotherSizeMapsToTheDesignResolution) {
    // Both sides are doubled, so the canvas scale becomes 2 while the picture read by At keeps its
    // 750 x 1334 layout.
    ASSERT_TRUE(engine.input().SetScreenSize(1500, 2668));
    Image* image = MakeImage("Image", top(), {0, 0}, {200, 100}, kGreen);
    Draw();
    const Rect screen = RectTransform::ScreenRectOf(image->node());
    EXPECT_FLOAT_EQ(screen.width, 400);            // twice the pixels on the screen...
    // The image still covers 275 to 475 by 617 to 717 in the picture. These two points sit one
    // pixel inside opposite corners, and the black ones below lie just past the left and right
    // edges.
    EXPECT_TRUE(NearColor(At(276, 618), kGreen));  // ...the same logical place in the picture
    EXPECT_TRUE(NearColor(At(474, 716), kGreen));
    EXPECT_TRUE(NearColor(At(273, 667), kBlack));
    EXPECT_TRUE(NearColor(At(477, 667), kBlack));
}

TEST_F(CanvasPainterTest, AWorldCanvasIsSeenThroughItsCamera) {
    // Removes the fixture's screen canvas, so whatever is drawn comes from the world canvas.
    engine.DestroyAll();
    Node* eye = Node::Create(engine, "Camera");
    eye->SetTag(Camera::kMainCameraTag);
    auto* camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = kBlack;
    Node* node = Node::Create(engine, "WorldCanvas");
    auto* rt = node->AddComponent<RectTransform>();
    rt->sizeDelta = {200, 100};
    auto* canvas = node->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WorldSpace;
    canvas->worldCamera = camera;
    node->SetPosition({0, 0, 20});
    // At this scale the 200 x 100 canvas measures 2 x 1 world units, placed 20 units ahead of a
    // camera at the origin.
    node->SetLocalScale({0.01f, 0.01f, 0.01f});
    Image* image = MakeImage("Bar", node, {50, 0}, {100, 100}, kRed);
    Draw();
    const Rect screen = RectTransform::ScreenRectOf(image->node());
    // The sample points below come from this rectangle instead of fixed numbers, so it must be
    // wide enough for them to mean something.
    ASSERT_GT(screen.width, 4);
    const Vector2 centre = screen.center();
    // Screen y runs upwards and pixel rows downwards, hence the subtraction from the height.
    EXPECT_TRUE(NearColor(At(static_cast<int>(centre.x), kHeight - static_cast<int>(centre.y)), kRed));
    EXPECT_TRUE(NearColor(At(static_cast<int>(screen.xMin() - 3), kHeight - static_cast<int>(centre.y)), kBlack));
    // Turned away behind the camera, it is not drawn.
    node->SetPosition({0, 0, -20});
    Draw();
    EXPECT_FALSE(InkIn(0, 0, kWidth, kHeight));
}

}  // namespace

namespace {

// The whole picture as 8-bit RGBA rows.
std::vector<Uint8> Pixels(SDL_Renderer* renderer) {
    // Four bytes per pixel with no padding between rows, so the pitch passed below is 750 * 4 =
    // 3000 bytes and must agree with this size.
    std::vector<Uint8> pixels(static_cast<std::size_t>(750) * 1334 * 4);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), 750 * 4);
    return pixels;
}

}  // namespace

TEST_F(CanvasPainterTest, AFrameIsDrawnAgainOnlyWhenWhatItShowsChanged) {
    Image* box = MakeImage("Box", top(), {0, 0}, {100, 100}, kGreen);
    Text* label = MakeText("Label", top(), {0, 300}, {400, 80}, "100", 40, TextAnchor::MiddleCenter);
    Image* window = MakeImage("Window", top(), {0, -300}, {300, 200}, kBlue);
    // Switched off before the first draw, so that opening it later counts as a change of its own.
    window->node()->SetActive(false);
    EXPECT_TRUE(renderer.DrawIfChanged(engine)) << "the first frame";
    // A second call right after a draw must return false. The same pair follows most changes
    // below, showing that one change costs one redraw and no more.
    EXPECT_FALSE(renderer.DrawIfChanged(engine)) << "nothing changed";

    label->SetText("101");
    EXPECT_TRUE(renderer.DrawIfChanged(engine)) << "a label's text changed";
    EXPECT_FALSE(renderer.DrawIfChanged(engine));

    // The box moves from columns 325 to 425 over to 375 to 475, so column 465 turns green and
    // column 335 goes back to black. That also shows the old place was cleared.
    box->rectTransform()->SetAnchoredPosition({50, 0});
    EXPECT_TRUE(renderer.DrawIfChanged(engine)) << "a node moved";
    EXPECT_TRUE(NearColor(At(375 + 90, 667), kGreen)) << "and it is drawn where it went";
    EXPECT_TRUE(NearColor(At(375 - 40, 667), kBlack));
    EXPECT_FALSE(renderer.DrawIfChanged(engine));

    window->node()->SetActive(true);
    EXPECT_TRUE(renderer.DrawIfChanged(engine)) << "a window opened";
    EXPECT_TRUE(NearColor(At(375, 667 + 300), kBlue));
    EXPECT_FALSE(renderer.DrawIfChanged(engine));

    // The colour is assigned straight to the member rather than through a setter, and the change
    // still has to be noticed.
    box->color = kRed;
    EXPECT_TRUE(renderer.DrawIfChanged(engine)) << "a colour changed";
    EXPECT_FALSE(renderer.DrawIfChanged(engine));

    // Nothing in the scene changed, so only this call can make the next one draw.
    renderer.Invalidate();
    EXPECT_TRUE(renderer.DrawIfChanged(engine)) << "the picture was lost";
}

TEST_F(CanvasPainterTest, LeavingOutWhatAnOpaquePanelCoversChangesNoPixel) {
    // Below the panel: opaque and see-through fills, wholly and partly covered, a label
    // half under its edge and a turned image (triangles); above it a see-through dim.
    MakeImage("Wide", top(), {0, 0}, {700, 1200}, {0.2f, 0.3f, 0.4f, 1});
    MakeImage("Under", top(), {-20, 40}, {120, 90}, kGreen);
    // Ends at row 317, exactly where the panel begins, so it touches the panel's edge without
    // going under it.
    MakeImage("Across", top(), {0, 500}, {600, 300}, {1, 0, 0, 0.5f});
    // Spans columns -25 to 275 while the panel starts at 125, so part of the label must stay
    // visible.
    MakeText("Label", top(), {-250, 200}, {300, 60}, "under the edge", 40, TextAnchor::MiddleCenter);
    Image* turned = MakeImage("Turned", top(), {60, -80}, {100, 100}, kBlue);
    // Turned about its centre, its corners reach about 71 pixels out, which still leaves it wholly
    // beneath the panel.
    turned->node()->SetLocalEulerAngles({0, 0, 30});
    MakeImage("Panel", top(), {0, 0}, {500, 700}, {0.9f, 0.85f, 0.7f, 1});
    // Covers the whole width with a fractional size, yet is see-through: treating it as opaque
    // would drop everything below and change the picture.
    MakeImage("Dim", top(), {0, 0}, {750.3f, 1334}, {0, 0, 0, 0.6f});
    MakeImage("Button", top(), {100, 100}, {120, 60}, kRed);

    // The picture without culling serves as the reference for the culled one; the scene stays
    // untouched between the two draws.
    renderer.SetCulling(false);
    Draw();
    const std::vector<Uint8> all = Pixels(target.renderer());
    renderer.SetCulling(true);
    Draw();
    const std::vector<Uint8> culled = Pixels(target.renderer());
    std::size_t differing = 0;
    // Each comparison adds 0 or 1, so the sum is the number of differing bytes, not pixels.
    for (std::size_t i = 0; i < all.size(); ++i) differing += all[i] != culled[i];
    // Two blank pictures would match as well, which is why the check after this one compares a
    // panel pixel with one from row 100, above the panel.
    EXPECT_EQ(differing, 0u);
    // The picture has what it should: the panel over the wide fill, the dim over both.
    EXPECT_FALSE(NearColor(At(375, 667), At(375, 100)));
}
