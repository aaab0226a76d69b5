/*
 * Draws small scenes into an offscreen picture and checks single pixels, covering how meshes are
 * projected, shaded, culled, ordered by depth, clipped and outlined. A scene test builds cameras
 * and meshes in the fixture's engine, calls Draw() and reads colours back with At(), whose y runs
 * down from the top. Under the default light the expected colours come from the painter's own
 * Shade(), so they follow its constants instead of repeating them. Pixels hold the last Draw(), so
 * tests that loop over cases change or rebuild the scene and draw again before reading. The last
 * test calls the polygon clipping directly, without an engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "engine/sdl/MeshPainter.h"

using namespace engine;
using namespace engine::test;

namespace {

constexpr Color kSky{0, 0, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

// The colour a face turned straight at a camera looking along +z gets.
Color Lit(Color c) {
    // The normal {0, 0, -1} points back at a camera that looks along +z. Shade() takes no light,
    // so the result fits scenes without an enabled Light.
    const float s = sdl::MeshPainter::Shade({0, 0, -1});
    return {c.r * s, c.g * s, c.b * s, 1};
}

class MeshPainterTest : public DrawTest {
protected:
    // Looks along +z from z = -10; orthographic views are 10 units tall (133.4 px a unit).
    Camera* MakeCamera(bool orthographic, float depth = 0, CameraClearFlags clear = CameraClearFlags::SolidColor,
                       Color background = kSky) {
        // The counter gives each camera node of a test its own name, also when a test makes two.
        Node* eye = Node::Create(engine, "Camera" + std::to_string(++cameras));
        eye->SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<Camera>();
        camera->orthographic = orthographic;
        camera->depth = depth;
        camera->clearFlags = clear;
        camera->backgroundColor = background;
        return camera;
    }

    MeshRenderer* MakeBox(const std::string& name, Vector3 position, Vector3 size, Color colour, int layer = 0) {
        Node* node = Node::Create(engine, name);
        node->SetPosition(position);
        node->SetLayer(layer);
        node->AddComponent<MeshFilter>()->mesh = std::make_shared<Mesh>(Mesh::Box(size));
        auto* renderer = node->AddComponent<MeshRenderer>();
        renderer->materials.push_back(Material{"Flat", colour});
        return renderer;
    }

    int cameras = 0;
};

TEST_F(MeshPainterTest, AnOrthographicCameraShowsARedBoxInTheCentreOverItsBackground) {
    MakeCamera(true);
    MakeBox("Box", {0, 0, 0}, {2, 2, 2}, kRed);
    Draw();
    EXPECT_TRUE(NearColor(At(375, 667), Lit(kRed)));
    // 2 units are 266.8 px: the box spans about 242..508 x 534..800.
    EXPECT_TRUE(NearColor(At(250, 545), Lit(kRed)));
    EXPECT_TRUE(NearColor(At(500, 790), Lit(kRed)));
    // Besides the four corners there are two near misses: x = 230 is 12 px left of the box's edge
    // at 242, and y = 520 is 14 px above its top at 534. A box drawn noticeably too large fails
    // here.
    for (auto [x, y] :
         std::vector<std::pair<int, int>>{{0, 0}, {749, 0}, {0, 1333}, {749, 1333}, {230, 667}, {375, 520}})
        EXPECT_TRUE(NearColor(At(x, y), kSky)) << x << ", " << y;
}

TEST_F(MeshPainterTest, LightFallsBrighterOnTheTopThanOnTheSide) {
    EXPECT_GT(sdl::MeshPainter::Shade({0, 1, 0}), sdl::MeshPainter::Shade({1, 0, 0}));
    // A face turned straight down gets no direct light, so the ambient share is the floor of the
    // default shading.
    EXPECT_FLOAT_EQ(sdl::MeshPainter::Shade({0, -1, 0}), sdl::MeshPainter::kAmbient);
    // A camera above, looking down, sees the top face.
    Camera* camera = MakeCamera(true);
    camera->node()->SetPosition({0, 10, 0});
    // The view runs along the y axis, so y cannot settle which way is up in the picture; +z is
    // passed for that.
    camera->node()->LookAt({0, 0, 0}, {0, 0, 1});
    MakeBox("Box", {0, 0, 0}, {2, 2, 2}, kRed);
    Draw();
    const float top = sdl::MeshPainter::Shade({0, 1, 0});
    EXPECT_TRUE(NearColor(At(375, 667), {top, 0, 0, 1}));
}

TEST_F(MeshPainterTest, TheScenesLightDecidesHowBrightEachFaceIs) {
    // A camera above, looking down at the top face of a grey box.
    Camera* camera = MakeCamera(true);
    camera->node()->SetPosition({0, 10, 0});
    camera->node()->LookAt({0, 0, 0}, {0, 0, 1});
    MakeBox("Box", {0, 0, 0}, {2, 2, 2}, {0.8f, 0.8f, 0.8f, 1});
    Node* sun = Node::Create(engine, "Sun");
    auto* light = sun->AddComponent<Light>();
    light->ambient = 0.25f;
    light->intensity = 0.75f;
    struct Case {
        const char* name;
        Vector3 euler;  // the light shines along the node's forward
        Color tint;
        Color top;
    };
    // A channel is expected to be 0.8 * (ambient + intensity * cosine * tint), the cosine being
    // between the top face's normal and the way to the light, and 0 when the light comes from the
    // side or below. Straight down gives 0.8 * (0.25 + 0.75) = 0.8, and from below 0.8 * 0.25 =
    // 0.2. A pitch of 30 degrees is 60 degrees off the normal, so 0.8 * (0.25 + 0.75 * 0.5) = 0.5.
    // Red light leaves green and blue at 0.2, because the ambient share is not tinted.
    const std::vector<Case> cases = {
        {"straight down", {90, 0, 0}, {1, 1, 1, 1}, {0.8f, 0.8f, 0.8f, 1}},
        {"from below", {-90, 0, 0}, {1, 1, 1, 1}, {0.2f, 0.2f, 0.2f, 1}},
        {"sideways", {0, 90, 0}, {1, 1, 1, 1}, {0.2f, 0.2f, 0.2f, 1}},
        {"at 60 degrees", {30, 0, 0}, {1, 1, 1, 1}, {0.8f * (0.25f + 0.75f * 0.5f), 0.8f * 0.625f, 0.8f * 0.625f, 1}},
        {"red light down", {90, 0, 0}, {1, 0, 0, 1}, {0.8f, 0.2f, 0.2f, 1}},
    };
    for (const Case& c : cases) {
        sun->SetLocalRotation(Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z));
        light->color = c.tint;
        Draw();
        EXPECT_TRUE(NearColor(At(375, 667), c.top)) << c.name;
    }
    // A disabled light leaves the default light.
    light->SetEnabled(false);
    Draw();
    const float top = sdl::MeshPainter::Shade({0, 1, 0});
    EXPECT_TRUE(NearColor(At(375, 667), {0.8f * top, 0.8f * top, 0.8f * top, 1}));
}

// One way to show or hide a box; the box is expected in its lit colour when `drawn` is set, and
// the bare background otherwise.
struct CullCase {
    const char* name;
    int layer;
    LayerMask mask;
    // Runs on the finished box just before drawing; null leaves the box as MakeBox() made it.
    std::function<void(MeshRenderer*)> change;
    bool drawn;
};

TEST_F(MeshPainterTest, OnlyShownRenderersOnLayersTheCameraSeesAreDrawn) {
    const std::vector<CullCase> cases = {
        {"everything", Layers::World, Layers::Everything, nullptr, true},
        {"its own layer", Layers::World, Layers::MaskOf(Layers::World), nullptr, true},
        {"two layers", Layers::World, Layers::MaskOf(Layers::Ground) | Layers::MaskOf(Layers::World), nullptr, true},
        {"another layer", Layers::World, Layers::MaskOf(Layers::Ground), nullptr, false},
        {"nothing", Layers::Default, Layers::Nothing, nullptr, false},
        {"renderer disabled", Layers::Default, Layers::Everything, [](MeshRenderer* r) { r->SetEnabled(false); },
         false},
        {"node inactive", Layers::Default, Layers::Everything, [](MeshRenderer* r) { r->node()->SetActive(false); },
         false},
        {"no mesh", Layers::Default, Layers::Everything,
         [](MeshRenderer* r) { r->GetComponent<MeshFilter>()->mesh.reset(); }, false},
        {"empty mesh", Layers::Default, Layers::Everything,
         [](MeshRenderer* r) { r->GetComponent<MeshFilter>()->mesh = std::make_shared<Mesh>(); }, false},
    };
    for (const CullCase& c : cases) {
        // Without this the previous case's camera and box would still be in the scene and could
        // colour the probed pixel.
        engine.DestroyAll();
        Camera* camera = MakeCamera(true);
        camera->cullingMask = c.mask;
        MeshRenderer* box = MakeBox("Box", {0, 0, 0}, {2, 2, 2}, kRed, c.layer);
        if (c.change) c.change(box);
        Draw();
        EXPECT_TRUE(NearColor(At(375, 667), c.drawn ? Lit(kRed) : kSky)) << c.name;
    }
}

TEST_F(MeshPainterTest, ABoxBehindTheCameraDrawsNothing) {
    for (bool orthographic : {true, false}) {
        engine.DestroyAll();
        MakeCamera(orthographic);
        // The box spans z = -22 to -18 and the camera stands at -10. The perspective pass matters
        // most: dividing by a negative depth would mirror the box back into the picture.
        MakeBox("Behind", {0, 0, -20}, {4, 4, 4}, kRed);
        Draw();
        for (int y = 0; y < kHeight; y += 23)
            for (int x = 0; x < kWidth; x += 23) ASSERT_TRUE(NearColor(At(x, y), kSky)) << x << ", " << y;
    }
}

TEST_F(MeshPainterTest, AFloorReachingBehindTheCameraDrawsItsPartInFront) {
    Camera* camera = MakeCamera(false);
    camera->node()->SetPosition({0, 0, 0});
    auto floor = std::make_shared<Mesh>("Floor");
    // The floor lies one unit below the camera and runs from 50 units behind it to 50 in front, so
    // both triangles have corners on either side of the camera and must be cut before projection.
    floor->vertices = {{-50, -1, -50}, {-50, -1, 50}, {50, -1, 50}, {50, -1, -50}};
    // The cross product of a triangle's first two edges points to +y here, so the floor faces up,
    // towards the camera.
    floor->triangles = {0, 1, 2, 0, 2, 3};
    Node* node = Node::Create(engine, "Floor");
    node->AddComponent<MeshFilter>()->mesh = floor;
    node->AddComponent<MeshRenderer>()->materials.push_back(Material{"Flat", kGreen});
    Draw();
    const Color lit{0, sdl::MeshPainter::Shade({0, 1, 0}), 0, 1};
    // The camera looks level, which puts the horizon at the middle row, 667. The floor fills rows
    // below it down to the last one, and rows above it stay sky.
    for (int y : {720, 900, 1200, 1333}) EXPECT_TRUE(NearColor(At(375, y), lit)) << y;
    for (int x : {0, 749}) EXPECT_TRUE(NearColor(At(x, 1333), lit)) << x;
    for (int y : {0, 300, 640}) EXPECT_TRUE(NearColor(At(375, y), kSky)) << y;
}

TEST_F(MeshPainterTest, ACloserBoxCoversAFartherOneWhicheverCameFirst) {
    for (bool orthographic : {true, false})
        for (bool nearFirst : {true, false}) {
            engine.DestroyAll();
            MakeCamera(orthographic);
            if (nearFirst) MakeBox("Near", {0, 0, 0}, {1, 1, 1}, kRed);
            MakeBox("Far", {0, 0, 5}, {4, 4, 1}, kGreen);
            if (!nearFirst) MakeBox("Near", {0, 0, 0}, {1, 1, 1}, kRed);
            Draw();
            EXPECT_TRUE(NearColor(At(375, 667), Lit(kRed))) << orthographic << nearFirst;
            // This probe must lie beside the near box but still on the far one. In the
            // orthographic view the near box reaches 66.7 px from the centre and the far one 266.8
            // px, so 150 is between them. Perspective shrinks the far box, hence the smaller
            // offset.
            EXPECT_TRUE(NearColor(At(375 + (orthographic ? 150 : 90), 667), Lit(kGreen))) << orthographic << nearFirst;
        }
}

TEST_F(MeshPainterTest, WhatStandsOnALargeGroundShowsWhereverItStands) {
    Camera* camera = MakeCamera(false);
    camera->node()->SetPosition({0, 8, -12});
    camera->node()->LookAt({0, 0, 0});
    // The top of the ground is at y = 0, and the boxes below are 2 high with their centre at y =
    // 1, so they stand exactly on it.
    MakeBox("Ground", {0, -0.1f, 0}, {20, 0.2f, 20}, kGreen);
    // In front of, at and behind the ground's centre.
    for (float z : {-5.0f, 0.0f, 6.0f}) {
        MeshRenderer* box = MakeBox("Box", {0, 1, z}, {1.5f, 2, 1.5f}, kRed);
        Draw();
        // The probe is the middle of the box's front face, half its depth of 1.5 nearer than the
        // centre. Screen points count y from the bottom while At() counts from the top, so y is
        // flipped below.
        const Vector3 p = camera->WorldToScreenPoint({0, 1, z - 0.75f});
        const Color seen = At(static_cast<int>(p.x), kHeight - static_cast<int>(p.y));
        EXPECT_GT(seen.r, 0.5f) << z;
        EXPECT_LT(seen.g, 0.1f) << z;
        // The box goes and the engine steps one frame before the next position, so that each box
        // is tested alone; camera and ground stay.
        Node::Destroy(box->node());
        engine.Step(1 / 60.0f);
    }
}

TEST_F(MeshPainterTest, LargeAndSmallFacesMeetWithoutASeam) {
    // A square facing the camera: one large half, and the other half as a fan of small
    // triangles along the shared diagonal (large and small faces are filled differently).
    MakeCamera(true);
    auto square = std::make_shared<Mesh>("Square");
    // Corners 0, 1 and 2 form the large lower right half. Corner 3, at the upper left, is the tip
    // shared by the small triangles.
    square->vertices = {{-2, -2, 0}, {2, 2, 0}, {2, -2, 0}, {-2, 2, 0}};
    square->triangles = {0, 1, 2};
    constexpr int kSteps = 64;
    for (int i = 0; i <= kSteps; ++i) {
        // t runs from -2 to 2 in steps of 0.0625 units, about 8.3 px, giving 65 points on the
        // diagonal at indices 4 to 68.
        const float t = -2 + 4.0f * static_cast<float>(i) / kSteps;
        square->vertices.push_back({t, t, 0});
    }
    // The later diagonal point comes before the earlier one, which makes the small triangles face
    // the camera like the large one.
    for (int i = 0; i < kSteps; ++i) square->triangles.insert(square->triangles.end(), {3, 4 + i + 1, 4 + i});
    Node* node = Node::Create(engine, "Square");
    node->AddComponent<MeshFilter>()->mesh = square;
    node->AddComponent<MeshRenderer>()->materials.push_back(Material{"Flat", kRed});
    Draw();
    // One unit is 133.4 px; the diagonal runs from the lower left to the upper right.
    for (int step = -250; step <= 250; ++step)
        for (int dx : {-1, 0, 1}) {
            // Screen y grows downwards, so moving right by `step` means moving up by `step`. The
            // diagonal reaches 266.8 px from the centre, so 250 stays inside the square, and dx
            // looks one pixel to either side of the shared edge.
            const int x = 375 + step + dx, y = 667 - step;
            ASSERT_TRUE(NearColor(At(x, y), Lit(kRed))) << x << ", " << y;
        }
}

TEST_F(MeshPainterTest, CamerasDrawInDepthOrderAndClearAsTheyAsk) {
    struct Case {
        CameraClearFlags secondClear;
        bool firstBoxShows;
    };
    for (const Case& c : {Case{CameraClearFlags::Depth, true}, Case{CameraClearFlags::Nothing, true},
                          Case{CameraClearFlags::SolidColor, false}}) {
        engine.DestroyAll();
        // Created first but deeper: it draws last.
        Camera* second = MakeCamera(true, 1, c.secondClear, kGreen);
        // The masks split the boxes between the cameras. If the second camera also saw WorldBox,
        // it would draw it again and hide whether its clear had wiped the first picture.
        second->cullingMask = Layers::MaskOf(Layers::Character);
        Camera* first = MakeCamera(true, 0);
        first->cullingMask = Layers::MaskOf(Layers::World);
        MakeBox("WorldBox", {-1.5f, 0, 0}, {1, 1, 1}, kRed, Layers::World);
        MakeBox("Character", {1.5f, 0, 0}, {1, 1, 1}, kGreen, Layers::Character);
        Draw();
        // WorldBox is centred 1.5 * 133.4 = 200 px left of the middle. After a SolidColor clear
        // the pixel is plain kGreen, not Lit(kGreen), because a background is not shaded.
        EXPECT_TRUE(NearColor(At(375 - 200, 667), c.firstBoxShows ? Lit(kRed) : kGreen));
        EXPECT_TRUE(NearColor(At(375 + 200, 667), Lit(kGreen)));
        EXPECT_TRUE(NearColor(At(10, 10), c.firstBoxShows ? kSky : kGreen));
    }
}

TEST_F(MeshPainterTest, ACameraDrawingIntoATextureIsNotOnTheScreen) {
    MakeCamera(true);
    MakeBox("Box", {0, 0, 0}, {2, 2, 2}, kRed);
    // With the greatest depth and a green clear, this camera would draw last and cover the whole
    // screen if its target were ignored.
    Camera* offscreen = MakeCamera(true, 5, CameraClearFlags::SolidColor, kGreen);
    auto texture = std::make_shared<RenderTexture>();
    texture->width = 64;
    texture->height = 64;
    ASSERT_TRUE(offscreen->SetTargetTexture(texture));
    Draw();
    EXPECT_TRUE(NearColor(At(375, 667), Lit(kRed)));
    EXPECT_TRUE(NearColor(At(10, 10), kSky));
}

TEST_F(MeshPainterTest, AnOutlinedBoxGetsAnEdgeInTheOutlineColour) {
    MakeCamera(true);
    MeshRenderer* box = MakeBox("Box", {0, 0, 0}, {2, 2, 2}, kRed);
    box->outline = {true, {1, 1, 0, 1}, 6};
    Draw();
    // The box's left edge is at 375 - 133.4 = 241.6.
    EXPECT_TRUE(NearColor(At(242, 667), {1, 1, 0, 1}));
    EXPECT_TRUE(NearColor(At(375, 667), Lit(kRed)));
    // The outline is read anew on each Draw(), so clearing the flag is enough to bring the box's
    // own colour back at its edge.
    box->outline.enabled = false;
    Draw();
    EXPECT_TRUE(NearColor(At(243, 667), Lit(kRed)));
}

// A polygon for ClipToBand() and the number of corners it should keep. Cutting one corner off a
// triangle replaces it with two, hence 4 for "across one side"; a polygon around the whole band
// becomes the band's own rectangle.
struct BandCase {
    const char* name;
    std::vector<SDL_FPoint> polygon;
    int corners;  // left after the cut
};

TEST(ClipToBandTest, PolygonsAreCutToTheBandAroundThePicture) {
    const float far = 1e6f;
    const std::vector<BandCase> cases = {
        {"inside", {{10, 10}, {10, 100}, {100, 100}}, 3},
        {"outside", {{-far, -far}, {-far + 10, -far}, {-far, -far + 10}}, 0},
        {"across one side", {{100, 100}, {100, 200}, {far, 150}}, 4},
        {"over everything", {{-far, -far}, {-far, far}, {far, far}, {far, -far}}, 4},
    };
    for (const BandCase& c : cases) {
        // ClipToBand() leaves its result in `points`, so both arrays need room for growth. Each of
        // the four sides can add one corner to a convex polygon, so the largest case here, 4
        // corners, needs at most 8.
        SDL_FPoint points[12], scratch[12];
        std::copy(c.polygon.begin(), c.polygon.end(), points);
        const int left = sdl::ClipToBand(points, static_cast<int>(c.polygon.size()), scratch);
        EXPECT_EQ(left, c.corners) << c.name;
        for (int i = 0; i < left; ++i) {
            // The small allowance takes up float rounding where an edge from a far corner is cut.
            EXPECT_GE(points[i].x, -sdl::kGuardBand - 1e-3f) << c.name;
            EXPECT_LE(points[i].x, sdl::kLogicalWidth + sdl::kGuardBand + 1e-3f) << c.name;
            EXPECT_GE(points[i].y, -sdl::kGuardBand - 1e-3f) << c.name;
            EXPECT_LE(points[i].y, sdl::kLogicalHeight + sdl::kGuardBand + 1e-3f) << c.name;
        }
    }
}

}  // namespace
