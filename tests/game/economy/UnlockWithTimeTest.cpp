/*
 * Exercises an unlock that is paid for in gold and then opens after a wait. A test fills the
 * purse, builds the unlock from callbacks for price, wait and action, calls Unlock, then moves the
 * fixture's clock and calls OnUpdate, because the end of a wait is noticed in OnUpdate. The state
 * goes from Lock through WaitTimeLock to Unlock, and a counter shows how often the action ran.
 * Restart tests need LocalSave's OnUpdate before Restart, and the player manager initialised again
 * before the unlock is rebuilt on the same key.
 */
#include <string>
#include <vector>

#include "game/economy/EconomyTest.h"
#include "game/economy/UnlockWithTime.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

// Progress and end time are saved under this key plus a suffix, so an unlock built again on it
// picks up the saved state.
constexpr const char* kKey = "P84_2_WorldInfo_UnlockInfo";

class UnlockWithTimeTest : public test::EconomyTest {
protected:
    // The world unlock as a world makes it: a price in gold, a wait, an action.
    std::unique_ptr<UnlockWithTime> MakeUnlock(double cost, float wait) {
        // Price and wait are captured by value, but the action captures the fixture, so the unlock
        // must not outlive the test object.
        return std::make_unique<UnlockWithTime>(
            kKey, [cost] { return cost; }, [wait] { return wait; }, [this] { ++actions; });
    }
    std::int64_t Now() const { return clock->LocalTicks(); }

    int actions = 0;
};

TEST_F(UnlockWithTimeTest, WithoutAWaitItOpensAtOnceAndRunsTheAction) {
    struct Case {
        float wait;
    };
    const Case cases[] = {{0.0f}, {-5.0f}};
    for (const auto& c : cases) {
        actions = 0;
        InitPurse(100);
        // The wait is part of the key ("u0.000000", "u-5.000000"), so the two cases do not share
        // saved state.
        auto unlock = std::make_unique<UnlockWithTime>(
            "u" + std::to_string(c.wait), [] { return 30.0; }, [&] { return c.wait; }, [this] { ++actions; });
        EXPECT_EQ(unlock->UnlockProgress(), UnlockProgressType::Lock);
        ASSERT_TRUE(unlock->Unlock(false)) << c.wait;
        EXPECT_EQ(actions, 1) << c.wait;  // in the same call
        EXPECT_TRUE(unlock->IsUnlock());
        EXPECT_EQ(unlock->UnlockProgress(), UnlockProgressType::Unlock);
        EXPECT_EQ(purse().Gold(), 70);
        unlock->OnUpdate();
        EXPECT_EQ(actions, 1);
    }
}

TEST_F(UnlockWithTimeTest, PayingStartsTheWaitAndTheEndTimeIsSaved) {
    InitPurse(100);
    auto unlock = MakeUnlock(40, 90);
    const std::int64_t paidAt = Now();
    ASSERT_TRUE(unlock->Unlock(false));
    EXPECT_EQ(unlock->UnlockProgress(), UnlockProgressType::WaitTimeLock);
    EXPECT_FALSE(unlock->IsUnlock());
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(purse().Gold(), 60);
    // The end is an absolute tick count, 90 s after the payment, and not a remaining duration.
    EXPECT_EQ(unlock->endUnlockTime.data(), paidAt + 90 * engine::kTicksPerSecond);
    // Changed values reach the store through this update, so it has to run before the store is
    // read.
    LocalSave::Instance().OnUpdate();
    EXPECT_EQ(store().GetString(std::string(kKey) + "_UnlockProgress"), "WaitTimeLock");
    EXPECT_EQ(store().GetString(std::string(kKey) + "_endUnlockTime"),
              std::to_string(paidAt + 90 * engine::kTicksPerSecond));
    EXPECT_FALSE(store().HasKey(kKey));  // the unlock itself is still false and unwritten
}

TEST_F(UnlockWithTimeTest, TheTimeLeftFollowsTheWallClock) {
    struct Step {
        double advanceSeconds;
        float left;
    };
    // The advances add up: 60 s are left after 30 s, 0.5 s after 89.5 s, none at 90 s. No OnUpdate
    // runs here, so the wait stays pending and the time left goes on to -40 instead of stopping at
    // 0.
    const Step steps[] = {{0, 90}, {30, 60}, {59.5, 0.5}, {0.5, 0}, {40, -40}};
    InitPurse(100);
    auto unlock = MakeUnlock(40, 90);
    ASSERT_TRUE(unlock->Unlock(false));
    for (const auto& s : steps) {
        clock->AdvanceSeconds(s.advanceSeconds);
        EXPECT_FLOAT_EQ(unlock->LeftUnlockTime(), s.left) << s.advanceSeconds;
    }
}

