/*
 * Checks how the time away from the game is measured and offered to the player. While the game is
 * played, a heartbeat saves the current time; CheckOfflineInfo takes the distance from that stamp
 * to now, opens the window if enough is due, and sets the stamp to now. The tests either move the
 * saved stamp or let the clock run, then look at the window, the log and the store. The manager is
 * a single shared instance, which the fixture connects to a fake window and a fake production.
 */
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "game/economy/EconomyFakes.h"
#include "game/economy/EconomyTest.h"
#include "game/economy/OffLineManager.h"
#include "game/economy/SavedStamps.h"

namespace game {
namespace {

// Stamps are held in clock ticks, offline time in whole seconds; this converts between them.
constexpr std::int64_t kSecond = engine::kTicksPerSecond;

class OffLineManagerTest : public test::EconomyTest {
protected:
    // Production is above zero from the start, so whether the window opens depends on the absence
    // alone unless a test changes the speed.
    OffLineManagerTest() {
        production.speed = 100;
        OffLineManager::Instance().Init(&window, &production);
    }
    OffLineManager& offline() { return OffLineManager::Instance(); }
    std::int64_t Now() const { return clock->LocalTicks(); }
    std::int64_t Heartbeat() { return offline().SaveLastLoginTime.data(); }
    // Frames of a quarter second: the wall clock moves with the game; the frame writes what changed.
    void Play(double seconds) {
        // The clock moves before the step, so a heartbeat saved during the step carries this
        // frame's time, and the store is written last to catch it. The small margin keeps a
        // rounding error from adding a frame; 1.5 seconds make 6 frames.
        for (double t = 0; t < seconds - 1e-9; t += 0.25) {
            clock->AdvanceSeconds(0.25);
            engine->Step(0.25f);
            LocalSave::Instance().OnUpdate();
        }
    }

    test::FakeProduction production;
    test::FakeOfflineWindow window;
};

TEST_F(OffLineManagerTest, AFirstStartShowsNoWindowAndStartsTheHeartbeat) {
    EXPECT_EQ(offline().SaveLastLoginTime.saveKey(), "SaveLastLoginTime");
    EXPECT_EQ(offline().GetOfflineTime(), 0);
    offline().CheckOfflineInfo();
    EXPECT_TRUE(log->Contains("offlineTime:0"));
    EXPECT_TRUE(window.shown.empty());
    EXPECT_TRUE(offline().IsHeartbeatRunning());
    EXPECT_EQ(Heartbeat(), Now());
}

TEST_F(OffLineManagerTest, OnlyAnAbsenceOfMoreThanAMinuteOpensTheWindow) {
    struct Case {
        double absence;  // seconds since the heartbeat
        std::int64_t offlineTime;
        bool shown;
    };
    // Fractions are cut off before the comparison: 60.9 counts as 60, which is not more than a
    // minute, so 61 is the first value to open the window.
    const Case cases[] = {
        {0, 0, false},    {59, 59, false},  {60, 60, false},         {60.9, 60, false},         {61, 61, true},
        {61.9, 61, true}, {300, 300, true}, {3 * 3600, 10800, true}, {2 * 86400, 172800, true},
    };
    for (const auto& c : cases) {
        // Moves the saved stamp into the past instead of the clock forward, so each row is
        // independent of the one before.
        offline().SaveLastLoginTime.SetValue(Now() - static_cast<std::int64_t>(c.absence * kSecond));
        window.shown.clear();
        log->Clear();
        EXPECT_EQ(offline().GetOfflineTime(), c.offlineTime) << c.absence;
        offline().CheckOfflineInfo();
        EXPECT_TRUE(log->Contains("offlineTime:" + std::to_string(c.offlineTime))) << c.absence;
        EXPECT_EQ(window.shown, c.shown ? std::vector<std::int64_t>{c.offlineTime} : std::vector<std::int64_t>{})
            << c.absence;
        EXPECT_EQ(Heartbeat(), Now()) << c.absence;  // the absence is taken once
        // An offer that is not collected stays pending and is added to the next absence, which
        // would spoil the times of the rows that follow.
        offline().OfflineCollected();                // as the window does when it pays
    }
}

TEST_F(OffLineManagerTest, WithoutProductionNoWindowOpensHoweverLongTheAbsence) {
    struct Case {
        double speed;
        double absence;
        bool shown;
    };
    // Any speed above zero is enough, even 0.001. Zero and negative speeds open nothing, however
    // long the absence.
    const Case cases[] = {{0, 3 * 3600, false}, {0, 30 * 86400, false}, {0.001, 3 * 3600, true}, {-5, 3 * 3600, false}};
    for (const auto& c : cases) {
        production.speed = c.speed;
        offline().SaveLastLoginTime.SetValue(Now() - static_cast<std::int64_t>(c.absence * kSecond));
        window.shown.clear();
        offline().CheckOfflineInfo();
        EXPECT_EQ(window.shown.size(), c.shown ? 1u : 0u) << c.speed << " " << c.absence;
    }
}

TEST_F(OffLineManagerTest, WithoutAProductionSourceNothingIsProducedAndNoWindowOpens) {
    // A second Init replaces the window and production given by the fixture. A null source counts
    // as a speed of 0.
    offline().Init(&window, nullptr);
    offline().SaveLastLoginTime.SetValue(Now() - 3600 * kSecond);
    offline().CheckOfflineInfo();
    EXPECT_EQ(offline().ProduceSpeedSec(), 0);
    EXPECT_TRUE(window.shown.empty());
}

TEST_F(OffLineManagerTest, WithoutAWindowTheDueRewardIsReportedNotLost) {
    // With a null window the check still runs through and logs the seconds due as an error.
    offline().Init(nullptr, &production);
    offline().SaveLastLoginTime.SetValue(Now() - 3600 * kSecond);
    offline().CheckOfflineInfo();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no offline window to show 3600 seconds of offline earnings"));
}

TEST_F(OffLineManagerTest, AClockSetBackGivesNoOfflineTime) {
    struct Case {
        double heartbeatAhead;  // seconds the saved heartbeat lies after the current time
    };
    // A stamp in the future would give a negative absence. It counts as 0 with a warning, and the
    // check then moves the stamp back to now.
    const Case cases[] = {{1}, {3600}, {365 * 86400.0}};
    for (const auto& c : cases) {
        offline().SaveLastLoginTime.SetValue(Now() + static_cast<std::int64_t>(c.heartbeatAhead * kSecond));
        window.shown.clear();
        log->Clear();
        EXPECT_EQ(offline().GetOfflineTime(), 0) << c.heartbeatAhead;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "offline time counts as 0")) << c.heartbeatAhead;
        offline().CheckOfflineInfo();
        EXPECT_TRUE(window.shown.empty()) << c.heartbeatAhead;
        EXPECT_EQ(Heartbeat(), Now()) << c.heartbeatAhead;  // the next absence counts from here
    }
}

