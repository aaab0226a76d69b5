/*
 * Checks how an object turns to a camera: against its forward direction by default, along it when
 * isLookBack is set. The turn happens on the first step and is repeated on later frames only while
 * needUpdateRefresh is set. Fields therefore have to be set before that step.
 */
#include <gtest/gtest.h>

#include "engine/math/VectorChecks.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/camera_input/LookCamera.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

using engine::Camera;
using engine::Node;
using engine::Vector3;
using engine::test::Near;

class LookCameraTest : public test::GameTest {
protected:
    LookCameraTest() {
        Node* node = Node::Create("Main Camera");
        node->SetTag(Camera::kMainCameraTag);
        node->SetEulerAngles({45, 0, 0});
        main = node->AddComponent<Camera>();
    }
    Camera* main = nullptr;
};

TEST_F(LookCameraTest, FacesTheCameraWhenItStartsAndAwayWhenLookingBack) {
    struct Case {
        bool isLookBack;
        float sign;  // the object's forward against the camera's forward
    };
    // Each pass makes a new object, since one that has started would not turn again by itself.
    for (const Case c : {Case{false, -1}, Case{true, 1}}) {
        auto* look = Node::Create("Badge")->AddComponent<LookCamera>();
        look->isLookBack = c.isLookBack;
        EXPECT_TRUE(Near(look->node()->forward(), {0, 0, 1}));  // nothing before it starts
        engine->Step(0.02f);
        EXPECT_TRUE(Near(look->node()->forward(), main->node()->forward() * c.sign, 1e-4f)) << c.isLookBack;
        EXPECT_EQ(look->lookCamera, main);
    }
}

TEST_F(LookCameraTest, FollowsTheCameraOnlyWhileAskedTo) {
    auto* look = Node::Create("Finger")->AddComponent<LookCamera>();
    engine->Step(0.02f);
    const Vector3 first = look->node()->forward();
    main->node()->SetEulerAngles({30, 90, 0});
    engine->Step(0.02f);
    // The camera has turned since the first step, but the object keeps its old direction until the
    // flag is set.
    EXPECT_TRUE(Near(look->node()->forward(), first));
    look->needUpdateRefresh = true;
    engine->Step(0.02f);
    EXPECT_TRUE(Near(look->node()->forward(), -main->node()->forward(), 1e-4f));
}

TEST_F(LookCameraTest, TurnsToTheCameraItIsGiven) {
    Node* other = Node::Create("Farm Camera");
    other->SetEulerAngles({0, -90, 0});
    auto* farmCamera = other->AddComponent<Camera>();
    Node* holder = Node::Create("Badge");
    // Kept inactive so that lookCamera is set before the object wakes. The tagged main camera must
    // not take its place.
    holder->SetActive(false);
    auto* look = holder->AddComponent<LookCamera>();
    look->lookCamera = farmCamera;
    holder->SetActive(true);
    engine->Step(0.02f);
    EXPECT_TRUE(Near(holder->forward(), -other->forward(), 1e-4f));
}

}  // namespace
}  // namespace game