TEST_F(UnlockWithTimeTest, ASecondUnlockWhileWaitingChargesNothing) {
    InitPurse(100);
    auto unlock = MakeUnlock(40, 60);
    ASSERT_TRUE(unlock->Unlock(false));
    const std::int64_t end = unlock->endUnlockTime.data();
    // Drops the gold events of the first payment, so anything found later would come from the
    // refused call.
    events.clear();
    clock->AdvanceSeconds(10);
    EXPECT_FALSE(unlock->Unlock(false));
    EXPECT_EQ(purse().Gold(), 60);
    EXPECT_EQ(unlock->endUnlockTime.data(), end);  // the wait does not start over
    EXPECT_EQ(unlock->UnlockProgress(), UnlockProgressType::WaitTimeLock);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(actions, 0);
}

TEST_F(UnlockWithTimeTest, TheWaitEndsOnlyOnceItsEndTimeHasPassed) {
    InitPurse(100);
    auto unlock = MakeUnlock(40, 60);
    ASSERT_TRUE(unlock->Unlock(false));
    clock->AdvanceSeconds(30);
    unlock->OnUpdate();
    clock->AdvanceSeconds(30);  // exactly at the end: not yet
    unlock->OnUpdate();
    EXPECT_EQ(unlock->UnlockProgress(), UnlockProgressType::WaitTimeLock);
    EXPECT_EQ(actions, 0);
    // One millisecond past the end is enough; the comparison is strict, so equal times still count
    // as waiting.
    clock->AdvanceSeconds(0.001);
    unlock->OnUpdate();
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(unlock->IsUnlock());
    EXPECT_EQ(unlock->UnlockProgress(), UnlockProgressType::Unlock);
    EXPECT_EQ(unlock->endUnlockTime.data(), 0);
    unlock->OnUpdate();
    EXPECT_EQ(actions, 1);
    // An open unlock refuses a further call with a warning and charges nothing: 100 - 40 = 60
    // stays.
    EXPECT_FALSE(unlock->Unlock(false));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "this is ready unlock"));
    EXPECT_EQ(purse().Gold(), 60);
}

TEST_F(UnlockWithTimeTest, SettingTheClockForwardCompletesTheWaitEarly) {
    InitPurse(100);
    auto unlock = MakeUnlock(40, 3600);
    ASSERT_TRUE(unlock->Unlock(false));
    // Ten frames of 0.1 s make one second, far short of the 3600 s wait.
    for (int frame = 0; frame < 10; ++frame) {
        engine->Step(0.1f);
        unlock->OnUpdate();
    }
    EXPECT_EQ(actions, 0);
    // The player moves the device clock two hours ahead: game time has hardly moved.
    clock->SetUtcMilliseconds(clock->UtcMilliseconds() + 2 * 3600 * 1000);
    engine->Step(0.1f);
    unlock->OnUpdate();
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(unlock->IsUnlock());
}

TEST_F(UnlockWithTimeTest, SettingTheClockBackLengthensTheWait) {
    InitPurse(100);
    auto unlock = MakeUnlock(40, 60);
    ASSERT_TRUE(unlock->Unlock(false));
    clock->SetUtcMilliseconds(clock->UtcMilliseconds() - 3600 * 1000);
    // One hour back and 61 s on puts the clock 3539 s before the payment; with the 60 s wait, 3599
    // s are left.
    clock->AdvanceSeconds(61);
    unlock->OnUpdate();
    EXPECT_EQ(actions, 0);
    EXPECT_FLOAT_EQ(unlock->LeftUnlockTime(), 3600 - 1);
}

