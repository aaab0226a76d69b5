/*
 * Checks the downloaded ad configuration from its raw text to the typed values read out of it. The
 * text loses its remarks, is parsed, and then one of its modes is chosen by game version and
 * traffic source; getConfig reads the top level of the file, getAdConfig the chosen mode. Until a
 * file has been applied the built-in default answers, and a failed one leaves the previous text in
 * force. Downloads are routines that the fixture drives frame by frame against a loopback server,
 * and the last group of tests follows install tracking across two such servers.
 */
#include <gtest/gtest.h>

#include <json/json.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"
#include "publisher/platform/PlatformManager.h"
#include "publisher/platform/RemoteConfig.h"
#include "publisher/support/LoopbackHttpServer.h"

namespace publisher {
namespace {

using test::LoopbackHttpServer;

// A hand-written file as the publisher keeps it: remarks, single quotes, numbers and
// switches written as strings, explanation keys.
const char* kFile = R"(# ad configuration of the factory game
{
  '!!TrackVideoCount': 'explained for the editors',
  'TrackVideoCount': '2',            # the second video
  "Check_version": "1.0",
  "ADMode_Check": { "home": "rewardedAd" },
  "Test_version": "2.0.0",
  "ADMode_Test": { "home": "box" },
  "ADMode": 'ADMode_Live',
  "ADModeMaiLiang": "ADMode_Paid",
  "ADMode_Normal": {},
  "ADMode_Live": {
    'home': 'customAd,rewardedAd,启动广告',   # shown 3 s after start
    "CustomAdInterval": "5",
    "OpenBanner": 'true',
    "TrackPlayerCount": "3",
    "Interval": [[30, "customAd,30秒"], ["60", "interstitialAd"]],
    "Click": [[5, "customAd"]]
  },
  "ADMode_Paid": { "home": "interstitialAd", "TrackPlayerCount": 2 }
}
)";

class RemoteConfigTest : public ::testing::Test {
protected:
    // The settings are static, so they return to their defaults before the test changes them. The
    // shorter timeouts make a hanging request end well inside the ten seconds RunToEnd allows.
    RemoteConfigTest() {
        engine::Log::ClearSinks();
        engine::Log::AddSink(log);
        platform = PlatformManager::Instance();
        config = &platform->remoteConfig();
        RemoteConfig::Settings() = RemoteSettings{};
        RemoteConfig::Settings().totalTimeoutMs = 2000;
        RemoteConfig::Settings().connectTimeoutMs = 1000;
    }
    ~RemoteConfigTest() override {
        engine.DestroyAll();
        // Reset here as well, so that tests elsewhere in the same program don't inherit an address
        // or a limit.
        RemoteConfig::Settings() = RemoteSettings{};
        engine::Log::ClearSinks();
    }

    // Awaits the inner routine and then raises a flag, which tells the caller that it has ended.
    // The routine is taken by value because a coroutine keeps its parameters in its own frame, so
    // it stays alive while this one is suspended.
    static engine::Routine Wrap(engine::Routine inner, bool* done) {
        co_await std::move(inner);
        *done = true;
    }

