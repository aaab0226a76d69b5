/*
 * Runs the main bar's world buttons against a camera that looks at three fake worlds in a row.
 * Each press must move the camera's look target, the bar's index and the visibility of both
 * buttons together.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/camera_input/CameraMoveComponent.h"
#include "game/camera_input/FakeWorld.h"
#include "game/ui/main/MainInterfaceTestSupport.h"

namespace game::test {
namespace {

// World navigation when a world camera looks at the worlds: the buttons move the camera.
class UIMainWorldCameraTest : public MainInterfaceTest {
protected:
    UIMainWorldCameraTest() {
        engine::Node* node = engine::Node::Create(*engine, "Main Camera");
        node->SetTag(engine::Camera::kMainCameraTag);
        node->AddComponent<engine::Camera>();
        mover = node->AddComponent<CameraMoveComponent>();
        // The order here is the order of the row, so world1 has index 0. The source and the first
        // target are set before InitData.
        source.worlds = {&world1, &world2, &world3};
        mover->worldSource = &source;
        mover->ChangeLookTarget(&world1);
        mover->InitData();
    }

    // Declared before the worlds, which hold its address, so it is built first and destroyed after
    // them.
    std::vector<std::string> journal;
    FakeWorld world1{"world1", {{0, 0, 0}, {0, 1, 0}, 60, 100}, &journal};
    FakeWorld world2{"world2", {{200, 0, 0}, {0, 1, 0}, 60, 100}, &journal, false};
    FakeWorld world3{"world3", {{400, 0, 0}, {0, 1, 0}, 60, 100}, &journal, false};
    FakeWorldSource source;
    CameraMoveComponent* mover = nullptr;
};

TEST_F(UIMainWorldCameraTest, TheButtonsMoveTheCameraAlongTheRow) {
    StartWorlds();
    UIMain& main = ShowMain();
    UnlockFactories(6);
    // The presses go one beyond each end: a third btnPortal stays at index 2 and a third btnPre at
    // index 0.
    const struct {
        const char* button;
        IWatchWorld* looked;
        int index;
    } steps[] = {{"btnPortal", &world2, 1}, {"btnPortal", &world3, 2}, {"btnPortal", &world3, 2},
                 {"btnPre", &world2, 1},    {"btnPre", &world1, 0},    {"btnPre", &world1, 0}};
    for (const auto& s : steps) {
        main.OnClick(s.button);
        EXPECT_EQ(mover->LookTarget(), s.looked) << s.button << " to " << s.index;
        EXPECT_EQ(main.LookedWorldIndex(), s.index) << s.button;
        EXPECT_EQ(main.btnPre->activeSelf(), s.index > 0) << s.index;
        EXPECT_EQ(main.btnPortal->activeSelf(), s.index < 2) << s.index;
    }
}

}  // namespace
}  // namespace game::test
