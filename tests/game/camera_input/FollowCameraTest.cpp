/*
 * Checks how a following camera copies another one: the projection kind and far plane when it
 * wakes, then the size, field of view and pose on each frame. A test builds its cameras, adds the
 * follower and calls engine->Step, because the per-frame values show only after a step. The target
 * is either a pointer set before waking or the camera with the main tag.
 */
#include <gtest/gtest.h>

#include "engine/math/VectorChecks.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/camera_input/FollowCamera.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

using engine::Camera;
using engine::Node;
using engine::Vector3;

class FollowCameraTest : public test::GameTest {
protected:
    // The tag is how a follower without a target finds this camera. One made with main false has
    // to be handed over through targetCamera.
    static Camera* MakeCamera(const char* name, bool main) {
        Node* node = Node::Create(name);
        if (main) node->SetTag(Camera::kMainCameraTag);
        return node->AddComponent<Camera>();
    }
};

TEST_F(FollowCameraTest, CopiesTheMainCamerasProjectionWhenItWakes) {
    Camera* main = MakeCamera("Main Camera", true);
    main->orthographic = true;
    main->farClipPlane = 321;
    auto* follow = Node::Create("uiWorldCamera")->AddComponent<FollowCamera>();
    // Read before any step: the node is active, so the follower wakes and fills selfCamera inside
    // AddComponent.
    Camera* self = follow->selfCamera.Get();
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->node(), follow->node());
    EXPECT_TRUE(self->orthographic);
    EXPECT_EQ(self->farClipPlane, 321);
    EXPECT_EQ(follow->targetCamera, main);
    // Later changes of the projection kind are not followed; only the per-frame values are.
    main->orthographic = false;
    engine->Step(0.02f);
    EXPECT_TRUE(self->orthographic);
}

TEST_F(FollowCameraTest, FollowsSizeFieldOfViewAndPoseEveryFrame) {
    Camera* main = MakeCamera("Main Camera", true);
    // As a child of the camera it follows, the holder ends up at the camera only if the world pose
    // is copied. Its local offset of (5, 5, 5) would otherwise stay.
    Node* holder = Node::Create("uiWorldCamera", main->node());
    auto* follow = holder->AddComponent<FollowCamera>();
    struct Case {
        float size, fov;
        Vector3 position, euler;
    };
    // The second case changes size, field of view, position and rotation, so a follower that
    // copied them only once would fail there.
    const Case cases[] = {{20, 60, {0, 30, -30}, {45, 0, 0}}, {12.5f, 35, {200, 31, -28}, {50, 15, 0}}};
    for (const Case& c : cases) {
        main->orthographicSize = c.size;
        main->fieldOfView = c.fov;
        main->node()->SetPosition(c.position);
        main->node()->SetEulerAngles(c.euler);
        holder->SetLocalPosition({5, 5, 5});  // whatever moved it, the next frame puts it back
        engine->Step(0.02f);
        const Camera* self = follow->selfCamera.Get();
        EXPECT_EQ(self->orthographicSize, c.size);
        EXPECT_EQ(self->fieldOfView, c.fov);
        EXPECT_TRUE(engine::test::Near(holder->position(), c.position, 1e-3f));
        EXPECT_TRUE(engine::test::SameRotation(holder->rotation(), main->node()->rotation()));
    }
}

TEST_F(FollowCameraTest, FollowsTheCameraItIsGiven) {
    MakeCamera("Main Camera", true);
    Camera* other = MakeCamera("Farm Camera", false);
    other->orthographicSize = 9;
    other->node()->SetPosition({1, 2, 3});
    Node* holder = Node::Create("Follower");
    holder->SetActive(false);  // fields are set before it wakes, as a template sets them
    auto* follow = holder->AddComponent<FollowCamera>();
    follow->targetCamera = other;
    // The follower wakes here with its target already set, and must keep it although a tagged main
    // camera exists too.
    holder->SetActive(true);
    engine->Step(0.02f);
    EXPECT_EQ(follow->selfCamera->orthographicSize, 9);
    EXPECT_TRUE(engine::test::Near(holder->position(), {1, 2, 3}));
}

TEST_F(FollowCameraTest, WithoutAnyCameraToFollowItWaitsForOne) {
    auto* follow = Node::Create("uiWorldCamera")->AddComponent<FollowCamera>();
    engine->Step(0.02f);
    EXPECT_EQ(follow->targetCamera, nullptr);
    Camera* main = MakeCamera("Main Camera", true);
    main->orthographicSize = 14;
    // The search goes on while the target is null. The step that finds the new camera also copies
    // its size of 14, with no frame in between.
    engine->Step(0.02f);
    EXPECT_EQ(follow->targetCamera, main);
    EXPECT_EQ(follow->selfCamera->orthographicSize, 14);
}

TEST_F(FollowCameraTest, MainCameraDoesNotFollowItself) {
    Camera* main = MakeCamera("Main Camera", true);
    main->node()->SetPosition({4, 5, 6});
    auto* follow = main->node()->AddComponent<FollowCamera>();
    engine->Step(0.02f);
    EXPECT_EQ(follow->selfCamera.Get(), main);
    EXPECT_TRUE(engine::test::Near(main->node()->position(), {4, 5, 6}));
}

}  // namespace
}  // namespace game