    // Runs a routine on the platform manager until it ends (real time passes for its requests).
    void RunToEnd(engine::Routine routine) {
        bool done = false;
        platform->StartRoutine(Wrap(std::move(routine), &done));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The routine moves on only in Step, while its request runs in real time, so the loop does
        // both: a frame, then a short sleep.
        while (!done && std::chrono::steady_clock::now() < deadline) {
            engine.Step(1 / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(done) << "the routine did not end";
    }

    // The tests here don't move this clock, so a time stamp written into a request can be compared
    // exactly afterwards.
    engine::Engine engine{std::make_shared<engine::ManualClock>(1'700'000'000'000)};
    std::shared_ptr<engine::MemoryLogSink> log = std::make_shared<engine::MemoryLogSink>();
    PlatformManager* platform = nullptr;
    RemoteConfig* config = nullptr;
};

TEST_F(RemoteConfigTest, TheBuiltInDefaultStandsInUntilADownload) {
    // The fallback passed here is 0, so the 3 must come from the built-in configuration itself.
    EXPECT_EQ(config->getConfig<int>("TrackVideoCount", 0), 3);
    EXPECT_EQ(config->getConfig<std::string>("ADMode", ""), "ADMode_Demo");
    EXPECT_EQ(config->getConfig<std::string>("Max_version", ""), "99.99.99");
    EXPECT_TRUE(config->adConf().empty()) << "no mode before one is chosen";
    // Choosing a mode is a step of its own. Before it adConf is empty, although the modes are
    // already in the text.
    config->ChooseAdMode("1.0.1");
    EXPECT_EQ(config->adModeKey(), "ADMode_Demo");
    EXPECT_EQ(config->getAdConfig<std::string>("home", ""), "customAd,rewardedAd,启动进入游戏广告");
    EXPECT_EQ(config->getAdConfig<std::string>("func_close", ""), "customAd,界面关闭广告");
    const auto interval = config->getAdConfigPairs("Interval");
    // Stops the test if the list is shorter, since the next check indexes its second pair.
    ASSERT_EQ(interval.size(), 2u);
    EXPECT_EQ(interval[1], (std::pair<int, std::string>{60, "customAd,60秒定时广告"}));
    EXPECT_EQ(config->getAdConfigPairs("Click")[0], (std::pair<int, std::string>{5, "customAd,点击5次广告"}));
    config->ChooseFailedMode();
    EXPECT_TRUE(config->adConf().empty()) << "a failed download leaves no strategies";
    Json::Value roundTrip;
    ASSERT_TRUE(Json::Reader().parse(config->ConfigStr(), roundTrip));
    // Only the choice of mode changed: after ChooseFailedMode the text still holds the strategies
    // of ADMode_Demo.
    EXPECT_EQ(roundTrip["ADMode_Demo"]["func_open"].asString(), "customAd,界面开启广告");
}

TEST_F(RemoteConfigTest, AHandWrittenFileGivesTypedValues) {
    // Version 1.2.0 is neither the Check_version nor the Test_version of the file, and no launch
    // options were given, so the plain ADMode entry decides.
    ASSERT_TRUE(config->ApplyConfigText(kFile, "1.2.0"));
    EXPECT_EQ(config->adModeKey(), "ADMode_Live");
    EXPECT_EQ(config->getConfig<int>("TrackVideoCount", 3), 2);
    EXPECT_EQ(config->getAdConfig<int>("CustomAdInterval", 1), 5);
    EXPECT_TRUE(config->getAdConfig<bool>("OpenBanner", false));
    EXPECT_EQ(config->getAdConfig<std::string>("home", ""), "customAd,rewardedAd,启动广告")
        << "the remark after the value is gone";
    EXPECT_EQ(config->getAdConfig<int>("TrackPlayerCount", 4), 3);
    // The second period is written as the text "60" and comes out as a number like the first.
    EXPECT_EQ(config->getAdConfigPairs("Interval"),
              (std::vector<std::pair<int, std::string>>{{30, "customAd,30秒"}, {60, "interstitialAd"}}));
    EXPECT_EQ(config->getAdConfig<std::string>("missing", "fallback"), "fallback");
    EXPECT_EQ(config->getAdConfig<int>("home", 7), 7) << "a text that is no number gives the default";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "\"home\" is not a whole number"));
    // The same key was read as the number 2 above; the type asked for decides the conversion, not
    // the way the value is written.
    EXPECT_EQ(config->getConfig<std::string>("TrackVideoCount", ""), "2");
}

TEST_F(RemoteConfigTest, ConversionsAcceptStringsAndRefuseTheRest) {
    ASSERT_TRUE(config->ApplyConfigText(R"({"ADMode": "M", "M": {
        "a": " 12 ", "b": 12.0, "c": 12.5, "d": "1e3", "e": "false", "f": 1, "g": "TRUE", "h": [1],
        "i": 3000000000, "j": "+4", "k": "0"}})",
                                        "1.0.0"));
    // Blanks around a number are allowed.
    EXPECT_EQ(config->getAdConfig<int>("a", 0), 12);
    // 12.0 is accepted because it is whole; 12.5 is refused and gives the fallback, not a rounded
    // 12.
    EXPECT_EQ(config->getAdConfig<int>("b", 0), 12);
    EXPECT_EQ(config->getAdConfig<int>("c", 0), 0);
    // The exponent form is no whole number for int, but the same text reads as 1000 when a double
    // is asked for.
    EXPECT_EQ(config->getAdConfig<int>("d", 0), 0);
    EXPECT_EQ(config->getAdConfig<double>("d", 0), 1000.0);
    // Each fallback for a switch is the opposite of the expected value, so a conversion that
    // failed could not pass unnoticed.
    EXPECT_FALSE(config->getAdConfig<bool>("e", true));
    EXPECT_TRUE(config->getAdConfig<bool>("f", false));
    EXPECT_TRUE(config->getAdConfig<bool>("g", false));
    EXPECT_FALSE(config->getAdConfig<bool>("k", true));
    // A list does not turn into text; the fallback is given.
    EXPECT_EQ(config->getAdConfig<std::string>("h", "x"), "x");
    // 3000000000 lies above 2147483647, the largest 32-bit int. It is refused and not wrapped
    // round, and the 64-bit read below returns it in full.
    EXPECT_EQ(config->getAdConfig<int>("i", -1), -1) << "out of range";
    EXPECT_EQ(config->getAdConfig<std::int64_t>("i", -1), 3000000000LL);
    EXPECT_EQ(config->getAdConfig<int>("j", 0), 4);
}

