#include <string>
#include <vector>

#include "game/economy/EconomyFakes.h"
#include "game/economy/EconomyTest.h"
#include "game/economy/OffLineManager.h"
#include "game/economy/OfflineRewardModel.h"

namespace game {
namespace {

// Runs of the game on one save file: the wall clock moves between them, and the
// offline window is the reward model, paying at once.
class OfflineEarningsRestartTest : public test::EconomyTest {
protected:
    OfflineEarningsRestartTest() {
        UseStoreFile();
        StartRun();
    }

    // What start-up does for this part: the purse, the offline manager, the check at
    // the start of play.
    void StartRun() {
        PlayerManager::Instance().Init();
        window.shown.clear();
        window.onShow = [this](std::int64_t seconds) {
            model = std::make_unique<OfflineRewardModel>();
            model->OnShow(seconds);
        };
        OffLineManager::Instance().MAXOFFLINETIME = maxOffline;  // as the farm buildings set it
        OffLineManager::Instance().Init(&window, &production);
        OffLineManager::Instance().CheckOfflineInfo();
    }
    void NextRun(double hoursAway) {
        model.reset();
        Restart();
        clock->AdvanceSeconds(hoursAway * 3600);
        StartRun();
    }
    void Play(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.25) {
            clock->AdvanceSeconds(0.25);
            engine->Step(0.25f);
            LocalSave::Instance().OnUpdate();
        }
    }

    test::FakeProduction production;
    test::FakeOfflineWindow window;
    std::unique_ptr<OfflineRewardModel> model;
    std::int64_t maxOffline = 300;
};

TEST_F(OfflineEarningsRestartTest, AnAbsenceAcrossARestartPaysItsCappedRewardOnce) {
    struct Case {
        const char* name;
        double playBefore;  // seconds played in the run before leaving
        double hoursAway;
        double speed;
        std::int64_t maxOffline;
        std::vector<std::int64_t> shown;  // absences offered at the next start
        double paid;                      // gold collected from the offer
    };
    const Case cases[] = {
        {"back at once", 10, 0, 1000, 300, {}, 0},
        {"a minute away", 10, 1.0 / 60, 1000, 300, {}, 0},
        {"61 seconds away", 10, 61.0 / 3600, 1000, 300, {61}, 61000},
        {"three hours away", 10, 3, 1000, 300, {10800}, 300000},
        {"three hours with AwayTime 2", 10, 3, 1000, 420, {10800}, 420000},
        {"a day away, nothing producing", 10, 24, 0, 300, {}, 0},
        // Left a second after the start: the heartbeat taken at the check counts, the second too.
        {"left within two seconds of the start", 1, 3, 1000, 300, {10801}, 300000},
    };
    for (const auto& c : cases) {
        Play(c.playBefore);
        const double goldBefore = purse().Gold();
        production.speed = c.speed;
        maxOffline = c.maxOffline;
        NextRun(c.hoursAway);
        EXPECT_EQ(window.shown, c.shown) << c.name;
        if (model) model->OnClick("btnClose");
        EXPECT_DOUBLE_EQ(purse().Gold() - goldBefore, c.paid) << c.name;
        // Leaving again at once: the absence just paid is not paid a second time.
        const double goldAfter = purse().Gold();
        NextRun(0);
        EXPECT_TRUE(window.shown.empty()) << c.name;
        EXPECT_EQ(purse().Gold(), goldAfter) << c.name;
    }
}

TEST_F(OfflineEarningsRestartTest, TheGoldPaidIsThereAfterTheNextStart) {
    production.speed = 50;
    Play(4);
    NextRun(2);
    ASSERT_EQ(window.shown, std::vector<std::int64_t>{7200});
    ASSERT_TRUE(model);
    model->OnClick("btnClose");
    EXPECT_EQ(purse().Gold(), 15000);
    NextRun(0);
    EXPECT_EQ(purse().Gold(), 15000);
    EXPECT_EQ(store().GetString("Player_Gold_World_0"), "15000");
}

TEST_F(OfflineEarningsRestartTest, AClockSetBackBetweenRunsPaysNothingAndCountsOnFromThere) {
    production.speed = 1000;
    Play(4);
    NextRun(-5);
    EXPECT_TRUE(window.shown.empty());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "offline time counts as 0"));
    NextRun(1);
    EXPECT_EQ(window.shown, std::vector<std::int64_t>{3600});
}

TEST_F(OfflineEarningsRestartTest, AnOfferLeftOpenIsMadeAgainAtTheNextStartAndPaidOnce) {
    production.speed = 1000;
    Play(4);
    NextRun(3);
    ASSERT_EQ(window.shown, std::vector<std::int64_t>{10800});
    // The game ends with the window open: nothing was collected.
    NextRun(0);
    ASSERT_EQ(window.shown, std::vector<std::int64_t>{10800});
    EXPECT_TRUE(log->Contains("offline earnings not collected yet: 10800 s"));
    const double before = purse().Gold();
    model->OnClick("btnClose");
    EXPECT_DOUBLE_EQ(purse().Gold() - before, 300000);
    NextRun(0);
    EXPECT_TRUE(window.shown.empty());
    EXPECT_EQ(store().GetString("PendingOfflineTime"), "0");
}

TEST_F(OfflineEarningsRestartTest, AnOfferLeftOpenAddsTheNextAbsenceToItself) {
    production.speed = 1;
    maxOffline = 100000;
    Play(4);
    NextRun(1);
    ASSERT_EQ(window.shown, std::vector<std::int64_t>{3600});
    NextRun(2);
    ASSERT_EQ(window.shown, std::vector<std::int64_t>{3600 + 7200});
    model->OnClick("btnClose");
    EXPECT_DOUBLE_EQ(model->money, 10800);
}

TEST_F(OfflineEarningsRestartTest, TheOfferIsInTheStoreBeforeTheWindowShows) {
    production.speed = 1000;
    Play(4);
    model.reset();
    Restart();
    clock->AdvanceSeconds(3 * 3600);
    PlayerManager::Instance().Init();
    std::string committedOffer;
    std::size_t pending = 1;
    window.onShow = [&](std::int64_t) {
        committedOffer = store().GetString("PendingOfflineTime");
        pending = store().pendingWrites();
    };
    OffLineManager::Instance().Init(&window, &production);
    OffLineManager::Instance().CheckOfflineInfo();
    EXPECT_EQ(committedOffer, "10800");
    EXPECT_EQ(pending, 0u) << "the offer and the heartbeat are committed, not only set";
    EXPECT_EQ(store().GetString("SaveLastLoginTime"), std::to_string(clock->LocalTicks()));
}

}  // namespace
}  // namespace game
