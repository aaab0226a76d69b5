/*
 * Plays the whole game against a simulated ad network and checks what the player sees, what is
 * paid and what the network recorded. Script lines press the buttons, while the network answers
 * from threads of its own, so waits poll a condition over frames and real time instead of counting
 * a fixed number of frames. The reward tests share a set-up that leaves the game for three
 * simulated hours and returns to an offline offer. Tests of other network behaviour throw the game
 * away and build a new one with another ads option.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/AdPlaceholder.h"
#include "app/GameApp.h"
#include "app/ScriptActions.h"
#include "app/ScriptRunner.h"
#include "app/SimulatedAds.h"
#include "app/support/GameScenarioTest.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Node.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/windows/UIOffline.h"
#include "game/startup/GameStateMgr.h"
#include "game/ui/UI.h"
#include "publisher/platform/AdapterVivoApk.h"
#include "publisher/platform/PlatformManager.h"
#include "publisher/support/ConcurrentLogSink.h"

namespace app {
namespace {

using publisher::simulated::AdKind;
using publisher::simulated::LoadOutcome;

// The whole game with "--ads simulated": the vivo adapter over the simulated network,
// whose ads the player sees as placeholders. The offline offer's video button is the
// player's way to a rewarded video; three hours away offer 750 gold, doubled 1500.
class SimulatedAdsScenarioTest : public test::GameScenarioTest {
protected:
    // The base fixture has already made a game, which is dropped before the one with the ads
    // option is built. The log sink comes first so that messages from the construction are caught
    // too, and the runner comes last because it is built on the new game.
    SimulatedAdsScenarioTest() {
        engine::Log::AddSink(networkLog);
        game.reset();
        options.ads = "simulated";
        game = std::make_unique<GameApp>(options, clock);
        NewRunner();
    }
    // The runner goes before the game it works on. Both go in this body, while the output stream
    // and the log sink, members of this class, still exist; left to the base class, the game would
    // outlive them.
    ~SimulatedAdsScenarioTest() override {
        runner.reset();
        game.reset();
    }
    // A runner belongs to the game passed here, so a test that replaces the game and wants to run
    // more lines must call this again.
    void NewRunner() {
        runner = std::make_unique<ScriptRunner>(*game, out);
        AddGameActions(*runner);
    }
    bool Line(const std::string& text) {
        // Only the reply to the latest line is kept, so checks cannot match an older one.
        out.str("");
        return runner->RunLine(text, 1);
    }
    // No waits on the network's threads; a video of two seconds.
    void QuickNetwork() {
        // Works on a copy and hands it back, so settings not named here keep their values.
        auto settings = game->simulatedAds()->sdk().settings();
        settings.initDelay = 0;
        settings.loadDelay = 0;
        settings.showSeconds = 2;
        game->simulatedAds()->sdk().SetSettings(settings);
    }
    // The order matters: the factory is opened to have something that earns, the purse is emptied,
    // and only then does the clock jump and the game restart. With 10800 seconds away the offer is
    // 750, and the purse holds little else.
    void AwayAndBack() {
        StartToBattle();
        ASSERT_TRUE(Line("gm unlock-factory 1")) << out.str();
        ASSERT_TRUE(Line("wait 3")) << out.str();
        ASSERT_TRUE(Line("gm gold 0")) << out.str();
        ASSERT_TRUE(Line("advance-clock 10800")) << out.str();
        ASSERT_TRUE(Line("restart")) << out.str();
        ASSERT_NE(game->simulatedAds(), nullptr) << "the restarted run has its network again";
        // Done after the restart because the settings belong to the network of the present run.
        QuickNetwork();
        ASSERT_NE(Offer(), nullptr);
    }
    // Frames (and real time for the network's threads) until `done`.
    bool FramesUntil(const std::function<bool()>& done) {
        // At least 600 frames, and up to 10 s of real time for a busy machine.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Goes on until both limits are used up. 600 frames with 2 ms of sleep take at least 1.2
        // seconds, so a quick machine continues to 10 seconds, and a slow one still gets its 600
        // frames.
        for (int i = 0; i < 600 || std::chrono::steady_clock::now() < deadline; ++i) {
            // Asked before the frame, so a condition that already holds costs no game time.
            if (done()) return true;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asks once more, since the last frame may have brought the answer.
        return done();
    }
    // The start-up waits for the network's init answer, which comes from the SDK's own
    // thread: on a busy machine that takes real time, not a number of frames.
    void StartToBattle() {
        game->Start();
        ASSERT_TRUE(FramesUntil(
            [] { return game::GameStateMgr::Instance().curState() == game::GameState::Battle; }));
        Frames(1);
    }
    // Null while no full-screen ad is up. Banners and the exit dialog use the same name with a
    // suffix.
    engine::Node* Placeholder() { return game->engine().FindNode(AdPlaceholder::kNodeName); }
    game::UIOffline* Offer() { return game::UI::Instance()->GetShowForm<game::UIOffline>(); }
    double Gold() { return game::PlayerManager::Instance().Gold(); }

    // Shared with each game a test builds, so a replacement carries on from the same time.
    std::shared_ptr<engine::ManualClock> clock =
        std::make_shared<engine::ManualClock>(engine::ManualClock::FromSystem());
    std::ostringstream out;
    std::unique_ptr<ScriptRunner> runner;
    // Read while the network's threads log.
    std::shared_ptr<publisher::test::ConcurrentLogSink> networkLog =
        std::make_shared<publisher::test::ConcurrentLogSink>();
};

TEST_F(SimulatedAdsScenarioTest, TheChosenNetworkIsTheVivoAdapterAndTheDefaultStaysTheBase) {
    game->Start();
    auto* platform = publisher::PlatformManager::Instance();
    EXPECT_NE(dynamic_cast<publisher::AdapterVivoApk*>(&platform->adapter()), nullptr);
    game.reset();
    options.ads = "base";
    game = std::make_unique<GameApp>(options, clock);
    game->Start();
    EXPECT_EQ(game->simulatedAds(), nullptr);
    // Asks for the manager and its adapter afresh, because the pointer taken above belongs to the
    // game that was destroyed.
    EXPECT_EQ(dynamic_cast<publisher::AdapterVivoApk*>(&publisher::PlatformManager::Instance()->adapter()), nullptr);
}

TEST_F(SimulatedAdsScenarioTest, AVideoClosedEarlyPaysNothingAndOneWatchedToTheEndPaysOnce) {
    AwayAndBack();
    ASSERT_TRUE(Line("press btnAD")) << out.str();
    ASSERT_TRUE(FramesUntil([&] { return Placeholder() != nullptr; }));
    EXPECT_FALSE(Line("press btnAD")) << "the ad covers the game";
    // Pressed well before the two seconds are over, which makes this the video closed early.
    ASSERT_TRUE(Line("press btn_adClose")) << out.str();
    ASSERT_TRUE(FramesUntil([&] { return Placeholder() == nullptr; }));
    // Gives a reward that arrives late the time to show up before the purse is read.
    Frames(30);
    EXPECT_LT(Gold(), 100) << "closed early: no reward, only what the factory made meanwhile";
    ASSERT_NE(Offer(), nullptr) << "the offer stays";

    ASSERT_TRUE(Line("press btnAD")) << out.str();
    ASSERT_TRUE(FramesUntil([&] { return Placeholder() != nullptr; }));
    ASSERT_TRUE(Line("wait 2.1")) << out.str();  // the countdown runs out
    ASSERT_TRUE(Line("press btn_adClose")) << out.str();
    ASSERT_TRUE(FramesUntil([&] { return Offer() == nullptr; }));
    // Twice 750 is 1500. Even a single offer paid on top would make 2250, so the upper limit
    // catches a second payment and leaves 100 for the factory.
    EXPECT_GE(Gold(), 1500) << "twice the offer";
    EXPECT_LT(Gold(), 1600) << "paid once";
    EXPECT_TRUE(networkLog->Contains("VIVO 激励视频广告完成，发放奖励"));
    // One show for each press that was accepted; the press refused under the ad does not count.
    EXPECT_EQ(game->simulatedAds()->sdk().record().shows.at(AdKind::Rewarded), 2);
}

TEST_F(SimulatedAdsScenarioTest, WithoutAdsTheOfferStaysAndTheGamePlaysOn) {
    game.reset();
    options.ads = "simulated-nofill";
    game = std::make_unique<GameApp>(options, clock);
    NewRunner();
    AwayAndBack();
    // Copies the map, so the iterator stays valid while the network goes on recording. A kind
    // never loaded has no entry and counts as 0.
    auto rewardedLoads = [&] {
        const auto loads = game->simulatedAds()->sdk().record().loads;
        const auto it = loads.find(AdKind::Rewarded);
        return it == loads.end() ? 0 : it->second;
    };
    const int before = rewardedLoads();  // a preload at start-up may have tried already
    ASSERT_TRUE(Line("press btnAD")) << out.str();
    ASSERT_TRUE(FramesUntil([&] { return rewardedLoads() == before + 3; })) << "three tries for the request";
    // Time for a fourth try to appear; the count must then stand still.
    Frames(30);
    EXPECT_EQ(rewardedLoads(), before + 3) << "then it gives up";
    EXPECT_TRUE(networkLog->Contains("尝试次数过多,激励视频广告加载失败"));
    EXPECT_EQ(Placeholder(), nullptr);
    EXPECT_LT(Gold(), 100);
    ASSERT_TRUE(Line("press btnClose")) << out.str();
    // Closing without the video pays the single 750, and the limit of 850 rules out the doubled
    // 1500.
    EXPECT_GE(Gold(), 750) << "the offer without the video";
    EXPECT_LT(Gold(), 850);
}

TEST_F(SimulatedAdsScenarioTest, NativeAdsAndBannersShowAsPlaceholdersThePlayerCanClose) {
    StartToBattle();
    QuickNetwork();
    auto* platform = publisher::PlatformManager::Instance();
    std::vector<int> codes;
    // The callback keeps a reference to codes, so the ad has to be answered before the test ends;
    // the wait after the close sees to that.
    platform->showCustomAd(375, 667, 750, 444, [&codes](int code, const std::string&) { codes.push_back(code); });
    const std::string view = std::string(AdPlaceholder::kNodeName) + "View";
    ASSERT_TRUE(FramesUntil([&] { return game->engine().FindNode(view) != nullptr; }));
    EXPECT_TRUE(codes.empty()) << "answered when closed";
    ASSERT_TRUE(Line("press btn_adClose")) << out.str();
    // Waits for the answer and for the node to vanish, which need not fall in the same frame.
    ASSERT_TRUE(FramesUntil([&] { return !codes.empty() && game->engine().FindNode(view) == nullptr; }));
    EXPECT_EQ(codes, std::vector<int>{publisher::kAdDone});

    // The banner uses the same node name as the native ad, so this search means something only
    // because the earlier node is known to be gone.
    platform->showBanner(true);
    ASSERT_TRUE(FramesUntil([&] { return game->engine().FindNode(view) != nullptr; }));
    platform->hideBanner();
    ASSERT_TRUE(FramesUntil([&] { return game->engine().FindNode(view) == nullptr; }));
}

TEST_F(SimulatedAdsScenarioTest, TheExitDialogQuitsOnlyWhenThePlayerConfirms) {
    StartToBattle();
    QuickNetwork();
    auto& adapter = publisher::PlatformManager::Instance()->adapter();
    const std::string dialog = std::string(AdPlaceholder::kNodeName) + "Exit";
    adapter.exitGame();
    ASSERT_TRUE(FramesUntil([&] { return game->engine().FindNode(dialog) != nullptr; }));
    ASSERT_TRUE(Line("press btn_exitCancel")) << out.str();
    ASSERT_TRUE(FramesUntil([&] { return game->engine().FindNode(dialog) == nullptr; }));
    // A quit that comes late would show within these frames.
    Frames(10);
    EXPECT_FALSE(game->engine().quitRequested());
    // Asking again after a cancel must open the dialog anew; only its confirm button leads to the
    // quit request.
    adapter.exitGame();
    ASSERT_TRUE(FramesUntil([&] { return game->engine().FindNode(dialog) != nullptr; }));
    ASSERT_TRUE(Line("press btn_exitConfirm")) << out.str();
    ASSERT_TRUE(FramesUntil([&] { return game->engine().quitRequested(); }));
    EXPECT_TRUE(networkLog->Contains("VIVO 退出游戏"));
}

TEST_F(SimulatedAdsScenarioTest, AnInitFailureLeavesTheGamePlayable) {
    game.reset();
    options.ads = "simulated-initfail";
    game = std::make_unique<GameApp>(options, clock);
    NewRunner();
    StartToBattle();
    auto& adapter = publisher::PlatformManager::Instance()->adapter();
    // Runs the adapter's init as a separate routine and waits for its end: a failed init has to
    // finish, not keep its caller waiting.
    engine::RoutineHandle init = game->engine().routines().Start(adapter.init(), nullptr, "init");
    ASSERT_TRUE(FramesUntil([&] { return !game->engine().routines().IsRunning(init); }));
    EXPECT_TRUE(networkLog->Contains("广告SDK初始化失败 msg="));
    ASSERT_TRUE(Line("gm unlock-factory 1")) << out.str();
    ASSERT_TRUE(Line("wait 20")) << out.str();
    EXPECT_GT(Gold(), 0) << "the factory earns";
    // A video still plays: the preload started after the failed start.
    EXPECT_GE(game->simulatedAds()->sdk().record().loads.at(AdKind::Rewarded), 1);
}

}  // namespace
}  // namespace app