TEST_F(RemoteConfigTest, TheModeIsChosenByVersionAndTrafficSource) {
    struct Case {
        std::string version;
        bool paid;
        std::string mode;
    };
    // The file's versions are tested first, Check_version and then Test_version; only when neither
    // matches does the traffic source decide. So "2.0" equals "2.0.0" and gives the test mode even
    // to a paid player, while "2.0.1" depends on the source.
    const std::vector<Case> cases = {
        {"1.0.0", false, "ADMode_Check"},  // "1.0" is 1.0.0
        {"1.0.0", true, "ADMode_Check"},   // the review version wins over the source
        {"2.0", true, "ADMode_Test"},     {"2.0.1", false, "ADMode_Live"}, {"2.0.1", true, "ADMode_Paid"},
        {"1.0.x", false, "ADMode_Live"},  // a version that does not read matches nothing
    };
    for (const Case& c : cases) {
        const std::string options = c.paid ? "{'query': {'mailiang': '1'}}" : "{'query': {}}";
        // initConfig has to come first because it takes in the launch options; ApplyConfigText
        // then chooses the mode with the source they named.
        RunToEnd(config->initConfig("", options, c.version));  // no base address: nothing requested
        config->ApplyConfigText(kFile, c.version);
        EXPECT_EQ(config->adModeKey(), c.mode) << c.version << (c.paid ? " paid" : "");
    }
    // The six runs share one manager, so the warning appears for the first of them and is held
    // back afterwards.
    EXPECT_EQ(log->Count("the setting ConfigUrl is empty"), 1u) << "said once";
}

TEST_F(RemoteConfigTest, AModeNamedButMissingIsEmptyAndABrokenFileKeepsThePrevious) {
    // The text itself is accepted, so the call succeeds; the named mode is kept as the key, but
    // there are no values behind it.
    ASSERT_TRUE(config->ApplyConfigText("{'ADMode': 'Nowhere'}", "1.0.0"));
    EXPECT_EQ(config->adModeKey(), "Nowhere");
    EXPECT_TRUE(config->adConf().empty());
    EXPECT_EQ(config->getConfig<int>("TrackVideoCount", 3), 3) << "the new file replaced the default";
    // The text breaks off in the middle of the object. It is refused as a whole, so the ADMode it
    // names never takes effect.
    EXPECT_FALSE(config->ApplyConfigText("{'ADMode': 'ADMode_X', ", "1.0.0"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "conf Error:"));
    EXPECT_EQ(config->adModeKey(), "Nowhere") << "the previous file stays in force";
}

