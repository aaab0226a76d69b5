/*
 * Tests the manager that keeps one camera per scene type. Init registers the main camera for
 * Factory, AddCamera registers one for a given scene, and ShowCameraByBattleType switches the
 * cameras' nodes on and off so that only the camera of the wanted scene is active. A scene keeps
 * its first camera until that camera is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/camera_input/CameraMgr.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

using engine::Camera;
using engine::Node;

class CameraMgrTest : public test::GameTest {
protected:
    static Camera* MakeCamera(const char* name, bool main) {
        Node* node = Node::Create(name);
        if (main) node->SetTag(Camera::kMainCameraTag);
        return node->AddComponent<Camera>();
    }
};

TEST_F(CameraMgrTest, InitRegistersTheMainCameraForTheFactoryScene) {
    // The untagged camera is created first, so a lookup that simply took the first camera would be
    // caught.
    MakeCamera("Other Camera", false);
    Camera* main = MakeCamera("Main Camera", true);
    CameraMgr::Instance().Init();
    EXPECT_EQ(CameraMgr::Instance().GetCamera(BattleType::Factory), main);
    EXPECT_EQ(CameraMgr::Instance().GetCamera(BattleType::Farm), nullptr);
    EXPECT_EQ(CameraMgr::Instance().cameraDict.size(), 1u);
}

TEST_F(CameraMgrTest, InitWithoutAMainCameraWarnsAndRegistersNothing) {
    CameraMgr::Instance().Init();
    EXPECT_TRUE(CameraMgr::Instance().cameraDict.empty());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "no main camera"));
}

TEST_F(CameraMgrTest, ShowsExactlyTheCameraOfTheScene) {
    Camera* factory = MakeCamera("Main Camera", true);
    Camera* farm = MakeCamera("Farm Camera", false);
    CameraMgr::Instance().Init();
    CameraMgr::Instance().AddCamera(BattleType::Farm, farm);
    struct Case {
        BattleType shown;
        bool factoryActive, farmActive;
    };
    // Factory comes twice to show that asking for the scene already shown does not toggle its
    // camera. The value 5 has no camera registered, so both known cameras end up hidden.
    const Case cases[] = {{BattleType::Farm, false, true},
                          {BattleType::Factory, true, false},
                          {BattleType::Factory, true, false},
                          {static_cast<BattleType>(5), false, false}};
    for (const Case& c : cases) {
        CameraMgr::Instance().ShowCameraByBattleType(c.shown);
        EXPECT_EQ(factory->node()->activeSelf(), c.factoryActive) << static_cast<int>(c.shown);
        EXPECT_EQ(farm->node()->activeSelf(), c.farmActive) << static_cast<int>(c.shown);
    }
}

TEST_F(CameraMgrTest, SceneKeepsItsFirstCamera) {
    Camera* first = MakeCamera("Farm Camera", false);
    Camera* second = MakeCamera("Second Farm Camera", false);
    CameraMgr::Instance().AddCamera(BattleType::Farm, first);
    CameraMgr::Instance().AddCamera(BattleType::Farm, first);  // the same again is no mistake
    // An empty log is needed here, so that the error checked below can only come from the second
    // camera.
    EXPECT_TRUE(log->lines().empty());
    CameraMgr::Instance().AddCamera(BattleType::Farm, second);
    // The later camera is turned away with an error and does not replace the first.
    EXPECT_EQ(CameraMgr::Instance().GetCamera(BattleType::Farm), first);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "already registered for Farm"));
}

TEST_F(CameraMgrTest, NoCameraIsRefused) {
    CameraMgr::Instance().AddCamera(BattleType::Farm, nullptr);
    // A null camera must not leave an entry behind, as it would make the scene look registered.
    EXPECT_TRUE(CameraMgr::Instance().cameraDict.empty());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no camera given for Farm"));
}

TEST_F(CameraMgrTest, DestroyedCameraIsSkippedAndMayBeReplaced) {
    Camera* gone = MakeCamera("Farm Camera", false);
    CameraMgr::Instance().AddCamera(BattleType::Farm, gone);
    // `gone` must not be used after this line. The test does not tell the manager about it, so the
    // manager has to notice by itself that the camera no longer exists.
    Node::Destroy(gone->node());
    CameraMgr::Instance().ShowCameraByBattleType(BattleType::Farm);  // nothing to touch, nothing fails
    EXPECT_EQ(CameraMgr::Instance().GetCamera(BattleType::Farm), nullptr);
    Camera* next = MakeCamera("New Farm Camera", false);
    // A destroyed camera does not hold its place: the same call that would be refused for a living
    // first camera succeeds here.
    CameraMgr::Instance().AddCamera(BattleType::Farm, next);
    EXPECT_EQ(CameraMgr::Instance().GetCamera(BattleType::Farm), next);
}

}  // namespace
}  // namespace game
