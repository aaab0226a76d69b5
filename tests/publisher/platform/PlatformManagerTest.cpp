/*
 * Checks how the platform manager works through a list of ad steps and reports one result at the
 * end. A test adapter stands in for the ad network: it counts what it is asked to show and can
 * hold back its answers until the test gives them. Run starts a list, Frames steps the engine so
 * that a waiting list can move on, and the final callback leaves its result in ended. A test
 * therefore answers first, then runs frames, then checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "publisher/platform/PlatformManager.h"
#include "publisher/support/TestAdapter.h"

namespace publisher {
namespace {

class PlatformManagerTest : public ::testing::Test {
protected:
    // The member initialisers have run by now, so the engine and the log exist before Instance()
    // is asked for the manager. The sink is added first so that messages from its creation are
    // caught too.
    PlatformManagerTest() {
        engine::Log::ClearSinks();
        engine::Log::AddSink(log);
        platform = PlatformManager::Instance();
        network = &test::InstallTestAdapter(*platform);
    }
    // The sinks belong to the static Log and would outlive this fixture, so they are cleared after
    // the engine's objects are gone.
    ~PlatformManagerTest() override {
        engine.DestroyAll();
        engine::Log::ClearSinks();
    }

    // Frames(5) is about 0.17 s of game time, enough for a list to take up an answer and start its
    // next step.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1 / 30.0f);
    }

    // Runs the list and records how it ended: "success" or "fail:<message>".
    void Run(const std::string& list) {
        platform->showAd(
            "test", PlatformManager::SplitAdList(list), [this] { ended = "success"; },
            [this](const std::string& message) { ended = "fail:" + message; });
    }

    engine::Engine engine;
    std::shared_ptr<engine::MemoryLogSink> log = std::make_shared<engine::MemoryLogSink>();
    PlatformManager* platform = nullptr;
    test::TestAdapter* network = nullptr;
    // Empty until one of the two callbacks has run, which lets a test check that a list is still
    // going.
    std::optional<std::string> ended;
};

TEST_F(PlatformManagerTest, OneManagerOnAPersistentObject) {
    EXPECT_EQ(PlatformManager::Instance(), platform);
    EXPECT_EQ(platform->node()->name(), "PlatformManager");
}

TEST_F(PlatformManagerTest, StrategyTextsSplitAtCommasTrimmedWithoutEmptyEntries) {
    // The blank between two commas and the end after the last comma both give empty entries, and
    // both are dropped. Blanks around a name are cut.
    EXPECT_EQ(PlatformManager::SplitAdList(" rewardedAd , ,customAd,界面开启广告,"),
              (std::vector<std::string>{"rewardedAd", "customAd", "界面开启广告"}));
    EXPECT_TRUE(PlatformManager::SplitAdList("").empty());
    EXPECT_TRUE(PlatformManager::SplitAdList(" , ").empty());
}

TEST_F(PlatformManagerTest, ASceneWithoutStrategyShowsNothingAndSucceeds) {
    bool succeeded = false;
    platform->showAd("func_open", [&succeeded] { succeeded = true; });
    // No frame has run, so the success callback was called inside showAd itself.
    EXPECT_TRUE(succeeded);
    EXPECT_TRUE(log->Contains("广告场景:func_open,没有配置广告策略"));
    EXPECT_EQ(network->videos + network->interstitials + network->customAds, 0);
}

TEST_F(PlatformManagerTest, AConfiguredSceneRunsItsEntriesAndSkipsDescriptions) {
    // The second entry names no kind of ad. It is kept in the logged strategy text but starts
    // nothing.
    platform->SetAdConfig("interstitial", "interstitialAd,插屏说明");
    platform->showAd("interstitial");
    EXPECT_EQ(network->interstitials, 1);
    EXPECT_TRUE(log->Contains("广告场景:interstitial,策略:interstitialAd,插屏说明"));
}

TEST_F(PlatformManagerTest, ARewardedStepWaitsForItsAnswerAndTheWorstAnswerFails) {
    network->answerLater = true;
    Run("rewardedAd,rewardedAd,rewardedAd");
    EXPECT_EQ(network->videos, 1);
    Frames(5);
    EXPECT_EQ(network->videos, 1) << "the next entry waits for the video's answer";
    network->AnswerVideo(kAdLoadFailed, "no fill");
    Frames(5);
    EXPECT_EQ(network->videos, 2);
    network->AnswerVideo(kAdLoadFailed, "no fill again");
    Frames(5);
    // Closing early ranks below a failed load, so this last answer must not replace the result of
    // the first two.
    network->AnswerVideo(kAdClosedEarly, "closed");
    Frames(5);
    // The first message of the worst code: an equal later code keeps it.
    EXPECT_EQ(ended, "fail:no fill");
}

TEST_F(PlatformManagerTest, WatchedVideosEndInSuccess) {
    Run("rewardedAd");
    Frames(5);
    // The adapter answers by itself here because answerLater was not set.
    EXPECT_EQ(ended, "success");
    EXPECT_EQ(platform->videoCount, 1);
}

TEST_F(PlatformManagerTest, NativeAdsRunOneAfterAnotherBesideTheRewardedVideo) {
    network->answerLater = true;     // videos wait; native ads answer at once
    platform->customAdInterval = 0;  // the batch, not the cool-down, is under test
    // The list runs as two tracks: the native ads follow one another, and the rewarded video goes
    // on beside them.
    Run("customAd,customAd,rewardedAd");
    EXPECT_EQ(network->customAds, 1);
    EXPECT_EQ(network->videos, 1) << "the video starts beside the native ads";
    Frames(10);
    EXPECT_EQ(network->customAds, 2);
    // Both native ads are done, but the list does not end until the video's track has its answer
    // too.
    EXPECT_FALSE(ended.has_value());
    network->AnswerVideo(kAdDone);
    Frames(2);
    EXPECT_EQ(ended, "success");
}

TEST_F(PlatformManagerTest, BannersShowWhenForcedOrSwitchedOn) {
    // Neither forced by the argument nor switched on by openBanner, so the adapter is not asked.
    // Either one alone is enough, as the next two calls show.
    platform->showBanner(false);
    EXPECT_EQ(network->banners, 0);
    EXPECT_FALSE(platform->isBannerOpened());
    platform->showBanner(true);
    EXPECT_EQ(network->banners, 1);
    platform->openBanner = true;
    platform->showBanner(false);
    EXPECT_EQ(network->banners, 2);
    EXPECT_TRUE(platform->isBannerOpened());
}

TEST_F(PlatformManagerTest, TheDefaultAdapterAnswersEveryAdAtOnceWithZero) {
    // Passing null puts the default adapter in place of the test adapter; it writes a log line
    // instead of showing an ad.
    platform->SetAdapter(nullptr);
    std::vector<int> codes;
    platform->showVideo([&codes](int code, const std::string&) { codes.push_back(code); });
    platform->showInterstitialAd([&codes](int code, const std::string&) { codes.push_back(code); });
    platform->showCustomAd(0, 0, 1, 1, [&codes](int code, const std::string&) { codes.push_back(code); });
    // The codes are complete without a single frame, so each callback ran inside its own call.
    EXPECT_EQ(codes, (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(log->Contains("编辑器环境只打印log,显示video"));
}

}  // namespace
}  // namespace publisher