TEST_F(RemoteConfigTest, VersionsReadAndCompare) {
    struct Case {
        std::string a, b;
        int expected;
    };
    // Missing parts count as 0 and a fourth part is ignored. Parts are compared as numbers, so
    // 2.0.0 is below 10.0, where a comparison of texts would say the opposite. If either side
    // can't be read the result is -1, even for two equal texts, so -1 means either lower or not
    // comparable.
    const std::vector<Case> cases = {
        {"1.0", "1.0.0", 0},    {"1", "1.0.0", 0},     {"1.2.3", "1.2.3.9", 0}, {"1.2.4", "1.2.3", 1},
        {"1.3.0", "1.2.9", 1},  {"2.0.0", "10.0", -1}, {"1.2.3", "1.2.4", -1},  {"", "", -1},
        {"1.0.x", "1.0.0", -1}, {"1.x", "1.0", -1},    {"a", "1", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(RemoteConfig::CompareVersion(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    const VersionNumber v = RemoteConfig::GetVersion("3.14.15.92");
    EXPECT_TRUE(v.success);
    EXPECT_EQ(v.major, 3);
    EXPECT_EQ(v.minor, 14);
    EXPECT_EQ(v.patch, 15);
    // Reading stops at the first bad part: the 3 before it is kept, and minor stays 0. Check
    // success before using the numbers.
    const VersionNumber bad = RemoteConfig::GetVersion("3.x.1");
    EXPECT_FALSE(bad.success);
    EXPECT_EQ(bad.major, 3);
    EXPECT_EQ(bad.minor, 0);
}

TEST_F(RemoteConfigTest, RemarksAreCutToTheEndOfTheirLine) {
    // The cut ends before the line break, whether that is "\n" or "\r\n", so the lines of the file
    // stay separate.
    EXPECT_EQ(RemoteConfig::StripComments("a # b\nc#d\r\ne"), "a \nc\r\ne");
    EXPECT_EQ(RemoteConfig::StripComments("no remark"), "no remark");
}

TEST_F(RemoteConfigTest, TheDownloadReadsTheFileFromTheConfiguredFolder) {
    LoopbackHttpServer server;
    server.Set("/conf/Game/com.x.json", {200, kFile});
    RemoteConfig::Settings().configUrl = server.base() + "/conf/";
    // The mark of a paid player is the number 1 here and the text '1' in the table of versions
    // above; both are understood. Version 3.0 matches neither special version, so the source
    // decides.
    RunToEnd(config->initConfig(server.base() + "/conf/Game/com.x.json", "{'query': {'mailiang': 1}}", "3.0"));
    EXPECT_EQ(config->adModeKey(), "ADMode_Paid");
    EXPECT_EQ(config->getAdConfig<std::string>("home", ""), "interstitialAd");
    ASSERT_EQ(server.rawRequests().size(), 1u);
    EXPECT_NE(server.rawRequests()[0].find("Content-Type: text/plain"), std::string::npos);
    EXPECT_TRUE(log->Contains("当前游戏版本号:3.0"));
    // The query is logged as it was parsed, with double quotes, not in the single quotes it was
    // passed in.
    EXPECT_TRUE(log->Contains("启动参数query:{\"mailiang\":1}"));
}

TEST_F(RemoteConfigTest, EveryFailedDownloadLeavesTheDefaultWithNoStrategies) {
    LoopbackHttpServer server;
    // Leading blanks are valid in JSON, so nothing but the size limit can refuse this answer.
    server.Set("/conf/big.json", {200, std::string(3000, ' ') + "{}"});
    server.Set("/conf/slow.json", {200, "{}", 1500});
    RemoteConfig::Settings().configUrl = server.base() + "/conf/";
    RemoteConfig::Settings().maxBodyBytes = 1000;
    // Overrides the 2000 ms of the fixture; the slow answer takes 1500 ms and would otherwise
    // arrive in time.
    RemoteConfig::Settings().totalTimeoutMs = 500;
    const std::string down = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/c.json";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {down, "conf Error:"},
        {server.base() + "/conf/big.json", "larger than 1000 bytes"},
        {server.base() + "/conf/slow.json", "within 500 ms"},
        {"file:///etc/hostname", "only http and https"},
        {server.base() + "/conf/absent.json", "HTTP status 404"},
    };
    for (const auto& [url, expected] : cases) {
        // Empties the log so that a message from the case before can't satisfy this check.
        log->Clear();
        RunToEnd(config->initConfig(url, "{}", "1.0.1"));
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, expected)) << url;
        EXPECT_EQ(config->adModeKey(), "ADMode_Normal") << url;
        EXPECT_TRUE(config->adConf().empty()) << url;
        // The two reads differ on purpose: the top level still answers from the built-in text,
        // while the failed mode holds no strategies.
        EXPECT_EQ(config->getConfig<std::string>("ADMode", ""), "ADMode_Demo") << url << ": the default stays";
    }
}

TEST_F(RemoteConfigTest, TheCommonFileNamesTheAreaFile) {
    LoopbackHttpServer server;
    RemoteConfig::Settings().configUrl = server.base() + "/conf/";
    // The area file's address is not fixed in advance; it is read from searchAddress in the common
    // file. The trailing remark has to be cut here as well.
    server.Set("/conf/common.json", {200, "{'searchAddress': '" + server.base() + "/area.json'}  # where"});
    server.Set("/area.json", {200, "{'area': 'north'}"});
    RunToEnd(config->getCurArea());
    EXPECT_TRUE(server.requests().empty()) << "no common file yet: nothing to ask";
    RunToEnd(config->requestCommonConfig(server.base() + "/conf/common.json"));
    RunToEnd(config->getCurArea());
    // The order matters: the second address is known only from the answer to the first request.
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"/conf/common.json", "/area.json"}));
    // The server now gives an answer that arrives but doesn't parse, which is reported under its
    // own prefix, as is the missing common file below.
    server.Set("/area.json", {200, "not json"});
    RunToEnd(config->getCurArea());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "areaConfig Error:"));
    RunToEnd(config->requestCommonConfig(server.base() + "/conf/none.json"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "commonConf Error:HTTP status 404"));
}

