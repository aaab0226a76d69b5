/*
 * Checks how a canvas turns a screen size into a scale factor, and where rectangles under it then
 * land in screen pixels. Two tables drive the parameterised tests: one runs whole canvases over
 * several screen shapes, the other asks the scaler directly in its different modes. The remaining
 * tests use the shared UI fixture for a bad reference size, a screen change delivered through the
 * input queue, and canvases tied to a camera. Expected sizes in the screen cases follow from a
 * reference of 750 x 1334 units.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"

using namespace engine;
using namespace engine::test;

namespace {

struct ScreenCase {
    const char* name;
    int width, height;
    float scale;         // pixels per unit in expand mode against 750 x 1334
    Vector2 canvasSize;  // in units
};

// 1080 x 1920 is a close call: 1080 / 750 is 1.44 and 1920 / 1334 is about 1.4393, so height wins
// narrowly and the canvas is 750.375 units wide. The 1e-5 tolerance on the scale is tight enough
// to tell the two ratios apart.
const ScreenCase kScreens[] = {
    {"the design screen", 750, 1334, 1.0f, {750, 1334}},
    {"1080 x 1920: height decides", 1080, 1920, 1920.0f / 1334.0f, {1080.0f * 1334.0f / 1920.0f, 1334}},
    {"1500 x 2668: exactly twice", 1500, 2668, 2.0f, {750, 1334}},
    {"1440 x 2560", 1440, 2560, 2560.0f / 1334.0f, {1440.0f * 1334.0f / 2560.0f, 1334}},
    {"a tall phone 1080 x 2340: width decides", 1080, 2340, 1.44f, {750, 2340.0f / 1.44f}},
    {"a tablet 1536 x 2048: height decides", 1536, 2048, 2048.0f / 1334.0f, {1536.0f * 1334.0f / 2048.0f, 1334}},
    {"landscape 1920 x 1080", 1920, 1080, 1080.0f / 1334.0f, {1920.0f * 1334.0f / 1080.0f, 1334}},
};

// UiTest is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second testing::Test base.
class ExpandScreens : public UiTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ExpandScreens, KeepTheWholeDesignAreaVisible) {
    const ScreenCase& c = GetParam();
    SetScreen(c.width, c.height);
    Canvas* canvas = MakeCanvas("Canvas");
    EXPECT_NEAR(canvas->GetScaleFactor(), c.scale, 1e-5f);
    // The canvas rectangle is centred on its own origin, so its corner lies at minus half its
    // size: 1500 x 2668 gives {-375, -667, 750, 1334}.
    EXPECT_TRUE(NearRect(canvas->canvasRect(),
                         {-c.canvasSize.x / 2, -c.canvasSize.y / 2, c.canvasSize.x, c.canvasSize.y}, 0.01f));

    const auto screen = Rect{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
    RectTransform* background = MakeRect("Bg", canvas->node(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    EXPECT_TRUE(NearRect(background->GetScreenRect(), screen, 0.05f)) << "a stretched background fills the screen";

    // A 750 x 1334 panel in the middle is wholly on the screen, touching two of its edges.
    RectTransform* design =
        MakeRect("Design", canvas->node(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {750, 1334});
    // The smaller ratio keeps both sides inside, and the axis that gave it fits exactly. On 1080 x
    // 2340 the panel is 1080 pixels wide but only about 1921 high, so the last check passes on
    // width alone.
    const Rect r = design->GetScreenRect();
    EXPECT_GE(r.xMin(), -0.05f);
    EXPECT_GE(r.yMin(), -0.05f);
    EXPECT_LE(r.xMax(), c.width + 0.05f);
    EXPECT_LE(r.yMax(), c.height + 0.05f);
    EXPECT_TRUE(std::fabs(r.width - c.width) < 0.05f || std::fabs(r.height - c.height) < 0.05f);

    // A bar anchored to the top stays at the top of the screen, whatever its shape.
    RectTransform* bar = MakeRect("Bar", canvas->node(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100});
    // Screen y grows upwards, so the top edge is yMax. The bar's 100 units become 144 pixels at a
    // scale of 1.44.
    EXPECT_NEAR(bar->GetScreenRect().yMax(), c.height, 0.05f);
    EXPECT_NEAR(bar->GetScreenRect().height, 100 * c.scale, 0.05f);
}

// The case names hold spaces and colons, which GoogleTest does not accept in test names, so the
// index is used instead: case0, case1 and so on.
INSTANTIATE_TEST_SUITE_P(Table, ExpandScreens, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

struct ModeCase {
    const char* name;
    CanvasScaler::ScaleMode scaleMode;
    CanvasScaler::ScreenMatchMode matchMode;
    float match;
    Vector2 screen;
    float scale;
};

// For 1500 x 667 the width ratio is 2 and the height ratio 0.5. Halfway must give 1, their
// geometric mean; a plain average would give 1.25 and fail.
const ModeCase kModes[] = {
    {"shrink takes the larger ratio",
     CanvasScaler::ScaleMode::ScaleWithScreenSize,
     CanvasScaler::ScreenMatchMode::Shrink,
     0,
     {1080, 1920},
     1.44f},
    {"match width",
     CanvasScaler::ScaleMode::ScaleWithScreenSize,
     CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
     0,
     {1500, 1334},
     2.0f},
    {"match height",
     CanvasScaler::ScaleMode::ScaleWithScreenSize,
     CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
     1,
     {1500, 1334},
     1.0f},
    {"halfway between 2x and 0.5x is 1x",
     CanvasScaler::ScaleMode::ScaleWithScreenSize,
     CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
     0.5f,
     {1500, 667},
     1.0f},
    {"constant pixel size ignores the screen",
     CanvasScaler::ScaleMode::ConstantPixelSize,
     CanvasScaler::ScreenMatchMode::Expand,
     0,
     {1080, 1920},
     1.5f},
};

class ScalerModes : public ::testing::TestWithParam<ModeCase> {};

// ScaleFactorFor takes the screen size as an argument, so this needs neither a canvas nor the
// shared UI fixture.
TEST_P(ScalerModes, GiveTheirScaleFactor) {
    const ModeCase& c = GetParam();
    Engine engine;
    auto* scaler = Node::Create(engine, "Canvas")->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = c.scaleMode;
    scaler->screenMatchMode = c.matchMode;
    scaler->matchWidthOrHeight = c.match;
    scaler->referenceResolution = {750, 1334};
    // No screen ratio in the table equals 1.5, so a mode that mixed up this constant with the
    // screen's ratios would fail.
    scaler->scaleFactor = 1.5f;
    EXPECT_NEAR(scaler->ScaleFactorFor(c.screen), c.scale, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Table, ScalerModes, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// A width of 0 cannot serve as a divisor for the width ratio, so the factor falls back to 1. The
// second call shows that asking again adds no second log line.
TEST_F(UiTest, AnUnusableReferenceResolutionIsReportedOnceAndCountsAsOne) {
    Canvas* canvas = MakeCanvas("Canvas");
    canvas->node()->GetComponent<CanvasScaler>()->referenceResolution = {0, 1334};
    EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), 1);
    EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), 1);
    EXPECT_EQ(log->Count("referenceResolution must be above 0"), 1u);
}

TEST_F(UiTest, AScreenChangeReachesTheCanvasThroughTheInputQueue) {
    Canvas* canvas = MakeCanvas("Canvas");
    input().queue().PushScreenSize(1500, 2668);
    EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), 1) << "nothing changes before the next frame";
    engine.Step(0.016f);
    EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), 2);
}

// The camera sits far from the origin, so a canvas that was not placed relative to it would miss
// the view. Its pixel size equals the screen's until a test changes it.
class CameraCanvasTest : public UiTest {
protected:
    CameraCanvasTest() {
        SetScreen(1080, 1920);
        Node* eye = Node::Create(engine, "UICamera");
        eye->SetPosition({1000, 1000, 1000});
        camera = eye->AddComponent<Camera>();
        camera->orthographic = true;
        camera->farClipPlane = 250;
        camera->SetPixelSize(1080, 1920);
    }
    Camera* camera = nullptr;
};

TEST_F(CameraCanvasTest, ACameraCanvasFillsItsCameraViewAndMapsLikeTheScreen) {
    Canvas* canvas = MakeCanvas("Canvas", 2, RenderMode::ScreenSpaceCamera);
    canvas->worldCamera = camera;
    RectTransform* bg = MakeRect("Bg", canvas->node(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // 100 units at about 1.4393 are about 143.9 pixels, so this square covers x from 0 to 143.9
    // and y from 1776.1 to 1920. The point {10, 1910} falls inside it and {200, 1910} lies past
    // its right edge.
    RectTransform* corner = MakeRect("Corner", canvas->node(), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 100});
    EXPECT_TRUE(NearRect(bg->GetScreenRect(), {0, 0, 1080, 1920}, 0.1f));
    const float scale = 1920.0f / 1334.0f;
    EXPECT_TRUE(NearRect(corner->GetScreenRect(), {0, 1920 - 100 * scale, 100 * scale, 100 * scale}, 0.1f));
    EXPECT_TRUE(corner->ContainsScreenPoint({10, 1910}));
    EXPECT_FALSE(corner->ContainsScreenPoint({200, 1910}));
    // The canvas stands planeDistance in front of the camera.
    EXPECT_NEAR(canvas->node()->position().z, 1000 + canvas->planeDistance, 1e-3f);
    EXPECT_EQ(canvas->eventCamera(), camera);
}

TEST_F(CameraCanvasTest, ACameraDrawingAtAnotherResolutionStillMapsToTheScreen) {
    camera->SetPixelSize(750, 1334);  // drawn small, shown full screen
    Canvas* canvas = MakeCanvas("Canvas", 2, RenderMode::ScreenSpaceCamera);
    canvas->worldCamera = camera;
    RectTransform* bg = MakeRect("Bg", canvas->node(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // 750 x 1334 is a hair narrower than the screen's shape: within a pixel.
    EXPECT_TRUE(NearRect(bg->GetScreenRect(), {0, 0, 1080, 1920}, 1.0f));
}

// worldCamera stays unset here, so this also shows that the fixture's camera is not picked up by
// itself.
TEST_F(CameraCanvasTest, ACameraCanvasWithoutACameraIsAnOverlay) {
    Canvas* canvas = MakeCanvas("Canvas", 2, RenderMode::ScreenSpaceCamera);
    RectTransform* bg = MakeRect("Bg", canvas->node(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    EXPECT_EQ(canvas->eventCamera(), nullptr);
    EXPECT_TRUE(NearRect(bg->GetScreenRect(), {0, 0, 1080, 1920}, 0.05f));
}

TEST_F(CameraCanvasTest, AWorldCanvasIsPlacedByItsNodeAndSeenByItsCamera) {
    camera->orthographicSize = 10;
    Canvas* canvas = MakeCanvas("World", 0, RenderMode::WorldSpace);
    canvas->worldCamera = camera;
    auto* rt = canvas->node()->AddComponent<RectTransform>();
    rt->sizeDelta = {4, 2};
    canvas->node()->SetPosition({1000, 1000, 1050});  // in front of the camera, on its axis
    EXPECT_TRUE(NearRect(rt->rect(), {-2, -1, 4, 2}));
    const Rect r = rt->GetScreenRect();
    // The node is 50 units in front of the camera, within the far plane of 250, and on its axis,
    // so its centre maps to the middle of the 1080 x 1920 screen.
    EXPECT_NEAR(r.center().x, 540, 0.1f);
    EXPECT_NEAR(r.center().y, 960, 0.1f);
    // Orthographic size 10: 20 units over 1920 pixels.
    EXPECT_NEAR(r.height, 2 * 1920 / 20.0f, 0.1f);
    EXPECT_NEAR(canvas->node()->position().z, 1050, 1e-4f) << "a world canvas is not moved";
}

// The canvases are created in a different order from the expected one, so creation order alone
// cannot pass. Sorting orders are 1 and 2 for the camera canvases, then 3 and 5 for the overlays.
TEST_F(CameraCanvasTest, DrawOrderPutsOverlaysOverCameraCanvasesAndThenFollowsSortingOrder) {
    Canvas* normal = MakeCanvas("Normal", 2, RenderMode::ScreenSpaceCamera);
    normal->worldCamera = camera;
    Canvas* background = MakeCanvas("Background", 1, RenderMode::ScreenSpaceCamera);
    background->worldCamera = camera;
    Canvas* top = MakeCanvas("Top", 5);
    Canvas* plus = MakeCanvas("NormalPlus", 3);
    const std::vector<Canvas*> order = Canvas::RootCanvasesInDrawOrder(engine);
    EXPECT_EQ(order, (std::vector<Canvas*>{background, normal, plus, top}));
}

}  // namespace