TEST_F(UnlockWithTimeTest, NotEnoughGoldChangesNothing) {
    // Half a gold short of the price of 40.
    InitPurse(39.5);
    auto unlock = MakeUnlock(40, 60);
    EXPECT_FALSE(unlock->Unlock(false));
    EXPECT_EQ(unlock->UnlockProgress(), UnlockProgressType::Lock);
    EXPECT_EQ(unlock->endUnlockTime.data(), 0);
    EXPECT_EQ(purse().Gold(), 39.5);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(UnlockWithTimeTest, WithoutTheMoneyCheckItSkipsThePriceAndTheWait) {
    struct Case {
        bool paidFirst;
    };
    // In the second case 40 gold are paid before the free opening, so 60 remain; the first opens
    // straight from Lock and keeps all 100.
    for (const auto& c : {Case{false}, Case{true}}) {
        actions = 0;
        InitPurse(100);
        auto unlock = MakeUnlock(40, 600);
        if (c.paidFirst) {
            ASSERT_TRUE(unlock->Unlock(false));  // waiting, then opened for free
        }
        ASSERT_TRUE(unlock->Unlock(true)) << c.paidFirst;
        EXPECT_EQ(actions, 1) << c.paidFirst;
        EXPECT_TRUE(unlock->IsUnlock());
        EXPECT_EQ(unlock->UnlockProgress(), UnlockProgressType::Unlock);
        EXPECT_EQ(purse().Gold(), c.paidFirst ? 60 : 100);
        // Passes the 600 s that were skipped, to show that no leftover wait runs the action again.
        clock->AdvanceSeconds(601);
        unlock->OnUpdate();
        EXPECT_EQ(actions, 1) << c.paidFirst;
    }
}

TEST_F(UnlockWithTimeTest, AWaitThatRanOutWhileClosedCompletesOnTheFirstUpdateOfTheNextRun) {
    UseStoreFile();
    {
        InitPurse(100);
        auto unlock = MakeUnlock(40, 60);
        ASSERT_TRUE(unlock->Unlock(false));
        clock->AdvanceSeconds(30);
        unlock->OnUpdate();
        EXPECT_EQ(actions, 0);
        LocalSave::Instance().OnUpdate();
    }
    Restart();
    clock->AdvanceSeconds(3600);  // the game stayed closed for an hour
    {
        // Init is used here and not InitPurse: the gold must come from the save, or the 60 below
        // would not prove a single payment.
        PlayerManager::Instance().Init();
        auto unlock = MakeUnlock(40, 60);
        // Rebuilding the unlock restores the waiting state but does not complete it, although the
        // end has long passed; that takes an update.
        EXPECT_EQ(unlock->UnlockProgress(), UnlockProgressType::WaitTimeLock);
        EXPECT_FALSE(unlock->IsUnlock());
        EXPECT_EQ(actions, 0);
        unlock->OnUpdate();
        EXPECT_EQ(actions, 1);
        EXPECT_TRUE(unlock->IsUnlock());
        unlock->OnUpdate();
        EXPECT_EQ(actions, 1);
        EXPECT_EQ(purse().Gold(), 60);  // paid once, in the first run
        LocalSave::Instance().OnUpdate();
    }
    Restart();
    PlayerManager::Instance().Init();
    auto unlock = MakeUnlock(40, 60);
    EXPECT_TRUE(unlock->IsUnlock());
    EXPECT_EQ(unlock->UnlockProgress(), UnlockProgressType::Unlock);
    EXPECT_EQ(unlock->endUnlockTime.data(), 0);
    unlock->OnUpdate();
    EXPECT_EQ(actions, 1);  // never again
    EXPECT_EQ(store().GetString(std::string(kKey) + "_UnlockProgress"), "Unlock");
    EXPECT_EQ(store().GetInt(kKey), 1);
}

TEST_F(UnlockWithTimeTest, AWaitStillRunningAtTheNextStartKeepsWaiting) {
    UseStoreFile();
    {
        InitPurse(100);
        auto unlock = MakeUnlock(40, 600);
        ASSERT_TRUE(unlock->Unlock(false));
        LocalSave::Instance().OnUpdate();
    }
    Restart();
    clock->AdvanceSeconds(100);
    PlayerManager::Instance().Init();
    auto unlock = MakeUnlock(40, 600);
    unlock->OnUpdate();
    EXPECT_EQ(actions, 0);
    // The saved end time is absolute, so the 100 s spent closed count: 600 - 100 = 500.
    EXPECT_FLOAT_EQ(unlock->LeftUnlockTime(), 500);
    EXPECT_FALSE(unlock->Unlock(false));
    EXPECT_EQ(purse().Gold(), 60);
}

TEST_F(UnlockWithTimeTest, AnAbsurdlyLongWaitEndsAtTheLastTick) {
    InitPurse(100);
    auto unlock = MakeUnlock(40, 1e30f);
    ASSERT_TRUE(unlock->Unlock(false));
    // 1e30 s exceeds what a 64-bit tick count can hold. The end stops at the largest value; a
    // wrapped negative one would lie in the past and open the unlock at the next update.
    EXPECT_EQ(unlock->endUnlockTime.data(), std::numeric_limits<std::int64_t>::max());
    clock->AdvanceSeconds(1e9);
    unlock->OnUpdate();
    EXPECT_EQ(actions, 0);
}

}  // namespace
}  // namespace game