TEST_F(OffLineManagerTest, MovingStampsBackShiftsTheHeartbeatByALeadOnlyAndCommitsIt) {
    struct Case {
        std::int64_t heartbeat;  // 0: never stamped
        std::int64_t lead;
        std::int64_t expected;
    };
    const std::int64_t t = Now();
    // Only a positive lead is subtracted, down to a single tick. The 0 of a stamp never set stays
    // 0, since shifting it would turn it into a bogus negative time.
    const Case cases[] = {
        {t, 3600 * kSecond, t - 3600 * kSecond},
        {t, 1, t - 1},
        {t, 0, t},
        {t, -3600 * kSecond, t},  // a clock behind the real one moves nothing
        {0, 3600 * kSecond, 0},
    };
    for (const auto& c : cases) {
        offline().SaveLastLoginTime.SetValue(c.heartbeat);
        // Rows that move nothing compare the store as well, so the starting stamp has to be
        // written beforehand.
        LocalSave::Instance().WriteChanged();
        MoveSavedStampsBack(c.lead);
        EXPECT_EQ(Heartbeat(), c.expected) << c.lead;
        // Nothing writes the store between the move and this line, so MoveSavedStampsBack has to
        // commit the stamp itself.
        EXPECT_EQ(store().GetString("SaveLastLoginTime"), std::to_string(c.expected)) << c.lead;
    }
}

TEST_F(OffLineManagerTest, TheHeartbeatSavesTheTimeEveryTwoSecondsOfPlay) {
    struct Case {
        double play;                 // seconds played since the previous row
        double heartbeatSinceCheck;  // seconds after the check the saved heartbeat shows
    };
    // The rows build on each other. Play adds up to 1.5, 2, 3.5, 4 and 14 seconds, and the stamp
    // shows the last full multiple of two: 0, 2, 2, 4 and 14.
    const Case cases[] = {{1.5, 0}, {0.5, 2}, {1.5, 2}, {0.5, 4}, {10, 14}};
    offline().CheckOfflineInfo();
    const std::int64_t checkedAt = Now();
    LocalSave::Instance().OnUpdate();
    EXPECT_EQ(store().GetString("SaveLastLoginTime"), std::to_string(checkedAt));
    for (const auto& c : cases) {
        Play(c.play);
        EXPECT_EQ(Heartbeat(), checkedAt + static_cast<std::int64_t>(c.heartbeatSinceCheck * kSecond)) << c.play;
        EXPECT_EQ(store().GetString("SaveLastLoginTime"), std::to_string(Heartbeat()));
    }
}

TEST_F(OffLineManagerTest, InTheBackgroundTheHeartbeatStopsAndTheReturnPaysTheAbsence) {
    offline().CheckOfflineInfo();
    // Four seconds end exactly on a heartbeat, so the stamp equals the current time and the
    // absence below comes to exactly 600.
    Play(4);
    const std::int64_t left = Heartbeat();
    // The background: game time stands still while the wall clock runs on.
    engine::Time::SetTimeScale(0);
    // The clock advances by 600 seconds, but at time scale 0 the heartbeat never gathers its two
    // seconds.
    Play(600);
    EXPECT_EQ(Heartbeat(), left);
    engine::Time::SetTimeScale(1);
    // The return runs the same check as the start of play, with the stamp left before the
    // background as its starting point.
    EventManager::Instance().EmitEvent(EventEnum::SwitchForeground);
    EXPECT_EQ(window.shown, std::vector<std::int64_t>{600});
    EXPECT_EQ(Heartbeat(), Now());
    // One heartbeat only: it goes on every two seconds from its own rhythm.
    EXPECT_TRUE(offline().IsHeartbeatRunning());
    // The check must not start a second heartbeat while one is running, or each return would add
    // another routine.
    EXPECT_EQ(engine->routines().Count(), 1u);
    EventManager::Instance().EmitEvent(EventEnum::SwitchForeground);
    EXPECT_EQ(engine->routines().Count(), 1u);
    EXPECT_EQ(window.shown.size(), 1u);  // back again at once: nothing more is due
}

TEST_F(OffLineManagerTest, AReturnToTheForegroundStartsTheHeartbeatWhenPlayHadNotChecked) {
    // Init alone starts no heartbeat. The event brings the check with it, as the logged offline
    // time shows.
    EXPECT_FALSE(offline().IsHeartbeatRunning());
    EventManager::Instance().EmitEvent(EventEnum::SwitchForeground);
    EXPECT_TRUE(offline().IsHeartbeatRunning());
    EXPECT_TRUE(log->Contains("offlineTime:0"));
}

}  // namespace
}  // namespace game
