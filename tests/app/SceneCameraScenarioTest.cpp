/*
 * Checks that closing the scene cameras' rendering blanks both the main camera and the interface
 * camera below it, and that opening it gives each its own layers back. The masks are compared in
 * three states: after start-up, closed and reopened.
 */
#include <gtest/gtest.h>

#include "app/support/GameScenarioTest.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "game/camera_input/FollowCamera.h"
#include "game/startup/GameStateMgr.h"

namespace app {
namespace {

using engine::Layers;

class SceneCameraScenarioTest : public test::GameScenarioTest {
protected:
    engine::Camera* Main() { return engine::Camera::main(); }
    engine::Camera* Interface() {
        // Main() is followed without a check, so the test asserts that it exists first.
        auto* follow = Main()->node()->GetComponentInChildren<game::FollowCamera>(true);
        return follow ? follow->selfCamera.Get() : nullptr;
    }
};

TEST_F(SceneCameraScenarioTest, TheSceneCamerasDrawTheWorldAndTheWorldInterfaceOrNothing) {
    StartToBattle();
    ASSERT_NE(Main(), nullptr);
    ASSERT_NE(Interface(), nullptr) << "the interface camera hangs under the main camera";
    const engine::LayerMask ui = Layers::Mask("UI");
    // As the start-up left them: the world without the interface layer, and only that layer.
    EXPECT_EQ(Main()->cullingMask, ~ui);
    EXPECT_EQ(Interface()->cullingMask, ui);

    game::GameStateMgr::Instance().CloseSceneCameraRenderer();
    EXPECT_EQ(Main()->cullingMask, Layers::Nothing);
    EXPECT_EQ(Interface()->cullingMask, Layers::Nothing);

    game::GameStateMgr::Instance().OpenSceneCameraRenderer();
    EXPECT_EQ(Main()->cullingMask, ~ui);
    EXPECT_EQ(Interface()->cullingMask, ui);
}

}  // namespace
}  // namespace app
