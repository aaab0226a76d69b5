/*
 * Checks a guard that makes the screen smaller and the fixed step longer when the average frame
 * rate is too low. Start installs a recording screen and then asks for the guard, and Play steps
 * the engine in equal frames. Time adds up from the beginning, but the guard acts only once
 * isStartCheck is set and more than ten seconds have passed.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "game/core/ResolutionManager.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

// The guard on a screen that records what it is asked, stepped at a steady frame rate.
class ResolutionManagerTest : public test::GameTest {
protected:
    // The manager is given a plain pointer to a screen this fixture owns, so it is cleared before
    // the screen is destroyed.
    ~ResolutionManagerTest() override { ResolutionManager::SetScreen(nullptr); }

    // The screen goes in first, because the guard has already logged its size when this returns.
    ResolutionManager* Start(int width, int height) {
        screen = std::make_unique<RecordingScreen>(width, height);
        ResolutionManager::SetScreen(screen.get());
        return ResolutionManager::Instance();
    }
    void Play(float fps, float seconds) {
        for (int i = 0; i < static_cast<int>(fps * seconds); ++i) engine->Step(1.0f / fps);
    }

    std::unique_ptr<RecordingScreen> screen;
};

TEST_F(ResolutionManagerTest, ASlowTallPhoneShrinksTo720WideAfterTheFirstCheckPastTenSeconds) {
    ResolutionManager* guard = Start(1080, 2340);
    EXPECT_TRUE(log->Contains("now ResolutionRatio width:1080 height:2340"));
    guard->isStartCheck = true;
    // 18 * 9.5 gives 171 frames, which end at 9.5 seconds; the next 18 frames cross the ten.
    Play(18, 9.5f);
    EXPECT_EQ(screen->setCount(), 0) << "not before ten seconds";
    Play(18, 1.0f);
    EXPECT_EQ(screen->width(), 720);
    // The shape is kept: 720 / 1080 is two thirds, and two thirds of 2340 is 1560.
    EXPECT_EQ(screen->height(), 1560);
    EXPECT_TRUE(log->Contains("reduce ResolutionRatio width:720 height:1560"));
    EXPECT_FLOAT_EQ(engine->time().fixedDeltaTime, 0.04f);
    EXPECT_FALSE(guard->isStartCheck);
    Play(18, 5);
    EXPECT_EQ(screen->setCount(), 1) << "it acts once";
    EXPECT_NEAR(guard->Fps(), 18, 0.5);
}

TEST_F(ResolutionManagerTest, ANarrowSlowPhoneKeepsItsSizeButSlowsTheFixedStep) {
    ResolutionManager* guard = Start(720, 1280);
    guard->isStartCheck = true;
    Play(15, 11);
    // The width is already 720, so the size stays, yet the fixed step still changes and the check
    // ends.
    EXPECT_EQ(screen->setCount(), 0);
    EXPECT_FLOAT_EQ(engine->time().fixedDeltaTime, 0.04f);
    EXPECT_FALSE(guard->isStartCheck);
}

TEST_F(ResolutionManagerTest, APhoneAtTheStandardRateIsCheckedEveryFrameAndNeverChanged) {
    ResolutionManager* guard = Start(1080, 2340);
    guard->isStartCheck = true;
    Play(23, 20);
    EXPECT_EQ(screen->setCount(), 0);
    EXPECT_FLOAT_EQ(engine->time().fixedDeltaTime, 0.02f);
    // A passed check leaves the guard on, so a later slowdown can still be caught.
    EXPECT_TRUE(guard->isStartCheck);
    EXPECT_GT(guard->currentTime, 10);
    EXPECT_LT(guard->currentTime, 10.2f) << "the time stops counting once the check runs";
}

TEST_F(ResolutionManagerTest, AnAverageOfExactlyTheStandardRateIsGoodEnough) {
    ResolutionManager* guard = Start(1080, 2340);
    // All samples are 22, so the average equals the limit and passes. One sample of 21.9 then
    // pulls it just below, and the size changes.
    guard->fpsArray.fill(22);
    // Without this, frames of 0.02 seconds could add samples near 50 and lift the average.
    guard->f_LastInterval = 1e6f;  // no new sample in this frame
    guard->currentTime = 10.5f;
    guard->isStartCheck = true;
    engine->Step(0.02f);
    EXPECT_EQ(screen->setCount(), 0);
    guard->fpsArray[3] = 21.9f;
    engine->Step(0.02f);
    EXPECT_EQ(screen->setCount(), 1);
}

TEST_F(ResolutionManagerTest, NothingIsCheckedBeforePlayStarts) {
    ResolutionManager* guard = Start(1080, 2340);
    Play(10, 15);
    EXPECT_EQ(screen->setCount(), 0);
    EXPECT_FLOAT_EQ(engine->time().fixedDeltaTime, 0.02f);
    guard->isStartCheck = true;
    engine->Step(0.1f);
    EXPECT_EQ(screen->setCount(), 1) << "the time before play counts toward the ten seconds";
}

}  // namespace
}  // namespace game
