/*
 * Checks the manager that makes extra cameras drawing into textures of their own.
 * CreateCameraIndependent makes a numbered view without a texture. GetCameraIndependent with a
 * view places it away from the main camera and gives it a texture, while the forms without a view
 * make one and prepare it in one call. ReleaseCameraIndependent then detaches the texture, and
 * DestroyCameraIndependent removes the behaviour but not its node. The manager's index counts the
 * views made, and both the numbering and the placement depend on it.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/math/VectorChecks.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/camera_input/CameraIndependent.h"
#include "game/camera_input/ShootManager.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

using engine::Camera;
using engine::Node;
using engine::Vector3;
using engine::test::Near;

class ShootManagerTest : public test::GameTest {
protected:
    // The tilt of 45 degrees moves the camera's up axis away from the world's, so a view placed
    // along world axes would miss the expected points.
    ShootManagerTest() {
        Node* node = Node::Create("Main Camera");
        node->SetTag(Camera::kMainCameraTag);
        node->SetPosition({10, 20, -30});
        node->SetEulerAngles({45, 0, 0});
        main = node->AddComponent<Camera>();
        shoot = ShootManager::Instance();
    }
    Camera* main = nullptr;
    ShootManager* shoot = nullptr;
};

TEST_F(ShootManagerTest, TextureIsASquareOf1080Pixels) {
    const auto texture = ShootManager::CreateRenderTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width, 1080);
    EXPECT_EQ(texture->height, 1080);
    EXPECT_EQ(texture->depth, 0);
    EXPECT_EQ(texture->format, RenderTexture::Format::ARGB32);
    EXPECT_EQ(texture->antiAliasing, 4);
    EXPECT_EQ(texture->dimension, RenderTexture::Dimension::Tex2D);
    EXPECT_EQ(texture->filterMode, RenderTexture::FilterMode::Bilinear);
    EXPECT_EQ(texture->wrapMode, RenderTexture::WrapMode::Clamp);
    EXPECT_NE(ShootManager::CreateRenderTexture(), texture);  // a new one each time
}

// A view takes the count as it was before it was made, and the manager then adds one: the first
// view has index 0 and leaves the manager at 1. Making a view gives it no texture yet.
TEST_F(ShootManagerTest, ViewsAreNumberedInTheOrderTheyAreMade) {
    for (int i = 0; i < 3; ++i) {
        CameraIndependent* view = shoot->CreateCameraIndependent();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->index, i);
        EXPECT_EQ(view->node()->name(), "CameraIndependent");
        EXPECT_EQ(shoot->index, i + 1);
        EXPECT_EQ(view->RenderTexture(), nullptr);
    }
}

TEST_F(ShootManagerTest, ViewCameraIsAnOrthographicSolidColourCameraSeeingFiftyUnits) {
    CameraIndependent* view = shoot->CreateCameraIndependent();
    Camera* camera = view->Camera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->node(), view->node());
    EXPECT_TRUE(camera->orthographic);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->farClipPlane, 50);
    view->SetOrthographicSize(3.5f);
    EXPECT_EQ(camera->orthographicSize, 3.5f);
}

TEST_F(ShootManagerTest, PreparedViewStandsFarFromTheMainViewByTheCountOfViews) {
    // d = 100 × (views made) + 500 along the main camera's up and right directions.
    struct Case {
        int made;
        float d;
    };
    for (const Case c : {Case{1, 600}, Case{2, 700}, Case{3, 800}}) {
        CameraIndependent* view = shoot->CreateCameraIndependent();
        ASSERT_EQ(shoot->index, c.made);
        // Preparing a view does not raise the count, or the next pass would fail its check of
        // c.made. With one view made, d = 100 × 1 + 500 = 600.
        shoot->GetCameraIndependent(view);
        const Node* n = main->node();
        EXPECT_TRUE(Near(view->node()->position(), n->position() + n->up() * c.d + n->right() * c.d, 1e-2f)) << c.made;
        ASSERT_NE(view->RenderTexture(), nullptr);
        EXPECT_EQ(view->RenderTexture()->width, 1080);
        EXPECT_EQ(view->Camera()->pixelWidth(), 1080);  // the camera draws at the texture's size
        EXPECT_EQ(view->Camera()->pixelHeight(), 1080);
    }
}

// The distance depends on the count when the view is prepared, not on the view's own number. Two
// views exist by then, so the first one goes to 100 × 2 + 500 = 700 and not to 600.
TEST_F(ShootManagerTest, PreparingAnEarlierViewUsesTheCurrentCount) {
    CameraIndependent* first = shoot->CreateCameraIndependent();
    shoot->CreateCameraIndependent();
    shoot->GetCameraIndependent(first);
    const Node* n = main->node();
    EXPECT_TRUE(Near(first->node()->position(), n->position() + (n->up() + n->right()) * 700, 1e-2f));
}

TEST_F(ShootManagerTest, RequestFormsHandOutPreparedViews) {
    CameraIndependent* view = shoot->GetCameraIndependent();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->index, 0);
    ASSERT_NE(view->RenderTexture(), nullptr);
    EXPECT_EQ(view->RenderTexture()->width, 1080);
    struct Case {
        int width, height;
        bool made;
    };
    // Both sides must be at least 1: 1x1 is still made, while a zero width or a negative height
    // gives null and an error line.
    for (const Case c : {Case{512, 256, true}, Case{1, 1, true}, Case{0, 100, false}, Case{100, -1, false}}) {
        // Cleared for each case, so that an error from an earlier size cannot satisfy the check of
        // a later one.
        log->Clear();
        CameraIndependent* sized = shoot->GetCameraIndependent(c.width, c.height);
        EXPECT_EQ(sized != nullptr, c.made) << c.width << "x" << c.height;
        if (sized) {
            EXPECT_EQ(sized->RenderTexture()->width, c.width);
            EXPECT_EQ(sized->RenderTexture()->height, c.height);
            EXPECT_EQ(sized->RenderTexture()->antiAliasing, 4);
        } else {
            EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "cannot be made"));
        }
    }
    // The plain request and the two good sizes make 3. A refused size uses up no number.
    EXPECT_EQ(shoot->index, 3);
}

TEST_F(ShootManagerTest, AViewDrawsIntoItsTextureAndNotOverTheScreen) {
    CameraIndependent* view = shoot->GetCameraIndependent();
    ASSERT_NE(view->RenderTexture(), nullptr);
    EXPECT_EQ(view->Camera()->targetTexture(), view->RenderTexture());
    EXPECT_EQ(view->Camera()->pixelWidth(), 1080);
    CameraIndependent* sized = shoot->GetCameraIndependent(64, 32);
    EXPECT_EQ(sized->Camera()->targetTexture(), sized->RenderTexture());
    EXPECT_EQ(sized->Camera()->pixelHeight(), 32);
    // Only the released view loses its target. The other one goes on drawing into its own texture.
    shoot->ReleaseCameraIndependent(view);
    EXPECT_EQ(view->Camera()->targetTexture(), nullptr);
    EXPECT_EQ(sized->Camera()->targetTexture(), sized->RenderTexture());
}

TEST_F(ShootManagerTest, ReleaseTakesTheTextureAndLeavesItToItsHolder) {
    CameraIndependent* view = shoot->GetCameraIndependent();
    // Taken before the release, because the view returns null afterwards and the texture could not
    // be reached through it.
    const auto texture = view->RenderTexture();
    shoot->ReleaseCameraIndependent(view);
    EXPECT_EQ(view->RenderTexture(), nullptr);
    EXPECT_EQ(texture->width, 1080);  // still whole for whoever holds it
    const engine::Input& input = engine->input();
    // Without a target texture the camera measures itself by the screen again.
    EXPECT_EQ(view->Camera()->pixelWidth(), input.screenWidth());
    shoot->ReleaseCameraIndependent(view);  // nothing left to take: no harm
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(ShootManagerTest, DestroyRemovesTheBehaviourAndKeepsItsObject) {
    CameraIndependent* view = shoot->GetCameraIndependent();
    // The node is read while the view is still alive, since the checks below need it after the
    // behaviour is gone.
    Node* object = view->node();
    shoot->DestroyCameraIndependent(view);
    EXPECT_FALSE(view->IsAlive());
    EXPECT_TRUE(object->IsAlive());
    EXPECT_NE(object->GetComponent<Camera>(), nullptr);
}

TEST_F(ShootManagerTest, OperationsWithoutAViewAreRefused) {
    shoot->GetCameraIndependent(nullptr);
    shoot->ReleaseCameraIndependent(nullptr);
    shoot->DestroyCameraIndependent(nullptr);
    // Each of the three calls writes its own line, and none of them goes on to use the null view.
    EXPECT_EQ(log->Count("needs a view"), 3u);
}

TEST_F(ShootManagerTest, InitWithoutATextureIsRefused) {
    CameraIndependent* view = shoot->GetCameraIndependent();
    view->Init(nullptr);
    // A refused Init leaves the earlier texture in place instead of clearing it.
    EXPECT_NE(view->RenderTexture(), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Init needs a texture"));
}

// The origin and the world axes stand in for the missing camera. With one view made d is 600, so
// up and right together give (600, 600, 0).
TEST_F(ShootManagerTest, WithoutAMainCameraViewsArePlacedFromTheOrigin) {
    Node::Destroy(main->node());
    CameraIndependent* view = shoot->GetCameraIndependent();
    EXPECT_TRUE(Near(view->node()->position(), {600, 600, 0}));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "no main camera"));
}

}  // namespace
}  // namespace game
