/*
 * Plays the offline reward window's model without a real window: a fake production sets the
 * earning rate, and the model's three callbacks are replaced by recorders for requested videos,
 * gold flights and closings. A test opens the window with OnShow and an absence in seconds,
 * presses buttons by name through OnClick, then reads the purse, the counters and the log.
 * Watching a video is a separate step taken by the test, so an answer can come late, twice, out of
 * order or after the model is gone. The cap and the reward factor live on the OffLineManager
 * singleton and are set before OnShow.
 */
#include <functional>
#include <string>
#include <vector>

#include "game/economy/EconomyFakes.h"
#include "game/economy/EconomyTest.h"
#include "game/economy/OffLineManager.h"
#include "game/economy/OfflineRewardModel.h"

namespace game {
namespace {

class OfflineRewardModelTest : public test::EconomyTest {
protected:
    // The manager receives the addresses of fixture members and the callbacks capture this, so all
    // of them are tied to this one fixture object. A rate of 1000 per second keeps the expected
    // sums easy to read: 61 seconds are 61000.
    OfflineRewardModelTest() {
        production.speed = 1000;
        OffLineManager::Instance().Init(&window, &production);
        model.showVideo = [this](std::function<void()> onWatched) { videos.push_back(std::move(onWatched)); };
        model.playGoldFlight = [this] { ++flights; };
        model.closeWindow = [this] { ++closes; };
    }

    test::FakeProduction production;
    test::FakeOfflineWindow window;
    OfflineRewardModel model;
    std::vector<std::function<void()>> videos;  // requested videos; calling one is watching it to the end
    int flights = 0;
    int closes = 0;
};

TEST_F(OfflineRewardModelTest, TheOffersReadTwiceThreeTimesAndFiftyDiamonds) {
    EXPECT_EQ(OfflineRewardModel::AdRatioText(), "x2");
    EXPECT_EQ(OfflineRewardModel::DiamondRatioText(), "x3");
    EXPECT_EQ(OfflineRewardModel::DiamondCostText(), "50");
}

TEST_F(OfflineRewardModelTest, TheRewardIsTheRateTimesTheCappedAbsenceTimesTheFactor) {
    struct Case {
        double speed;
        std::int64_t absence;
        std::int64_t maxOffline;
        float rewardMul;
        double money;
        const char* text;
    };
    // Below the cap the absence counts in full, from the cap on only the cap does: 299 seconds pay
    // 299000, while 300 seconds and three hours both pay 300000. The factor comes after the cap,
    // 300 x 1000 x 1.5 = 450000. Flooring touches the text alone: 0.37 x 61 = 22.57 stays in money
    // and reads 22.
    const Case cases[] = {
        {1000, 61, 300, 1.0f, 61000, "61K"},
        {1000, 299, 300, 1.0f, 299000, "299K"},
        {1000, 300, 300, 1.0f, 300000, "300K"},
        {1000, 3 * 3600, 300, 1.0f, 300000, "300K"},           // three hours pay five minutes
        {1000, 3 * 3600, 300 + 60 * 2, 1.0f, 420000, "420K"},  // AwayTime addition 2
        {1000, 3 * 3600, 300, 1.5f, 450000, "450K"},           // AwayProfit addition 0.5
        {12.5, 100, 300, 1.0f, 1250, "1.25K"},
        {0.37, 61, 300, 1.0f, 0.37 * 61, "22"},  // shown floored
        // The cap is compared in single precision: 2^24 + 1 seconds count as 2^24.
        {1, 16777217, 1LL << 40, 1.0f, 16777216, "16.78M"},
    };
    for (const auto& c : cases) {
        // One model serves all the cases, so the inputs are set and the close counter is reset
        // before each OnShow.
        production.speed = c.speed;
        OffLineManager::Instance().MAXOFFLINETIME = c.maxOffline;
        OffLineManager::Instance().OffTimeRewardMul = c.rewardMul;
        closes = 0;
        model.OnShow(c.absence);
        EXPECT_DOUBLE_EQ(model.money, c.money) << c.absence;
        EXPECT_EQ(model.MoneyText(), c.text) << c.absence;
        EXPECT_TRUE(model.CanPay()) << c.absence;
        EXPECT_EQ(closes, 0) << c.absence;
    }
}

TEST_F(OfflineRewardModelTest, NothingToPayClosesAtOnce) {
    struct Case {
        double speed;
        std::int64_t absence;
        bool error;
    };
    // No rate, no absence and a negative absence all leave nothing to pay, but only the negative
    // one is an error. The log is cleared in each round so that a line from another case can't
    // decide the check.
    const Case cases[] = {{0, 3600, false}, {1000, 0, false}, {1000, -61, true}};
    for (const auto& c : cases) {
        production.speed = c.speed;
        closes = 0;
        log->Clear();
        model.OnShow(c.absence);
        EXPECT_EQ(model.money, 0) << c.absence;
        EXPECT_FALSE(model.CanPay());
        EXPECT_EQ(closes, 1) << c.absence;
        EXPECT_EQ(log->Contains(engine::LogLevel::Error, "offline time is negative"), c.error) << c.absence;
        // Pressing the collect button after the window has closed itself must not pay anything
        // either.
        model.OnClick("btnClose");
        EXPECT_EQ(purse().Gold(), 0);
    }
}

TEST_F(OfflineRewardModelTest, OpenedWithoutAnAbsenceItLogsClearsAndCloses) {
    // A payable reward is shown first, so there is a text and an amount to clear. On a fresh model
    // the checks for an empty text and nothing to pay would prove little.
    model.OnShow(100);
    ASSERT_FALSE(model.MoneyText().empty());
    closes = 0;
    model.OnShowWithoutArgument();
    // The expected log text is Chinese for "no message content".
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "没有消息内容"));
    EXPECT_EQ(model.MoneyText(), "");
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(model.CanPay());
}

