#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/ScriptActions.h"
#include "app/ScriptRunner.h"
#include "app/support/GameScenarioTest.h"
#include "engine/runtime/Clock.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/Text.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/windows/UIOffline.h"
#include "game/platform/AdManager.h"
#include "game/ui/UI.h"
#include "publisher/platform/PlatformManager.h"
#include "publisher/support/TestAdapter.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr double kThreeHours = 3 * 3600;

// The whole game on one save and one wall clock across runs. Script lines play the
// player's part; the first factory at level 1/1 earns 2.5 gold a second.
class OfflineScenarioTest : public test::GameScenarioTest {
protected:
    OfflineScenarioTest() : killedDir(saveDir.string() + "-killed") {
        fs::remove_all(killedDir);
        game.reset();  // one copy of the game at a time on a save folder
        game = std::make_unique<GameApp>(options, clock);
        NewRunner();
    }
    ~OfflineScenarioTest() override {
        runner.reset();
        game.reset();
        fs::remove_all(killedDir);
    }

    void NewRunner() {
        runner = std::make_unique<ScriptRunner>(*game, out);
        AddGameActions(*runner);
    }
    bool Line(const std::string& text) {
        out.str("");
        return runner->RunLine(text, 1);
    }
    // Factory 1 running, an empty purse, then away for `seconds` and back through a
    // clean close and a new start.
    void AwayAndBack(double seconds) {
        StartToBattle();
        ASSERT_TRUE(Line("gm unlock-factory 1")) << out.str();
        ASSERT_TRUE(Line("wait 3")) << out.str();
        ASSERT_TRUE(Line("gm gold 0")) << out.str();
        ASSERT_TRUE(Line("advance-clock " + std::to_string(seconds))) << out.str();
        ASSERT_TRUE(Line("restart")) << out.str();
    }
    // The process dies: the save folder keeps only what was committed, and the next
    // start reads that copy.
    void KillAndStartAgain() {
        fs::copy(saveDir, killedDir, fs::copy_options::recursive);
        runner.reset();
        game.reset();  // its own shutdown writes into saveDir, which the next run no longer reads
        options.saveDir = killedDir.string();
        game = std::make_unique<GameApp>(options, clock);
        NewRunner();
        game->Start();
        ASSERT_TRUE(game->StepUntilBattle(60));
    }
    game::UIOffline* ShownOffline() { return game::UI::Instance()->GetShowForm<game::UIOffline>(); }
    double Gold() { return game::PlayerManager::Instance().Gold(); }

    std::shared_ptr<engine::ManualClock> clock =
        std::make_shared<engine::ManualClock>(engine::ManualClock::FromSystem());
    fs::path killedDir;
    std::ostringstream out;
    std::unique_ptr<ScriptRunner> runner;
};

TEST_F(OfflineScenarioTest, ThreeHoursAwayOffers750AndClosingPaysIt) {
    AwayAndBack(kThreeHours);
    game::UIOffline* window = ShownOffline();
    ASSERT_NE(window, nullptr);
    EXPECT_DOUBLE_EQ(window->money(), 750);
    EXPECT_EQ(window->lb_money->text(), "750");
    EXPECT_EQ(window->lb_adRatio->text(), "x2");
    EXPECT_EQ(window->lb_diamondRatio->text(), "x3");
    EXPECT_EQ(window->lb_diamondCost->text(), "50");
    EXPECT_TRUE(Line("press btnClose")) << out.str();
    EXPECT_EQ(ShownOffline(), nullptr);
    EXPECT_TRUE(Line("expect-gold == 750")) << out.str();
}

// A simulated run ends ahead of the real clock; the next start is on the real clock.
TEST_F(OfflineScenarioTest, ARunAheadOfTheRealClockLeavesNoFutureStampAndTheRealAbsenceIsPaidOnce) {
    auto real = std::make_shared<engine::ManualClock>(*clock);
    AwayAndBack(kThreeHours);
    ASSERT_TRUE(Line("press btnClose")) << out.str();
    ASSERT_TRUE(Line("expect-gold == 750")) << out.str();
    Frames(30);
    ASSERT_GT(clock->UtcMilliseconds(), real->UtcMilliseconds() + 3 * 3600 * 1000);
    runner.reset();
    game->ShutdownOnto(*real);
    {
        auto store = engine::KeyValueStore::Open(engine::DataDirectory::SaveFile(saveDir));
        const auto heartbeat = engine::TryParseInt64(store->GetString("SaveLastLoginTime"));
        ASSERT_TRUE(heartbeat);
        EXPECT_LE(*heartbeat, real->LocalTicks());
        EXPECT_GT(*heartbeat, real->LocalTicks() - 5 * engine::kTicksPerSecond);
    }
    // 200 real seconds later: that absence is offered (2.5 gold a second), the simulated
    // three hours, already paid, are not.
    real->AdvanceSeconds(200);
    game = std::make_unique<GameApp>(options, real);
    NewRunner();
    game->Start();
    ASSERT_TRUE(game->StepUntilBattle(60));
    Frames(1);
    game::UIOffline* window = ShownOffline();
    ASSERT_NE(window, nullptr) << "the real absence after a simulated run counts";
    EXPECT_NEAR(window->money(), 500, 10);
    EXPECT_TRUE(Line("press btnClose")) << out.str();
    EXPECT_NEAR(Gold(), 1250, 10);
}

