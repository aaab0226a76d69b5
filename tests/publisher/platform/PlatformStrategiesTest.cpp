/*
 * Checks when the platform manager starts, and when its timed, counted and rate-limited actions
 * fire. The fixture couples a manual wall clock with the engine's frames, so minutes of play pass
 * at once and the edges of an interval can be tested exactly. Most tests call StartRunning first,
 * since the running time and the back key count only after consent and start-up, and then set
 * strategies directly on the manager. What was shown is read from the test adapter's counters and
 * from the log kept in memory.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/KeyValueStore.h"
#include "publisher/platform/PlatformConfig.h"
#include "publisher/platform/PlatformManager.h"
#include "publisher/platform/RemoteConfig.h"
#include "publisher/support/LoopbackHttpServer.h"
#include "publisher/support/TestAdapter.h"

namespace publisher {
namespace {

// The platform manager on a manual wall clock that moves with the frames.
class PlatformStrategiesTest : public ::testing::Test {
protected:
    // The remote settings are static, so they are reset here; an address left by another test
    // would otherwise cause a download at start-up.
    PlatformStrategiesTest() {
        engine::Log::ClearSinks();
        engine::Log::AddSink(log);
        RemoteConfig::Settings() = RemoteSettings{};
        platform = PlatformManager::Instance();
        network = &test::InstallTestAdapter(*platform);
    }
    ~PlatformStrategiesTest() override {
        engine.DestroyAll();
        engine::Log::ClearSinks();
    }

    // Both clocks must move together: the manager's running time comes from the frames, while
    // limits such as the vibration gap are measured on the wall clock.
    void Step(double seconds) {
        clock->AdvanceSeconds(seconds);
        engine.Step(static_cast<float>(seconds));
    }
    // The small margin absorbs rounding. Ten additions of 0.1 give slightly less than 1, so
    // without it Seconds(1) would run an eleventh step.
    void Seconds(double seconds, double step = 0.1) {
        for (double t = 0; t < seconds - 1e-9; t += step) Step(step);
    }
    // Consent given, then the start-up to its end (no remote address: built-in default).
    void StartRunning(const std::string& configText = "") {
        PlatformManager::StoreAgreement(engine.store());
        platform->StartUp();
        Seconds(1);
        // A failed assertion leaves only this helper; the calling test continues after it.
        ASSERT_TRUE(platform->initialised());
        if (!configText.empty()) {
            platform->remoteConfig().ApplyConfigText(configText, "1.0.1");
            platform->intervalDict.clear();
            platform->clickDict.clear();
        }
    }

    // Declared before the engine, which is built from it: members are initialised in the order of
    // their declaration.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(1'700'000'000'000);
    engine::Engine engine{clock};
    std::shared_ptr<engine::MemoryLogSink> log = std::make_shared<engine::MemoryLogSink>();
    PlatformManager* platform = nullptr;
    test::TestAdapter* network = nullptr;
};

TEST_F(PlatformStrategiesTest, NothingStartsBeforeConsent) {
    platform->StartUp();
    Seconds(5);
    EXPECT_FALSE(platform->initialised());
    EXPECT_FALSE(platform->adsRunning);
    EXPECT_TRUE(platform->getAdConfig("home").empty()) << "no strategies before the configuration";
    PlatformManager::StoreAgreement(engine.store());
    // One step lets the waiting start-up notice the consent. With the 0.3 s that follow, 0.4 s
    // have passed, just short of the half second; the next 0.4 s go beyond it.
    Step(0.1);
    Seconds(0.3);
    EXPECT_FALSE(platform->initialised()) << "half a second passes after consent";
    Seconds(0.4);
    EXPECT_TRUE(platform->initialised());
    EXPECT_TRUE(platform->adsRunning);
}

TEST_F(PlatformStrategiesTest, TheStartUpReadsTheChosenModeAndShowsHomeAfterThreeSeconds) {
    PlatformManager::StoreAgreement(engine.store());
    platform->StartUp();
    Seconds(1);
    ASSERT_TRUE(platform->initialised());
    // Without an address the download is not made: the failed mode, no strategies.
    EXPECT_EQ(platform->remoteConfig().adModeKey(), "ADMode_Normal");
    EXPECT_TRUE(platform->intervalDict.empty());
    // Four seconds in all, which covers the half second of start-up and the three seconds until
    // the home scene.
    Seconds(3);
    EXPECT_TRUE(log->Contains("广告场景:home,没有配置广告策略"));
}

TEST_F(PlatformStrategiesTest, StrategiesComeFromTheDownloadedMode) {
    test::LoopbackHttpServer server;
    const PlatformConfig& settings = PlatformConfig::Instance();
    // This must choose the folder as the manager does, the English name first and the other if it
    // is empty, or the server would have no answer at the requested path.
    const std::string folder = settings.ProjectNameEn.empty() ? settings.ProjectName : settings.ProjectNameEn;
    server.Set("/conf/" + folder + "/" + settings.PackageName + ".json",
               {200, R"({'ADMode': 'M', 'M': {'CustomAdInterval': '4', 'OpenBanner': 'true', 'home': 'interstitialAd',
                   'Interval': [[30, 'customAd'], [30, 'rewardedAd'], [45, 'interstitialAd']],
                   'Click': [[2, 'customAd']]}})"});
    // The address has to be in place before StartUp, which makes the download.
    RemoteConfig::Settings().configUrl = server.base() + "/conf/";
    PlatformManager::StoreAgreement(engine.store());
    platform->StartUp();
    // The request takes real time while the manual clock moves only with Step, so each turn
    // advances both: 10 ms of game time and a real sleep of 1 ms. The bound of 2000 turns keeps a
    // failed start-up from looping for ever.
    for (int i = 0; i < 2000 && !platform->initialised(); ++i) {
        Step(0.01);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(platform->initialised());
    EXPECT_EQ(platform->customAdInterval, 4);
    EXPECT_TRUE(platform->openBanner);
    EXPECT_EQ(platform->intervalDict, (std::map<int, std::string>{{30, "customAd"}, {45, "interstitialAd"}}))
        << "a period given twice keeps its first list";
    EXPECT_TRUE(log->Contains("\"Interval\" gives 30 twice"));
    EXPECT_EQ(platform->clickDict, (std::map<int, std::string>{{2, "customAd"}}));
    // Counts from here, so the check below sees just what the home scene adds.
    const int before = network->interstitials;
    Seconds(3.1);
    EXPECT_EQ(network->interstitials, before + 1) << "home, 3 s after the start-up";
}

TEST_F(PlatformStrategiesTest, TimedStrategiesFireAtEachMultipleOfRunningTime) {
    StartRunning();
    // The strategies are set directly on the running manager. The cool-down is switched off,
    // because it could refuse a native ad that the timer did fire.
    platform->intervalDict = {{30, "customAd"}};
    platform->customAdInterval = 0;
    // Start-up has already used some running time; starting from zero makes the sums below line up
    // with the multiples of 30.
    platform->time = 0;
    const int before = network->customAds;
    // The steps stop at 29.9 s and then at 30.1 s, not on 30 itself, where rounding in the summed
    // frame times could decide the result.
    Seconds(29.9);
    EXPECT_EQ(network->customAds, before);
    Seconds(0.2);
    EXPECT_EQ(network->customAds, before + 1) << "at 30 s";
    EXPECT_TRUE(log->Contains("广告场景:30秒间隔广告,策略:customAd"));
    // Paused time does not count.
    platform->pause();
    Seconds(40);
    EXPECT_EQ(network->customAds, before + 1);
    platform->resume();
    // Running time goes from 30.1 to 60.1 s. Had the 40 s of pause counted, the 60 s mark would
    // have been passed during the pause.
    Seconds(30);
    EXPECT_EQ(network->customAds, before + 2) << "at 60 s of running time";
    Seconds(20);
    EXPECT_EQ(network->customAds, before + 2);
    // A frame that jumps over two multiples (90 and 120) fires once.
    engine.time().maximumDeltaTime = 100;
    // Running time jumps from about 80.1 to 120.1 s in one frame. The raised maximum is needed
    // because the engine would otherwise shorten such a long frame.
    Step(40);
    EXPECT_EQ(network->customAds, before + 3);
}

TEST_F(PlatformStrategiesTest, CountedStrategiesFireOnMultiplesOfTheirDivisor) {
    StartRunning();
    // A divisor of 0 must be passed over, since taking a remainder by zero is undefined in C++. If
    // it did fire, the counts of native ads below would be higher.
    platform->clickDict = {{2, "interstitialAd"}, {3, "customAd"}, {0, "customAd"}};
    platform->customAdInterval = 0;
    std::vector<std::pair<int, int>> seen;
    for (int i = 0; i < 6; ++i) {
        platform->addClickTimes();
        seen.emplace_back(network->interstitials, network->customAds);
    }
    // Interstitials come at clicks 2, 4 and 6 and native ads at 3 and 6, so the sixth click fires
    // both. The counts are read with no frame in between: a strategy starts inside addClickTimes.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 1}, {3, 2}}));
    EXPECT_TRUE(log->Contains("点击次数:6"));
    EXPECT_TRUE(log->Contains("广告场景:3次点击广告,策略:customAd"));
}

TEST_F(PlatformStrategiesTest, NativeAdsKeepTheirCoolDown) {
    platform->customAdInterval = 3;
    std::vector<std::string> answers;
    auto ask = [&] {
        platform->showCustomAd(0, 0, 1, 1, [&answers](int code, const std::string& message) {
            answers.push_back(std::to_string(code) + ":" + message);
        });
    };
    ask();
    Step(1.5);
    ask();
    Step(0.6);
    ask();
    Step(0.9);  // 3.0 s after the first
    ask();
    // Two of the four requests reached the adapter; the other two were answered by the manager
    // itself with code 1.
    EXPECT_EQ(network->customAds, 2);
    // The remaining time is rounded up to whole seconds: after 1.5 s there are 1.5 s left, given
    // as 2, and after 2.1 s there are 0.9 s left, given as 1. A refused request does not restart
    // the cool-down, or the last one would be refused as well.
    EXPECT_EQ(answers, (std::vector<std::string>{"0:test custom", "1:广告冷却中,剩余冷却时间:2秒",
                                                 "1:广告冷却中,剩余冷却时间:1秒", "0:test custom"}));
}

TEST_F(PlatformStrategiesTest, AFileWithoutTrackVideoCountTracksTheThirdVideo) {
    // The applied file replaces the built-in configuration, so the count of three must come from
    // the fallback for a missing key.
    platform->remoteConfig().ApplyConfigText("{'ADMode': 'M', 'M': {}}", "1.0.1");
    for (int i = 1; i <= 3; ++i) {
        platform->showVideo(nullptr);
        Step(0.1);
        // This log line serves as the sign that tracking was started: with no tracking id in the
        // launch options, the attempt ends in this message.
        EXPECT_EQ(log->Count("当前用户来源不是UC"), i == 3 ? 1u : 0u) << "video " << i;
    }
}

TEST_F(PlatformStrategiesTest, TheThirdVideoStartsInstallTrackingOnce) {
    for (int i = 1; i <= 4; ++i) {
        platform->showVideo(nullptr);
        Step(0.1);
        // The count stays at 1 on the fourth video, so tracking starts when the number is reached
        // and not on each video after it.
        EXPECT_EQ(log->Count("当前用户来源不是UC"), i >= 3 ? 1u : 0u) << "video " << i;
    }
    EXPECT_EQ(network->videos, 4);
}

TEST_F(PlatformStrategiesTest, VibrationsArePassedOnAtMostEveryHundredMilliseconds) {
    const std::int64_t start = clock->UtcMilliseconds();
    // The calls at 50 and 100 are refused and must not move the reference point; if they did, 150
    // would lie only 50 ms after the last one. The call at 201 is 51 ms after 150 and is refused.
    for (std::int64_t after : {0, 50, 100, 150, 201}) {
        clock->SetUtcMilliseconds(start + after);
        platform->vibrateShort();
    }
    // Passed on at 0 and 150: exactly 100 ms after the last one is still too soon.
    EXPECT_EQ(network->vibrations, (std::vector<std::string>{"light", "light"}));
}

TEST_F(PlatformStrategiesTest, TheApplicationPauseStopsTheRunningClockOnlyAfterStartUp) {
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    EXPECT_FALSE(platform->adsRunning) << "resuming before start-up runs nothing";
    StartRunning();
    engine.SetApplicationPaused(true);
    EXPECT_FALSE(platform->adsRunning);
    const float at = platform->time;
    Seconds(2);
    // An exact comparison of floats is right here, because nothing may be added while the
    // application is paused.
    EXPECT_EQ(platform->time, at);
    engine.SetApplicationPaused(false);
    EXPECT_TRUE(platform->adsRunning);
}

TEST_F(PlatformStrategiesTest, TheConsentPopUpIsSkippedOnceAgreed) {
    PlatformManager::StoreAgreement(engine.store());
    // The consent is looked up in the store, so the pop-up is skipped without a start-up having
    // run.
    platform->showFirstStartTip();
    EXPECT_TRUE(log->Contains("已经同意隐私协议"));
    EXPECT_FALSE(log->Contains("显示隐私协议"));
}

TEST_F(PlatformStrategiesTest, TheBackKeyIsHeardOnlyWhileRunning) {
    platform->PressBackKey();
    Step(0.1);
    EXPECT_EQ(network->exits, 0) << "nothing before the start-up has ended";
    EXPECT_EQ(network->updates, 0);
    StartRunning();
    platform->PressBackKey();
    Step(0.1);
    // Exactly one: the press before start-up was dropped, not saved up for later.
    EXPECT_EQ(network->exits, 1);
    EXPECT_GT(network->updates, 0);
    platform->pause();
    platform->PressBackKey();
    Step(0.1);
    EXPECT_EQ(network->exits, 1) << "nor while paused";
}

TEST_F(PlatformStrategiesTest, DecliningEndsTheProgram) {
    platform->declineAgreement();
    EXPECT_EQ(network->exits, 1);
    EXPECT_TRUE(engine.quitRequested());
    // Declining stores nothing, and the key reads as 0, the value for no consent.
    EXPECT_EQ(engine.store().GetInt(PlatformManager::kAgreementKey), 0);
}

TEST_F(PlatformStrategiesTest, TheLogViewListKeepsEveryLineUpToItsBound) {
    engine::Log::Info("first line");
    // A logged line is looked for in the list only after a frame has run.
    Step(0.1);
    ASSERT_FALSE(platform->logList().empty());
    const std::string& line = platform->logList().back();
    EXPECT_EQ(line.substr(0, 1), "[");
    // Index 0 holds the opening bracket and index 9 the closing one. The eight characters between
    // them change with the clock, so only their number is checked.
    EXPECT_EQ(line.substr(9), "]:first line\n");
    // Ten lines more than the bound, so the oldest have to go. Counting starts at 0, which makes
    // kMaxLogLines + 9 the number of the last line.
    for (std::size_t i = 0; i < PlatformManager::kMaxLogLines + 10; ++i) engine::Log::Info("line " + std::to_string(i));
    Step(0.1);
    EXPECT_EQ(platform->logList().size(), PlatformManager::kMaxLogLines);
    EXPECT_NE(platform->logList().back().find("line " + std::to_string(PlatformManager::kMaxLogLines + 9)),
              std::string::npos);
}

TEST_F(PlatformStrategiesTest, ABoxStepOnASquareScreenIsSkipped) {
    engine.input().SetScreenSize(800, 800);
    bool succeeded = false;
    // With equal width and height the step has no layout to choose, so it is logged and passed
    // over, and the list still ends in success.
    platform->showAd("test", {"box"}, [&succeeded] { succeeded = true; });
    Step(0.1);
    EXPECT_TRUE(succeeded);
    EXPECT_TRUE(log->Contains("neither portrait nor landscape"));
    EXPECT_EQ(platform->currentBox, 1);
}

}  // namespace
}  // namespace publisher
