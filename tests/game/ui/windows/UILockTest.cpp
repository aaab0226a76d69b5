/*
 * Shows the lock window through the form manager and checks its turning light, the camera view it
 * displays and the event it raises. The light is driven by simulated frames of fixed length, so
 * its angle follows from the frame count alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "game/camera_input/CameraIndependent.h"
#include "game/core/EventManager.h"
#include "game/ui/UiTestSupport.h"
#include "game/ui/windows/UILock.h"

namespace game::test {
namespace {

using UILockTest = UiTest;

// Maps the angle into 0 to 360, so that -270 and 90 compare equal.
float LightAngle(const UILock& window) {
    const float z = std::fmod(window.imgLight->localEulerAngles().z + 360.0f, 360.0f);
    return z;
}

TEST_F(UILockTest, TheLightTurnsAtConstantSpeedForever) {
    ui().CreateForm<UILock>();
    UILock* window = ui().GetForm<UILock>();
    ASSERT_NE(window->imgLight, nullptr);
    ui().ShowForm<UILock>();
    // A quarter turn every 0.75 s, also past the first full turn.
    Frames(45, 1.0f / 60.0f);
    EXPECT_NEAR(LightAngle(*window), 90.0f, 2.0f);
    // 180 frames are 3 s, one full turn at 120 degrees per second, so the light reads 90 again.
    // The tolerance of 2 degrees is one frame's turn.
    Frames(180, 1.0f / 60.0f);
    EXPECT_NEAR(LightAngle(*window), 90.0f, 2.0f);
}

TEST_F(UILockTest, TheFirstShowTakesAViewOnceAndAnnouncesTheLockItem) {
    int announced = 0;
    EventManager::Instance().RegisterEvent(EventEnum::ShowLockItem,
                                           EventHandler<>(&announced, [&announced] { ++announced; }));
    ui().ShowForm<UILock>();
    UILock* window = ui().GetForm<UILock>();
    ASSERT_NE(window->cell, nullptr);
    EXPECT_EQ(window->rawImageTexture, window->cell->RenderTexture());
    ASSERT_NE(window->rawImage, nullptr);
    EXPECT_TRUE(window->rawImage->enabled());
    EXPECT_NE(window->rawImage->node(), window->imgLight);
    CameraIndependent* first = window->cell;
    ui().CloseForm<UILock>();
    ui().ShowForm<UILock>();
    // The second show reuses the view made by the first, yet raises the event again, hence two
    // announcements.
    EXPECT_EQ(window->cell, first);
    EXPECT_EQ(announced, 2);
}

}  // namespace
}  // namespace game::test