TEST_F(OfflineRewardModelTest, EachWayOfTakingTheRewardPaysOnce) {
    struct Case {
        const char* name;
        int diamonds;
        std::vector<std::string> steps;  // button names; "watch N" plays requested video N to the end
        double gold;
        int diamondsAfter;
        int flights;
        bool shortage;
    };
    const double m = 61000;  // 61 seconds at 1000 per second
    // The close button pays 61000 once, a watched video 2 x 61000 = 122000, and fifty diamonds 3 x
    // 61000 = 183000. Whichever pays first settles the opening: later clicks and answers add no
    // gold, take no diamonds and don't close the window again. After a video the 60 diamonds stay
    // 60, and a second diamond click with 0 left brings no shortage message, because no reward is
    // on offer any more.
    const Case cases[] = {
        {"collect", 0, {"btnClose"}, m, 0, 1, false},
        {"collect twice", 0, {"btnClose", "btnClose"}, m, 0, 1, false},
        {"video watched", 0, {"btnAD", "watch 0"}, 2 * m, 0, 1, false},
        {"video not watched, then collect", 0, {"btnAD", "btnClose"}, m, 0, 1, false},
        {"video answered after collecting", 0, {"btnAD", "btnClose", "watch 0"}, m, 0, 1, false},
        {"video answered twice", 0, {"btnAD", "watch 0", "watch 0"}, 2 * m, 0, 1, false},
        {"two videos asked, both watched", 0, {"btnAD", "btnAD", "watch 1", "watch 0"}, 2 * m, 0, 1, false},
        {"diamonds", 60, {"btnDiamond"}, 3 * m, 10, 1, false},
        {"exactly fifty diamonds", 50, {"btnDiamond", "btnDiamond"}, 3 * m, 0, 1, false},
        {"too few diamonds, then collect", 49, {"btnDiamond", "btnClose"}, m, 49, 1, true},
        {"diamonds after a video", 60, {"btnAD", "watch 0", "btnDiamond"}, 2 * m, 60, 1, false},
    };
    for (const auto& c : cases) {
        // Purse and recorders are reset for each case because they keep what the previous one
        // left. OnShow then starts a new opening on the same model.
        InitPurse(0, c.diamonds);
        messages.clear();
        videos.clear();
        flights = 0;
        closes = 0;
        model.OnShow(61);
        for (const std::string& step : c.steps) {
            // rfind with position 0 can only match at the start, so this is a prefix test. The
            // number behind the six characters of "watch " is the index in the order of requests,
            // and at() throws if a case names a video that was never requested.
            if (step.rfind("watch ", 0) == 0) videos.at(std::stoul(step.substr(6)))();
            else model.OnClick(step);
        }
        EXPECT_DOUBLE_EQ(purse().Gold(), c.gold) << c.name;
        EXPECT_EQ(purse().Diamond(), c.diamondsAfter) << c.name;
        EXPECT_EQ(flights, c.flights) << c.name;
        EXPECT_EQ(closes, 1) << c.name;
        EXPECT_EQ(messages, c.shortage ? std::vector<std::string>{kDiamondShortText} : std::vector<std::string>{})
            << c.name;
        EXPECT_FALSE(model.CanPay()) << c.name;
    }
}

