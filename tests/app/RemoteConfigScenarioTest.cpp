/*
 * Plays the real start-up against a configuration file served on loopback and checks which
 * advertising settings come out of it. The fixture stores the file under a path built from the
 * platform settings, points `options.configUrl` at the server and rebuilds the game, since
 * `GameApp` takes its options at construction. `PlayToBattle` then starts the game and steps
 * frames until the Battle state, after which the tests read the fields of `PlatformManager`, the
 * requests the server saw and the log. The download limits in `RemoteConfig::Settings()` outlive a
 * single game, so the destructor puts them back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/support/GameScenarioTest.h"
#include "game/startup/GameStateMgr.h"
#include "game/ui/UI.h"
#include "game/ui/windows/UISetting.h"
#include "publisher/platform/PlatformConfig.h"
#include "publisher/platform/PlatformManager.h"
#include "publisher/platform/RemoteConfig.h"
#include "publisher/support/LoopbackHttpServer.h"
#include "publisher/support/TestAdapter.h"

namespace app {
namespace {

using publisher::PlatformManager;
using publisher::RemoteConfig;
using publisher::test::LoopbackHttpServer;

// The publisher's file for this product, as edited by hand on the server.
const char* kFile = R"(# factory game
{
  'ADMode': 'ADMode_Live',          # ordinary players
  'ADModeMaiLiang': 'ADMode_Paid',  # paid acquisition
  'Check_version': '9.9',
  'ADMode_Check': {},
  'ADMode_Live': {
    'func_open': 'customAd,界面开启广告',
    'CustomAdInterval': '7',
    'OpenBanner': 'true',
    'Interval': [['40', 'customAd,40秒定时广告']],
    'Click': [[3, 'interstitialAd']]
  },
  'ADMode_Paid': { 'home': 'interstitialAd', 'CustomAdInterval': 2 }
}
)";

// The real start-up against a configuration served on loopback by the test.
class RemoteConfigScenarioTest : public test::GameScenarioTest {
protected:
    RemoteConfigScenarioTest() {
        const publisher::PlatformConfig& settings = publisher::PlatformConfig::Instance();
        filePath = "/conf/" + settings.ProjectNameEn + "/" + settings.PackageName + ".json";
        server.Set(filePath, {200, kFile});
        // The old game goes first: a plain assignment from make_unique would construct the second
        // GameApp while the first still exists.
        game.reset();
        options.configUrl = server.base() + "/conf/";
        game = std::make_unique<GameApp>(options);
    }
    ~RemoteConfigScenarioTest() override {
        // This body runs before the members are destroyed, so the game is gone before `server`
        // stops. The limits of the failure test would otherwise carry over to later tests in the
        // same process.
        game.reset();
        RemoteConfig::Settings() = publisher::RemoteSettings{};
    }

    // Steps until play begins, letting real time pass for the download.
    void PlayToBattle(const std::string& launchOptions = "") {
        game->Start();
        Frames(1);
        if (!launchOptions.empty()) {
            // The traffic source reaches the game in the network's launch options.
            publisher::test::InstallTestAdapter(*PlatformManager::Instance()).launchOptions = launchOptions;
        }
        // Wall-clock limit: a start-up that never reaches Battle fails the assertion below after
        // 20 s instead of hanging the run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (game::GameStateMgr::Instance().curState() != game::GameState::Battle &&
               std::chrono::steady_clock::now() < deadline) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failed ASSERT leaves only this helper; the calling test still runs on.
        ASSERT_EQ(game::GameStateMgr::Instance().curState(), game::GameState::Battle);
    }

    LoopbackHttpServer server;
    std::string filePath;
};

TEST_F(RemoteConfigScenarioTest, TheDownloadedFileSetsTheStrategiesOfAnOrdinaryPlayer) {
    PlayToBattle();
    PlatformManager* platform = PlatformManager::Instance();
    // Exact equality also proves that the file was fetched once, with nothing else requested.
    ASSERT_EQ(server.requests(), std::vector<std::string>{filePath});
    EXPECT_EQ(platform->remoteConfig().adModeKey(), "ADMode_Live");
    // Quoted numbers are accepted: the file has '7' here and '40' as an interval key, but a bare 3
    // as a click key. All end up as int.
    EXPECT_EQ(platform->customAdInterval, 7);
    EXPECT_TRUE(platform->openBanner);
    EXPECT_EQ(platform->intervalDict, (std::map<int, std::string>{{40, "customAd,40秒定时广告"}}));
    EXPECT_EQ(platform->clickDict, (std::map<int, std::string>{{3, "interstitialAd"}}));
    EXPECT_EQ(platform->getAdConfig("func_open"), "customAd,界面开启广告");
    game->Advance(4);
    // ADMode_Live has no 'home' entry, unlike ADMode_Paid, so the home scene reports that it has
    // no strategy.
    EXPECT_TRUE(log->Contains("广告场景:home,没有配置广告策略"));

    // Window shows run "func_open": a native ad, then the 7 s cool-down holds the next
    // (the windows of the start of play showed one already).
    const char* shown = "编辑器环境只打印log,显示Custom";
    // Longer than the 7 s cool-down, so an advertisement from the start of play cannot hold back
    // the first one counted here.
    game->Advance(7.5);
    const std::size_t before = log->Count(shown);
    auto* ui = game::UI::Instance();
    // The two shows are 1 s apart. The first brings an advertisement, the second falls inside the
    // cool-down, so the count rises by one.
    for (int i = 0; i < 2; ++i) {
        ui->ShowForm<game::UISetting>();
        game->Advance(0.5);
        ui->CloseForm<game::UISetting>();
        game->Advance(0.5);
    }
    EXPECT_EQ(log->Count(shown), before + 1);
    game->Advance(7);
    ui->ShowForm<game::UISetting>();
    game->Advance(0.5);
    EXPECT_EQ(log->Count(shown), before + 2);
    // The timed strategy: every 40 s of running time.
    EXPECT_EQ(log->Count("广告场景:40秒间隔广告,策略:customAd,40秒定时广告"), 0u);
    // Moves the platform clock to 40.5 s, just past the first interval, whatever the steps above
    // have used up.
    game->Advance(40 - platform->time + 0.5);
    EXPECT_EQ(log->Count("广告场景:40秒间隔广告,策略:customAd,40秒定时广告"), 1u);
}

TEST_F(RemoteConfigScenarioTest, APaidPlayerGetsThePaidMode) {
    PlayToBattle("{'query': {'mailiang': '1'}}");
    PlatformManager* platform = PlatformManager::Instance();
    // 'mailiang' in the launch query selects the mode named by 'ADModeMaiLiang' instead of the one
    // named by 'ADMode'.
    EXPECT_EQ(platform->remoteConfig().adModeKey(), "ADMode_Paid");
    EXPECT_EQ(platform->customAdInterval, 2);
    // ADMode_Paid has no 'OpenBanner', and the 'true' of ADMode_Live does not leak into it.
    EXPECT_FALSE(platform->openBanner);
    game->Advance(4);
    EXPECT_TRUE(log->Contains("广告场景:home,策略:interstitialAd"));
}

TEST_F(RemoteConfigScenarioTest, EveryFailureLeavesTheDefaultWithAClearLineAndTheGamePlaysOn) {
    // The leading spaces push the body past the 1000-byte limit set below. The slow copy is
    // unpadded and fits, so only the time limit can stop it.
    server.Set(filePath, {200, std::string(3000, ' ') + kFile});
    server.Set("/slow" + filePath, {200, kFile, 2000});
    struct Case {
        std::string configUrl;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/conf/", "conf Error:"},
        {server.base() + "/conf/", "larger than 1000 bytes"},
        {server.base() + "/slow/conf/", "within 700 ms"},
        {"ftp://127.0.0.1/conf/", "only http and https"},
    };
    for (const Case& c : cases) {
        game.reset();
        options.configUrl = c.configUrl;
        game = std::make_unique<GameApp>(options);
        // Set after the rebuild and before PlayToBattle, so the download of this case runs under
        // these limits.
        RemoteConfig::Settings().maxBodyBytes = 1000;
        RemoteConfig::Settings().totalTimeoutMs = 700;
        // Each case must produce its own error lines; those of the case before would satisfy the
        // checks below.
        log->Clear();
        PlayToBattle();
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "conf Error:")) << c.configUrl;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.line)) << c.configUrl;
        PlatformManager* platform = PlatformManager::Instance();
        EXPECT_EQ(platform->remoteConfig().adModeKey(), "ADMode_Normal") << c.configUrl;
        EXPECT_TRUE(platform->intervalDict.empty());
        // The value comes from the built-in table, not from the fallback argument, and differs
        // from the file's ADMode_Live. The mode in force is still ADMode_Normal.
        EXPECT_EQ(platform->remoteConfig().getConfig<std::string>("ADMode", ""), "ADMode_Demo")
            << "the built-in default stays";
        game->Advance(4);
        EXPECT_EQ(game::GameStateMgr::Instance().curState(), game::GameState::Battle);
        EXPECT_TRUE(log->Contains("广告场景:home,没有配置广告策略")) << c.configUrl;
    }
}

TEST_F(RemoteConfigScenarioTest, WithoutAnAddressNothingIsRequestedAndTheLogSaysSo) {
    game.reset();
    options.configUrl.clear();
    game = std::make_unique<GameApp>(options);
    PlayToBattle();
    // The server is still running and still has the file, so an empty list means that no request
    // was made.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(log->Count("the setting ConfigUrl is empty"), 1u);
    EXPECT_EQ(PlatformManager::Instance()->remoteConfig().adModeKey(), "ADMode_Normal");
}

}  // namespace
}  // namespace app