// Within one run (a script's restart) the run's own clock is the clock of the save.
TEST_F(OfflineScenarioTest, ARunNotAheadOfTheRealClockKeepsItsStamps) {
    StartToBattle();
    Frames(150);
    auto later = std::make_shared<engine::ManualClock>(*clock);
    later->AdvanceSeconds(60);
    const std::string before = game->engine().store().GetString("SaveLastLoginTime");
    ASSERT_FALSE(before.empty());
    runner.reset();
    game->ShutdownOnto(*later);
    auto store = engine::KeyValueStore::Open(engine::DataDirectory::SaveFile(saveDir));
    EXPECT_EQ(store->GetString("SaveLastLoginTime"), before);
}

TEST_F(OfflineScenarioTest, TheVideoPaysTwiceOnlyWhenWatchedToTheEnd) {
    AwayAndBack(kThreeHours);
    auto& network = publisher::test::InstallTestAdapter(*publisher::PlatformManager::Instance());
    for (int code : {publisher::kAdClosedEarly, publisher::kAdLoadFailed}) {
        network.videoCode = code;
        EXPECT_TRUE(Line("press btnAD")) << out.str();
        EXPECT_NE(ShownOffline(), nullptr) << code;
        EXPECT_EQ(Gold(), 0) << code;
    }
    network.videoCode = publisher::kAdDone;
    EXPECT_TRUE(Line("press btnAD")) << out.str();
    EXPECT_EQ(network.videos, 3);
    EXPECT_EQ(ShownOffline(), nullptr);
    EXPECT_TRUE(Line("expect-gold == 1500")) << out.str();
}

TEST_F(OfflineScenarioTest, TheDiamondChoicePaysThriceForItsDiamonds) {
    AwayAndBack(kThreeHours);
    ASSERT_TRUE(Line("gm diamonds 49")) << out.str();
    EXPECT_TRUE(Line("press btnDiamond")) << out.str();
    EXPECT_NE(ShownOffline(), nullptr) << "49 diamonds are not enough: the offer stays";
    EXPECT_EQ(game::PlayerManager::Instance().Diamond(), 49);
    ASSERT_TRUE(Line("gm diamonds 60")) << out.str();
    EXPECT_TRUE(Line("press btnDiamond")) << out.str();
    EXPECT_EQ(ShownOffline(), nullptr);
    EXPECT_TRUE(Line("expect-gold == 2250")) << out.str();
    EXPECT_EQ(game::PlayerManager::Instance().Diamond(), 10);
}

TEST_F(OfflineScenarioTest, AnOfferOpenWhenTheGameIsKilledIsOfferedAgainAndPaidOnce) {
    AwayAndBack(kThreeHours);
    ASSERT_NE(ShownOffline(), nullptr);
    Frames(30);  // the heartbeat has written the moment of the return by now
    KillAndStartAgain();
    game::UIOffline* again = ShownOffline();
    ASSERT_NE(again, nullptr) << "the offer that was never collected is made again";
    EXPECT_DOUBLE_EQ(again->money(), 750);
    EXPECT_TRUE(Line("press btnClose")) << out.str();
    EXPECT_TRUE(Line("expect-gold == 750")) << out.str();
    // A second start after collecting offers nothing, and the gold stays.
    Frames(30);
    ASSERT_TRUE(Line("restart")) << out.str();
    EXPECT_EQ(ShownOffline(), nullptr);
    EXPECT_TRUE(Line("expect-gold >= 750")) << out.str();
    EXPECT_TRUE(Line("expect-gold < 760")) << out.str();
}

TEST_F(OfflineScenarioTest, AKillRightAfterCollectingDoesNotPayAgain) {
    AwayAndBack(kThreeHours);
    ASSERT_TRUE(Line("press btnClose")) << out.str();
    Frames(1);  // the frame commits the gold and the end of the offer together
    KillAndStartAgain();
    EXPECT_EQ(ShownOffline(), nullptr);
    EXPECT_GE(Gold(), 750);
    EXPECT_LT(Gold(), 760);
}

TEST_F(OfflineScenarioTest, WindowArgumentsOfTheWrongTypeAreLoggedAndTheWindowStaysClosed) {
    StartToBattle();
    game::UI* ui = game::UI::Instance();
    ui->ShowForm<game::UIOffline>(std::string("10800"));
    EXPECT_EQ(ShownOffline(), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "not the offline time in seconds"));
    ui->ShowForm<game::UIOffline>(10800);  // a 32-bit number is not the 64-bit seconds either
    EXPECT_EQ(ShownOffline(), nullptr);
    ui->ShowForm<game::UIOffline>();
    EXPECT_EQ(ShownOffline(), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "没有消息内容"));
    EXPECT_EQ(Gold(), 0);
}

TEST_F(OfflineScenarioTest, TheSecondLookOffersTheSameAmount) {
    StartToBattle();
    ASSERT_TRUE(Line("gm unlock-factory 1")) << out.str();
    game::UI::Instance()->ShowForm<game::UIOffline2>(std::int64_t{10800});
    auto* second = game::UI::Instance()->GetShowForm<game::UIOffline2>();
    ASSERT_NE(second, nullptr);
    EXPECT_DOUBLE_EQ(second->money(), 750);
    const double before = Gold();
    EXPECT_TRUE(Line("press btnAD")) << out.str();
    EXPECT_DOUBLE_EQ(Gold() - before, 1500);
}

}  // namespace
}  // namespace app