// Looks at the state right after the refusal, which the table above sees only once all its steps
// are done: the reward must still be on offer in an open window.
TEST_F(OfflineRewardModelTest, NotEnoughDiamondsLeavesTheWindowOpen) {
    InitPurse(0, 10);
    model.OnShow(61);
    model.OnClick("btnDiamond");
    EXPECT_EQ(messages, std::vector<std::string>{kDiamondShortText});
    EXPECT_TRUE(model.CanPay());
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(purse().Gold(), 0);
    EXPECT_EQ(purse().Diamond(), 10);
}

TEST_F(OfflineRewardModelTest, AVideoOfAnEarlierOpeningPaysNothingNow) {
    model.OnShow(61);
    model.OnClick("btnAD");
    // The window is shown again with a new absence before the first video answered.
    model.OnShow(120);
    ASSERT_EQ(videos.size(), 1u);
    // This answer belongs to the opening of 61 seconds, while 120 seconds are now on offer. It
    // must neither pay the old amount nor double or use up the new one, so the close button still
    // pays the plain 120 x 1000.
    videos[0]();
    EXPECT_EQ(purse().Gold(), 0);
    EXPECT_TRUE(model.CanPay());
    model.OnClick("btnClose");
    EXPECT_EQ(purse().Gold(), 120000);
}

TEST_F(OfflineRewardModelTest, AVideoAnsweredAfterTheModelIsGonePaysNothing) {
    std::function<void()> late;
    {
        OfflineRewardModel gone;
        // The callback is moved out to a variable that outlives the model, so the call below
        // happens when the model has been destroyed. It must notice that by itself, as nothing
        // tells the video source to drop it.
        gone.showVideo = [&](std::function<void()> onWatched) { late = std::move(onWatched); };
        gone.OnShow(61);
        gone.OnClick("btnAD");
    }
    ASSERT_TRUE(late);
    late();
    EXPECT_EQ(purse().Gold(), 0);
}

TEST_F(OfflineRewardModelTest, WithoutAVideoSourceTheRewardStaysOnOffer) {
    // With an empty callback the video button logs an error instead of calling it, and the reward
    // can still be taken in another way. An unknown button name gives only a warning and leaves
    // the reward alone as well.
    model.showVideo = nullptr;
    model.OnShow(61);
    model.OnClick("btnAD");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no rewarded video to show"));
    EXPECT_TRUE(model.CanPay());
    model.OnClick("btnOther");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "no button btnOther"));
    EXPECT_TRUE(model.CanPay());
}

}  // namespace
}  // namespace game
