/*
 * Checks a camera's conversions between world points, screen points, rays and matrices, and how
 * the main camera is chosen. The fixture supplies an engine and an in-memory log, and its helper
 * builds a posed camera on a new node. Table-driven tests send the same points through both
 * projections and several screen shapes, while others compare against positions worked out by
 * hand. The selection tests depend on which cameras exist at that moment, so nodes are destroyed
 * between loop cases and after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/log/Log.h"
#include "engine/math/VectorChecks.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

using namespace engine;
using engine::test::Near;

namespace {

class CameraTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the log already exists when it becomes the
    // sole sink.
    CameraTest() {
        Log::ClearSinks();
        Log::AddSink(log);
    }
    // Nodes go first, while the log still listens; the engine member itself is destroyed after
    // this body, once the sinks are cleared.
    ~CameraTest() override {
        engine.DestroyAll();
        Log::ClearSinks();
    }

    // The caller does not delete the returned pointer: the camera goes with its node, through
    // Node::Destroy or the fixture's DestroyAll.
    Camera* MakeCamera(const char* name, Vector3 position, Vector3 euler, bool orthographic) {
        Node* node = Node::Create(name);
        node->SetPosition(position);
        node->SetEulerAngles(euler);
        Camera* camera = node->AddComponent<Camera>();
        camera->orthographic = orthographic;
        return camera;
    }

    std::shared_ptr<MemoryLogSink> log = std::make_shared<MemoryLogSink>();
    Engine engine;
};

// Removes from the offset its part along the ray and measures what is left, which needs a
// direction of unit length. With origin 0, direction (0, 0, 1) and p (3, 4, 10), the dot product
// is 10, the rest is (3, 4, 0) and the distance is 5. A point behind the origin can also give 0,
// so callers check the side separately.
float DistanceToLine(const Ray& ray, Vector3 p) {
    const Vector3 offset = p - ray.origin;
    return (offset - ray.direction * Vector3::Dot(offset, ray.direction)).Magnitude();
}

struct ViewCase {
    const char* name;
    bool orthographic;
    Vector3 position, euler;
    int width, height;
};

const ViewCase kViews[] = {
    {"perspective, default screen", false, {0, 0, 0}, {0, 0, 0}, 750, 1334},
    {"perspective, pitched and turned", false, {3, 12, -8}, {40, 30, 0}, 750, 1334},
    {"perspective, landscape with roll", false, {-5, 2, 1}, {10, -70, 15}, 1920, 1080},
    {"orthographic, default screen", true, {0, 0, 0}, {0, 0, 0}, 750, 1334},
    {"orthographic, world camera", true, {0, 30, -30}, {45, 0, 0}, 750, 1334},
    {"orthographic, square", true, {7, -1, 4}, {-20, 160, 5}, 512, 512},
};

TEST_F(CameraTest, WorldAndScreenPointsRoundTripAndRaysPassThroughTheirPoint) {
    for (const auto& v : kViews) {
        SCOPED_TRACE(v.name);
        Camera* camera = MakeCamera(v.name, v.position, v.euler, v.orthographic);
        camera->orthographicSize = 8;
        camera->fieldOfView = 50;
        ASSERT_TRUE(camera->SetPixelSize(v.width, v.height));
        const Node* n = camera->node();
        // One point on the axis and two off it, at depths 10, 4 and 25, so that errors in sideways
        // scale or depth show up.
        const Vector3 points[] = {
            n->position() + n->forward() * 10,
            n->position() + n->forward() * 4 + n->right() * 1.5f - n->up() * 2,
            n->position() + n->forward() * 25 - n->right() * 6 + n->up() * 5,
        };
        for (Vector3 p : points) {
            // The z of the screen point holds the depth ahead of the camera; without it the way
            // back to a single world point would be undefined.
            const Vector3 screen = camera->WorldToScreenPoint(p);
            EXPECT_TRUE(Near(camera->ScreenToWorldPoint(screen), p, 1e-3f));
            const Ray ray = camera->ScreenPointToRay(screen);
            EXPECT_LT(DistanceToLine(ray, p), 1e-3f);
            EXPECT_GT(Vector3::Dot(p - ray.origin, ray.direction), 0) << "the point lies ahead";
            // The ray starts on the near plane.
            EXPECT_NEAR(Vector3::Dot(ray.origin - n->position(), n->forward()), camera->nearClipPlane, 1e-4f);
        }
        // Removed before the next case so that cameras do not pile up in the engine.
        Node::Destroy(camera->node());
    }
}

TEST_F(CameraTest, TheScreenCentreLooksAlongForwardAndDepthIsDistanceAhead) {
    for (bool orthographic : {false, true}) {
        Camera* camera = MakeCamera("c", {1, 2, 3}, {30, 45, 0}, orthographic);
        const Vector3 ahead = camera->node()->position() + camera->node()->forward() * 12;
        // No pixel size was set, so the centre is half of the default 750x1334, which is (375,
        // 667).
        EXPECT_TRUE(Near(camera->WorldToScreenPoint(ahead), {375, 667, 12}, 1e-3f));
        EXPECT_TRUE(Near(camera->ScreenPointToRay({375, 667, 0}).direction, camera->node()->forward()));
        // One unit behind the camera the depth turns negative, which lets callers tell such points
        // from visible ones.
        EXPECT_LT(camera->WorldToScreenPoint(camera->node()->position() - camera->node()->forward()).z, 0);
        Node::Destroy(camera->node());
    }
}

TEST_F(CameraTest, PerspectiveSpreadsByTheVerticalFieldOfView) {
    Camera* camera = MakeCamera("c", {0, 0, 0}, {0, 0, 0}, false);
    camera->fieldOfView = 90;  // the top edge at depth d is d above the axis
    ASSERT_TRUE(camera->SetPixelSize(1000, 500));
    // Top centre of the screen: tan(45°) is 1, so at depth 10 the half height is 10.
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint({500, 500, 10}), {0, 10, 10}));
    // The aspect is 1000 / 500 = 2, so the half width at depth 10 is 20, and pixel y = 0 is the
    // bottom edge.
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint({1000, 0, 10}), {20, -10, 10}));
    // Top-left corner: at depth 1 the half width is 2 and the half height 1, hence (-2, 1, 1)
    // before normalising.
    const Ray corner = camera->ScreenPointToRay({0, 500, 0});
    EXPECT_TRUE(Near(corner.direction, Vector3{-2, 1, 1}.Normalized()));
}

TEST_F(CameraTest, OrthographicRaysAreParallelAndSpreadByTheSize) {
    Camera* camera = MakeCamera("c", {0, 10, 0}, {90, 0, 0}, true);  // looking straight down
    // The size is half the visible height, so 10 up and 10 down; the aspect of 0.5 makes the half
    // width 5.
    camera->orthographicSize = 10;
    ASSERT_TRUE(camera->SetPixelSize(500, 1000));
    for (Vector3 screen : {Vector3{0, 0, 0}, Vector3{500, 1000, 0}, Vector3{120, 800, 0}})
        EXPECT_TRUE(Near(camera->ScreenPointToRay(screen).direction, {0, -1, 0}));
    // Bottom-left of the screen: 5 to the left and 10 towards the camera's down (−z here).
    const Ray ray = camera->ScreenPointToRay({0, 0, 0});
    // The origin is on the near plane, which lies below the camera at y = 10 because forward is
    // −y.
    EXPECT_TRUE(Near(ray.origin, {-5, 10 - camera->nearClipPlane, -10}));
    // The opposite corner: 5 to the right, 10 towards the camera's up (+z), and 10 below the
    // camera, which becomes the depth.
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({5, 0, 10}), {500, 1000, 10}, 1e-3f));
}

TEST_F(CameraTest, MatricesProjectLikeWorldToScreenPoint) {
    for (const auto& v : kViews) {
        SCOPED_TRACE(v.name);
        Camera* camera = MakeCamera(v.name, v.position, v.euler, v.orthographic);
        ASSERT_TRUE(camera->SetPixelSize(v.width, v.height));
        // The view matrix is on the right because it applies first: world to camera, then camera
        // to clip space.
        const Matrix4x4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
        const Node* n = camera->node();
        for (Vector3 p :
             {n->position() + n->forward() * 7 + n->up() * 1, n->position() + n->forward() * 30 - n->right() * 4}) {
            const Vector3 ndc = viewProjection.MultiplyPoint(p);
            const Vector3 screen = camera->WorldToScreenPoint(p);
            // Normalised coordinates run from -1 to 1 across the screen, so x = 0 on a 750 pixel
            // width gives (0 + 1) * 0.5 * 750 = 375.
            EXPECT_NEAR((ndc.x + 1) * 0.5f * v.width, screen.x, 1e-2f);
            EXPECT_NEAR((ndc.y + 1) * 0.5f * v.height, screen.y, 1e-2f);
            // Camera space looks down its negative z axis, so its z is the screen depth with the
            // sign turned.
            EXPECT_NEAR(camera->worldToCameraMatrix().MultiplyPoint(p).z, -screen.z, 1e-3f);
        }
        Node::Destroy(camera->node());
    }
}

// Three cameras that each miss one condition (tag, enabled, active) come first, so main() has to
// pass over them rather than take the earliest camera.
TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = MakeCamera("untagged", {}, {}, false);
    Camera* disabled = MakeCamera("disabled", {}, {}, false);
    disabled->node()->SetTag("MainCamera");
    disabled->SetEnabled(false);
    Camera* inactive = MakeCamera("inactive", {}, {}, false);
    inactive->node()->SetTag("MainCamera");
    inactive->node()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);

    Camera* first = MakeCamera("first", {}, {}, false);
    first->node()->SetTag("MainCamera");
    Camera* second = MakeCamera("second", {}, {}, false);
    second->node()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), first);
    first->node()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    // This camera was created before "second", so it takes over as soon as it is active; the order
    // of activation does not count.
    inactive->node()->SetActive(true);
    EXPECT_EQ(Camera::main(), inactive);

    // The list ignores tags but leaves out the disabled camera and the one on an inactive node,
    // and keeps creation order.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{untagged, inactive, second}));
}

TEST_F(CameraTest, PixelSizeDefaultsToThePortraitDesignAndRefusesEmptySizes) {
    Camera* camera = MakeCamera("c", {}, {}, false);
    EXPECT_EQ(camera->pixelWidth(), 750);
    EXPECT_EQ(camera->pixelHeight(), 1334);
    EXPECT_FLOAT_EQ(camera->aspect(), 750.0f / 1334.0f);
    // A refused size returns false, logs an error and leaves the earlier size in place, so the
    // aspect never divides by a zero height taken from here.
    EXPECT_FALSE(camera->SetPixelSize(0, 100));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Camera pixel size must be at least 1x1, got 0x100"));
    EXPECT_EQ(camera->pixelWidth(), 750);
}

}  // namespace

namespace {

// Asks for main() after each change, so an answer remembered from before a disable, a destroy or a
// new camera would fail here. After Node::Destroy the very next call must no longer return the old
// pointer.
TEST_F(CameraTest, MainFollowsCamerasThatAreDisabledDestroyedOrAddedLater) {
    Camera* first = MakeCamera("first", {}, {}, false);
    first->node()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
    Node::Destroy(first->node());
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::allCameras().empty());
    Camera* later = MakeCamera("later", {}, {}, false);
    later->node()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), later);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{later});
}

}  // namespace