// Install tracking: the publisher's counter, then the attribution service's callback.
class TrackingTest : public RemoteConfigTest {
protected:
    // Prepares a tracked launch: the options supply the player's tracking id, and the file
    // supplies the mode. Version 1.0.1 falls to ADMode_Live, where TrackPlayerCount is 3.
    void Launch(const std::string& options) {
        RunToEnd(config->initConfig("", options, "1.0.1"));  // no download: the query only
        config->ApplyConfigText(kFile, "1.0.1");             // TrackPlayerCount 3
    }
    // Two separate servers, so the requests to the counter and to the attribution service can be
    // counted apart.
    LoopbackHttpServer publisherHost;
    LoopbackHttpServer attribution;
};

TEST_F(TrackingTest, APlayerFromElsewhereIsNotReported) {
    // These options have no query and so no uctrackid. The publisher's host is set all the same,
    // so the empty request list shows that the missing id stopped the report.
    Launch("{'key':'value'}");
    RemoteConfig::Settings().publisherHost = publisherHost.base();
    RunToEnd(config->trackUCEvent(67));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "当前用户来源不是UC"));
    EXPECT_TRUE(publisherHost.requests().empty());
}

TEST_F(TrackingTest, EveryThirdPaidPlayerIsReported) {
    // The blank and the ampersand in the id would break the callback address if they were not
    // escaped.
    Launch("{'query': {'uctrackid': 'ab c&1'}}");
    RemoteConfig::Settings().publisherHost = publisherHost.base();
    RemoteConfig::Settings().attributionHost = attribution.base();
    attribution.Set("/callback/appapi", {200, "ok"});
    for (int count : {4, 6, 9}) {
        // Set again on each turn, so the counter gives a new number every time, written as a text.
        publisherHost.Set("/api/launchEventUctrackCount", {200, "{'uctrack_count': '" + std::to_string(count) + "'}"});
        RunToEnd(config->trackUCEvent(67));
    }
    EXPECT_EQ(publisherHost.requests().size(), 3u);
    ASSERT_EQ(attribution.requests().size(), 2u) << "4 is not a multiple of 3, 6 and 9 are";
    // The id appears as ab%20c%261, and the 67 passed to trackUCEvent becomes the type. The time
    // is read after the calls, which works because the manual clock has stood still.
    const std::string expected =
        "/callback/appapi?uctrackid=ab%20c%261&type=67&event_time=" + std::to_string(engine.clock().UtcMilliseconds());
    // The first report belongs to the count of 6, since 4 leaves a remainder of 1 and sent
    // nothing.
    EXPECT_EQ(attribution.requests()[0], expected);
    EXPECT_TRUE(log->Contains("trackUCEvent url:" + attribution.base() + expected));
    EXPECT_TRUE(log->Contains("响应内容:ok"));
}

TEST_F(TrackingTest, ACounterThatFailsOrSaysNothingStopsTheReport) {
    Launch("{'query': {'uctrackid': 'x'}}");
    RemoteConfig::Settings().publisherHost = publisherHost.base();
    RemoteConfig::Settings().attributionHost = attribution.base();
    publisherHost.Set("/api/launchEventUctrackCount", {500, "down"});
    RunToEnd(config->trackUCEvent(67));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "请求失败：HTTP status 500"));
    // This answer succeeds but lacks uctrack_count, so there is no number to test and the routine
    // ends as it did after the failure.
    publisherHost.Set("/api/launchEventUctrackCount", {200, "{'other': 3}"});
    RunToEnd(config->trackUCEvent(67));
    EXPECT_TRUE(attribution.requests().empty());
}

TEST_F(TrackingTest, WithoutHostsNothingIsRequestedAndTheLogSaysSoOnce) {
    Launch("{'query': {'uctrackid': 'x'}}");
    // The hosts in the settings are empty after the fixture's reset; the servers it owns are
    // running but were never entered there. The second call is just as idle and adds no further
    // message.
    RunToEnd(config->trackUCEvent(67));
    RunToEnd(config->trackUCEvent(67));
    EXPECT_EQ(log->Count("the setting PublisherHost is empty"), 1u);
}

}  // namespace
}  // namespace publisher
