/*
 * Steps a LoopTimeInfo by hand, one frame at a time, and checks when it calls back and how much
 * time it keeps. A timer is built with a function that gives its period, a flag that says whether
 * it runs from the start, and a callback. Frame moves engine time and then updates the timer, so
 * the expected values follow from the frame lengths alone. Most callbacks count into the fixture's
 * fired.
 */
#include <vector>

#include "game/economy/LoopTimeInfo.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

class LoopTimeInfoTest : public test::GameTest {
protected:
    LoopTimeInfoTest() { engine->time().maximumDeltaTime = 100; }  // let long frames through whole

    // One frame of `seconds` game time, after which the owner steps its timer.
    void Frame(LoopTimeInfo& timer, float seconds) {
        // The step comes first so that OnUpdate gathers the length of this frame and not of the
        // one before.
        engine->Step(seconds);
        timer.OnUpdate();
    }

    int fired = 0;
};

TEST_F(LoopTimeInfoTest, AtMostOnePeriodEndsPerFrameAndTheRestCarriesOver) {
    // fired and current are the totals after the last frame of the row, not per frame.
    struct Case {
        float period;
        std::vector<float> frames;
        int fired;
        float current;
    };
    // Three frames of 0.1 gather 0.3, which passes 0.25 on the third and leaves 0.05. A frame of
    // 10 with period 2 ends one period only and keeps 8.
    const Case cases[] = {
        {1, {2.5f}, 1, 1.5f},        // one long frame: fires once, keeps 1.5 s
        {1, {2.5f, 0.1f}, 2, 0.6f},  // and fires again on the next frame
        {1, {2.5f, 0.1f, 0.1f}, 2, 0.7f},
        {1, {0.5f, 0.5f}, 0, 1.0f},  // reaching the period exactly is not enough
        {1, {0.5f, 0.5f, 0.25f}, 1, 0.25f},
        {0.25f, {0.1f, 0.1f, 0.1f}, 1, 0.05f},
        {2, {10}, 1, 8},
    };
    for (const auto& c : cases) {
        // The counter belongs to the fixture and outlives a row, so it starts again from 0 here.
        fired = 0;
        LoopTimeInfo timer([&] { return c.period; }, true, [this] { ++fired; });
        for (float f : c.frames) Frame(timer, f);
        EXPECT_EQ(fired, c.fired) << c.period << " / " << c.frames.size() << " frames";
        EXPECT_NEAR(timer.CurrentTime(), c.current, 1e-5) << c.period << " / " << c.frames.size() << " frames";
        // Goes below zero while more than a period is still gathered: 1 - 1.5 = -0.5.
        EXPECT_NEAR(timer.LeftTime(), c.period - c.current, 1e-5);
        EXPECT_EQ(timer.AllTime(), c.period);
    }
}

TEST_F(LoopTimeInfoTest, ThePeriodIsAskedAnewEveryFrame) {
    float period = 10;
    // Captured by reference, so the later change of period reaches the timer.
    LoopTimeInfo timer([&] { return period; }, true, [this] { ++fired; });
    Frame(timer, 3);
    EXPECT_EQ(fired, 0);
    period = 2;  // a faster worker: the gathered time now passes it
    Frame(timer, 0.5f);
    EXPECT_EQ(fired, 1);
    // 3 + 0.5 = 3.5 gathered, less the new period of 2.
    EXPECT_NEAR(timer.CurrentTime(), 1.5f, 1e-5);
}

TEST_F(LoopTimeInfoTest, ATimerMadeStoppedWaitsForStartCounting) {
    LoopTimeInfo timer([] { return 1.0f; }, false, [this] { ++fired; });
    EXPECT_EQ(timer.TimeType, TimeType::Init);
    Frame(timer, 5);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(timer.CurrentTime(), 0);
    timer.StartCounting();
    EXPECT_EQ(timer.TimeType, TimeType::Play);
    Frame(timer, 1.5f);
    EXPECT_EQ(fired, 1);
}

TEST_F(LoopTimeInfoTest, PauseKeepsTheGatheredTimeAndStartContinuesFromIt) {
    LoopTimeInfo timer([] { return 1.0f; }, true, [this] { ++fired; });
    Frame(timer, 0.75f);
    timer.PauseCounting();
    EXPECT_EQ(timer.TimeType, TimeType::Pause);
    Frame(timer, 5);
    EXPECT_EQ(fired, 0);
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 0.75f);
    timer.StartCounting();
    Frame(timer, 0.5f);
    EXPECT_EQ(fired, 1);
    // 0.75 + 0.5 - 1; the 5 seconds spent paused are not in it.
    EXPECT_NEAR(timer.CurrentTime(), 0.25f, 1e-6);
}

TEST_F(LoopTimeInfoTest, StopClearsTheGatheredTimeFromAnyState) {
    for (bool pausedFirst : {false, true}) {
        fired = 0;
        LoopTimeInfo timer([] { return 1.0f; }, true, [this] { ++fired; });
        Frame(timer, 0.9f);
        if (pausedFirst) timer.PauseCounting();
        timer.StopCounting();
        EXPECT_EQ(timer.TimeType, TimeType::Init);
        EXPECT_EQ(timer.CurrentTime(), 0);
        Frame(timer, 3);
        EXPECT_EQ(fired, 0);
        timer.StartCounting();
        // Had the earlier 0.9 survived the stop, 1.8 would pass the period and fire.
        Frame(timer, 0.9f);
        EXPECT_EQ(fired, 0) << pausedFirst;  // started over from zero
    }
}

TEST_F(LoopTimeInfoTest, ItCountsScaledGameTime) {
    LoopTimeInfo timer([] { return 1.0f; }, true, [this] { ++fired; });
    engine->time().timeScale = 0;  // the application is in the background
    Frame(timer, 5);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(timer.CurrentTime(), 0);
    engine->time().timeScale = 2;
    Frame(timer, 0.75f);
    EXPECT_EQ(fired, 1);
    // 0.75 at double speed gathers 1.5, less the period of 1.
    EXPECT_NEAR(timer.CurrentTime(), 0.5f, 1e-6);
}

TEST_F(LoopTimeInfoTest, EveryTimerTakesTheNextSerialNumber) {
    // loopIndex is shared by all timers and holds the next key, so keys are compared with each
    // other and not with fixed numbers.
    LoopTimeInfo first([] { return 1.0f; }, false, nullptr);
    LoopTimeInfo second([] { return 1.0f; }, false, nullptr);
    EXPECT_EQ(second.key, first.key + 1);
    EXPECT_EQ(LoopTimeInfo::loopIndex, second.key + 1);
}

TEST_F(LoopTimeInfoTest, ATimerWithoutACallbackStillCounts) {
    LoopTimeInfo timer([] { return 1.0f; }, true, nullptr);
    Frame(timer, 1.5f);
    EXPECT_NEAR(timer.CurrentTime(), 0.5f, 1e-6);
}

}  // namespace
}  // namespace game
