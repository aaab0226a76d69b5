/*
 * Runs the vivo adapter against a simulated ad SDK and checks its answers, the calls the SDK
 * recorded and the log. A request goes from the test thread to the SDK, whose notices come back on
 * the SDK's own thread; the adapter passes them to the main thread, where the test receives them
 * by stepping the engine. For that reason tests wait with StepUntil() for one event or with
 * Settle() for things to calm down before they check. Outcomes and delays come from the settings
 * or from a queue of load results, and these must be in place before the load or show they are
 * meant for.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "publisher/platform/AdapterVivoApk.h"
#include "publisher/support/ConcurrentLogSink.h"
#include "publisher/support/SimulatedNetwork.h"

namespace publisher {
namespace {

using simulated::AdKind;
using simulated::CloseOutcome;
using simulated::LoadOutcome;

// Keeps the thread as well as the result, so a test can prove where the callback ran.
struct Answer {
    int code;
    std::string message;
    std::thread::id thread;
};

// Full-screen ads stay on screen until the test closes them, as a player does.
class HeldPresenter final : public simulated::AdPresenter {
public:
    // Keeps the close callback instead of calling it, which leaves the ad open until Close(). The
    // lock lets an ad arrive from another thread while the test is polling Shown().
    void ShowFullScreen(AdKind, double, std::function<void(bool)> closed) override {
        std::lock_guard lock(mutex_);
        shown_.push_back(std::move(closed));
    }
    void ShowView(AdKind, int, std::function<void()>) override {}
    void RemoveView(int) override {}
    void ShowExitDialog(std::function<void(bool)>) override {}
    std::size_t Shown() const {
        std::lock_guard lock(mutex_);
        return shown_.size();
    }
    // Closes the `index`th ad shown, on the calling thread.
    void Close(std::size_t index, bool watchedToEnd) {
        // The callback is copied out under the lock and called after the lock is released. Closing
        // an ad can lead to another being shown, and ShowFullScreen() takes the same mutex, which
        // one thread must not lock twice. Entries stay in the list after a close, so the second ad
        // shown is index 1 whether or not the first was closed. An index not shown yet makes at()
        // throw.
        std::function<void(bool)> closed;
        {
            std::lock_guard lock(mutex_);
            closed = shown_.at(index);
        }
        closed(watchedToEnd);
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void(bool)>> shown_;
};

// Owns one simulated network per test. Start() covers the usual case; a test that needs the time
// before init has finished, or a queue of load results ready before it, builds `net` itself.
class AdapterVivoApkTest : public ::testing::Test {
protected:
    AdapterVivoApkTest() {
        engine::Log::ClearSinks();
        engine::Log::AddSink(log);
    }
    ~AdapterVivoApkTest() override {
        // The network goes before the sinks, so lines written while it shuts down still reach this
        // test's sink.
        net.reset();
        engine::Log::ClearSinks();
    }

    void Start(simulated::SimulatedAdSettings settings = test::FastSettings()) {
        net = std::make_unique<test::SimulatedNetwork>(settings);
        ASSERT_TRUE(net->Init());
        // Lets the start-up preload finish, so after Start() a video is normally ready and one
        // rewarded load is already counted.
        net->Settle();
    }
    AdapterVivoApk& adapter() { return *net->adapter; }
    // Returns a copy. A record kept in a variable does not follow later events and has to be
    // fetched again.
    simulated::SimulatedAdRecord record() const { return net->sdk.record(); }
    void SetClose(CloseOutcome close) {
        // Starts from the settings in force, so delays and load outcomes chosen earlier survive
        // the change.
        simulated::SimulatedAdSettings settings = net->sdk.settings();
        settings.close = close;
        net->sdk.SetSettings(settings);
    }
    // Full-screen ads are the test's to close.
    void HoldAds() {
        // Both steps are needed: the presenter receives the ads, and the Player outcome leaves
        // closing to it. `net` must exist, but init need not have run.
        net->sdk.SetPresenter(presenter);
        SetClose(CloseOutcome::Player);
    }
    // Appends each answer, so a request answered twice shows up as a size of 2. The vector is held
    // by reference and must outlive any answer still to come.
    AdCallback Collect(std::vector<Answer>& into) {
        return [&into](int code, const std::string& message) {
            into.push_back({code, message, std::this_thread::get_id()});
        };
    }

    std::shared_ptr<test::ConcurrentLogSink> log = std::make_shared<test::ConcurrentLogSink>();
    std::unique_ptr<test::SimulatedNetwork> net;
    std::shared_ptr<HeldPresenter> presenter = std::make_shared<HeldPresenter>();
};

TEST_F(AdapterVivoApkTest, InitAgreesPrivacyPassesTheMediaIdAndPreloadsAVideo) {
    Start();
    const simulated::SimulatedAdRecord r = record();
    EXPECT_TRUE(r.privacyAgreed);
    EXPECT_EQ(r.inits, 1);
    EXPECT_EQ(r.mediaId, "9d8c7b6a5f4e4d3c2b1a0f9e8d7c6b5a");
    EXPECT_TRUE(r.debug);
    EXPECT_EQ(r.wxAppId.at(AdKind::Rewarded), AdapterVivoApk::kWxAppIdPlaceholder);
    EXPECT_EQ(r.refreshSeconds.at(AdKind::Rewarded), 0);
    EXPECT_EQ(r.loads.at(AdKind::Rewarded), 1);
    EXPECT_TRUE(adapter()._isRewardedAdReady);
    // Uses count() because a kind that was never shown has no entry, and at() would throw for it.
    EXPECT_EQ(r.shows.count(AdKind::Rewarded), 0u) << "a preload does not play";
    for (const char* line :
         {"VIVO VivoUnionSDK SDK初始化成功", "VIVO 准备初始化广告SDK", "VIVO 准备生成广告SDK初始化参数",
          "VIVO 广告SDK初始化成功", "VIVO 创建激励视频广告 第1次加载", "VIVO 激励视频广告onAdReady"})
        EXPECT_TRUE(log->Contains(line)) << line;
}

TEST_F(AdapterVivoApkTest, InitWaitsForTheAnswerInHalfSecondSteps) {
    simulated::SimulatedAdSettings settings = test::FastSettings();
    // The delay keeps the SDK's answer away during Start(), so the routine is caught at its first
    // wait with exactly one waiting line logged.
    settings.initDelay = 0.3;
    net = std::make_unique<test::SimulatedNetwork>(settings);
    engine::RoutineHandle handle = net->engine.routines().Start(adapter().init(), nullptr, "init");
    EXPECT_TRUE(net->engine.routines().IsRunning(handle));
    EXPECT_EQ(log->Count("VIVO 等待广告SDK初始化"), 1u);
    EXPECT_TRUE(record().loads.empty()) << "no video before the answer";
    ASSERT_TRUE(net->StepUntil([&] { return !net->engine.routines().IsRunning(handle); }, 0.1f));
    EXPECT_GE(log->Count("VIVO 等待广告SDK初始化"), 2u);
    net->Settle();
    EXPECT_EQ(record().loads.at(AdKind::Rewarded), 1);
}

TEST_F(AdapterVivoApkTest, AnInitFailureIsLoggedAndThePreloadStartsAnyway) {
    simulated::SimulatedAdSettings settings = test::FastSettings();
    settings.initSucceeds = false;
    Start(settings);
    EXPECT_TRUE(log->Contains("广告SDK初始化失败 msg=VivoAdError{code=40001, msg=init failed}"));
    // A failed init does not stop the routine: the preload follows, and the request below is
    // served from it.
    EXPECT_EQ(record().loads.at(AdKind::Rewarded), 1);
    std::vector<Answer> answers;
    adapter().showVideo(Collect(answers));
    ASSERT_TRUE(net->StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers[0].code, kAdDone);
}

TEST_F(AdapterVivoApkTest, AWatchedVideoPaysOnceAndTheNextIsPreloaded) {
    Start();
    std::vector<Answer> answers;
    adapter().showVideo(Collect(answers));
    ASSERT_TRUE(net->StepUntil([&] { return !answers.empty(); }));
    // An answer can arrive before the follow-up work is done. Settling first gives the next
    // preload time to finish and a wrong second answer time to appear.
    net->Settle();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].code, kAdDone);
    EXPECT_EQ(answers[0].message, "视频观看完成,获得奖励");
    EXPECT_TRUE(log->Contains("VIVO 激励视频广告完成，发放奖励"));
    const simulated::SimulatedAdRecord r = record();
    EXPECT_EQ(r.shows.at(AdKind::Rewarded), 1);
    EXPECT_EQ(r.loads.at(AdKind::Rewarded), 2) << "the close preloads the next video";
    EXPECT_EQ(r.destroyed.at(AdKind::Rewarded), 1) << "the watched one is destroyed";
    EXPECT_TRUE(adapter()._isRewardedAdReady);
    // The retry count belongs to one round of loading. The new preload succeeded at its first try,
    // so it reads 1 and not 2, although two videos have been loaded in all.
    EXPECT_EQ(adapter()._rewardedAdRetryCnt, 1);
}

TEST_F(AdapterVivoApkTest, AVideoClosedEarlyPaysNothingAndStartsTheNextPreload) {
    Start();
    // The video is already loaded at this point; the close outcome applies to it all the same,
    // because it matters only once the ad is shown.
    SetClose(CloseOutcome::ClosedEarly);
    std::vector<Answer> answers;
    adapter().showVideo(Collect(answers));
    ASSERT_TRUE(net->StepUntil([&] { return !answers.empty(); }));
    net->Settle();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].code, kAdClosedEarly);
    EXPECT_EQ(answers[0].message, "观看完整视频才能获得奖励");
    EXPECT_TRUE(log->Contains("VIVO 激励视频广告取消关闭，不发放奖励"));
    EXPECT_EQ(record().loads.at(AdKind::Rewarded), 2);
}

TEST_F(AdapterVivoApkTest, NoFillIsTriedThreeTimesPerRequestThenGivenUp) {
    simulated::SimulatedAdSettings settings = test::FastSettings();
    settings.load[AdKind::Rewarded] = LoadOutcome::NoFill;
    Start(settings);
    EXPECT_EQ(record().loads.at(AdKind::Rewarded), 3) << "the preload tries three times";
    EXPECT_EQ(adapter()._rewardedAd, nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "VIVO 创建激励视频广告 尝试次数过多,激励视频广告加载失败"));

    // The preload gave up and left no ad, so this request loads for itself. Its callback may be
    // called several times: here once for each of three failed tries and once more for giving up.
    // The first answer carries the SDK's error, the last one the adapter's own text.
    std::vector<Answer> answers;
    adapter().showVideo(Collect(answers));
    net->Settle();
    EXPECT_EQ(record().loads.at(AdKind::Rewarded), 6) << "a request with nothing loaded tries three more";
    ASSERT_EQ(answers.size(), 4u) << "three failures and the give-up";
    for (const Answer& a : answers) EXPECT_EQ(a.code, kAdLoadFailed);
    EXPECT_EQ(answers[0].message, "VivoAdError{code=40218, msg=no ad fill}");
    EXPECT_EQ(answers[3].message, "尝试次数过多,激励视频广告加载失败");

    // The network has ads again: the next request loads and plays at once.
    settings.load[AdKind::Rewarded] = LoadOutcome::Ready;
    net->sdk.SetSettings(settings);
    answers.clear();
    adapter().showVideo(Collect(answers));
    ASSERT_TRUE(net->StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers[0].code, kAdDone);
}

TEST_F(AdapterVivoApkTest, ThePreloadAfterAClosedVideoHasItsOwnThreeTries) {
    // Start() would not do here, since init loads the first video and the queue has to be filled
    // before that.
    net = std::make_unique<test::SimulatedNetwork>();
    // The start-up preload gives up; a request then loads and plays one; the preload
    // after its close fails again.
    net->sdk.QueueLoads(AdKind::Rewarded,
                        {LoadOutcome::NoFill, LoadOutcome::NoFill, LoadOutcome::NoFill, LoadOutcome::Ready,
                         LoadOutcome::NoFill, LoadOutcome::NoFill, LoadOutcome::NoFill, LoadOutcome::NoFill});
    ASSERT_TRUE(net->Init());
    net->Settle();
    ASSERT_EQ(adapter()._rewardedAd, nullptr);
    std::vector<Answer> answers;
    adapter().showVideo(Collect(answers));
    net->Settle();
    ASSERT_EQ(answers.size(), 1u) << "the failures of the next preload do not reach the answered request";
    EXPECT_EQ(answers[0].code, kAdDone);
    // Eight results are queued and seven are drawn: three by the start-up preload, one by the
    // request, three by the preload after the close. A fourth try in that last round would draw
    // the eighth and raise the count to 8.
    EXPECT_EQ(record().loads.at(AdKind::Rewarded), 3 + 1 + 3) << "the preload after the close tries three times";
}

TEST_F(AdapterVivoApkTest, ARequestWhileThePreloadLoadsPlaysItWhenReady) {
    simulated::SimulatedAdSettings settings = test::FastSettings();
    settings.loadDelay = 0.15;
    net = std::make_unique<test::SimulatedNetwork>(settings);
    // Steps only until the routine ends. Settle() would also wait for the load, and the request
    // has to come while that is still under way.
    engine::RoutineHandle init = net->engine.routines().Start(adapter().init(), nullptr, "init");
    ASSERT_TRUE(net->StepUntil([&] { return !net->engine.routines().IsRunning(init); }, 0.25f));
    ASSERT_FALSE(adapter()._isRewardedAdReady) << "the preload is still loading";
    std::vector<Answer> answers;
    // Nothing can be shown yet, so the request waits for the preload in progress. One show and a
    // done answer prove that it was picked up when the video became ready.
    adapter().showVideo(Collect(answers));
    ASSERT_TRUE(net->StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers[0].code, kAdDone);
    EXPECT_EQ(record().shows.at(AdKind::Rewarded), 1);
}

TEST_F(AdapterVivoApkTest, ALoadErrorDuringThePreloadAnswersTheWaitingRequestOnce) {
    simulated::SimulatedAdSettings settings = test::FastSettings();
    settings.loadDelay = 0.15;
    net = std::make_unique<test::SimulatedNetwork>(settings);
    // The first result serves the start-up preload and the second the preload after its close. The
    // retry after that finds the queue empty and follows the settings, under which it succeeds.
    net->sdk.QueueLoads(AdKind::Rewarded, {LoadOutcome::Ready, LoadOutcome::LoadError});
    ASSERT_TRUE(net->Init());
    net->Settle();
    std::vector<Answer> answers;
    adapter().showVideo(Collect(answers));  // plays the preload; its close preloads again
    ASSERT_TRUE(net->StepUntil([&] { return !answers.empty(); }));
    // Both requests write to the same vector, so it is emptied to make the count below concern the
    // second request alone.
    answers.clear();
    adapter().showVideo(Collect(answers));  // while that preload is loading (and fails)
    net->Settle();
    ASSERT_EQ(answers.size(), 1u) << "the failure answers; the retry's success only marks it ready";
    EXPECT_EQ(answers[0].code, kAdLoadFailed);
    EXPECT_EQ(answers[0].message, "VivoAdError{code=402130, msg=load error: network unreachable}");
    EXPECT_TRUE(adapter()._isRewardedAdReady);
    EXPECT_EQ(record().shows.at(AdKind::Rewarded), 1) << "the retry is a preload, not played";

    answers.clear();
    adapter().showVideo(Collect(answers));
    ASSERT_TRUE(net->StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers[0].code, kAdDone) << "the next request shows the loaded video";
}

TEST_F(AdapterVivoApkTest, ARequestMadeBeforeTheLastVideosCloseArrivesPlaysTheNextVideo) {
    Start();
    HoldAds();
    // Separate vectors show which request each close answers. Closing ad 0 early must reach only
    // `first`, and closing ad 1 after a full watch only `second`.
    std::vector<Answer> first, second;
    adapter().showVideo(Collect(first));
    ASSERT_TRUE(net->StepUntil([&] { return presenter->Shown() == 1; }));
    presenter->Close(0, false);
    // Asked again in the same frame: the close is still on its way to the main thread.
    adapter().showVideo(Collect(second));
    ASSERT_TRUE(net->StepUntil([&] { return presenter->Shown() == 2; })) << "the request plays the next video";
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].code, kAdClosedEarly) << "the close answers the request its video was shown for";
    EXPECT_TRUE(second.empty()) << "the next video's request waits for that video";
    presenter->Close(1, true);
    ASSERT_TRUE(net->StepUntil([&] { return !second.empty(); }));
    net->Settle();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].code, kAdDone);
    // Checked again after the second close, which must not reach the first request's callback.
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(record().shows.at(AdKind::Rewarded), 2);
}

TEST_F(AdapterVivoApkTest, ARequestBeforeTheInitAnswerPlaysTheStartUpPreload) {
    simulated::SimulatedAdSettings settings = test::FastSettings();
    settings.initDelay = 0.2;
    net = std::make_unique<test::SimulatedNetwork>(settings);
    // Set before init because the waiting request is played as soon as the preload is ready, and
    // the test wants to close that ad itself.
    HoldAds();
    engine::RoutineHandle init = net->engine.routines().Start(adapter().init(), nullptr, "init");
    std::vector<Answer> answers;
    adapter().showVideo(Collect(answers));
    EXPECT_TRUE(record().loads.empty()) << "nothing loads before the SDK has answered its init";
    ASSERT_TRUE(net->StepUntil([&] { return !net->engine.routines().IsRunning(init); }, 0.1f));
    ASSERT_TRUE(net->StepUntil([&] { return presenter->Shown() == 1; }));
    presenter->Close(0, true);
    ASSERT_TRUE(net->StepUntil([&] { return !answers.empty(); })) << "the video shown is the one answered";
    net->Settle();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].code, kAdDone);
    // Two loads and not three: the early request starts no load of its own but takes over the one
    // init makes.
    EXPECT_EQ(record().loads.at(AdKind::Rewarded), 2) << "the start-up preload, then the one after the close";
}

TEST_F(AdapterVivoApkTest, AnotherInitLeavesTheVideoOnScreenToPay) {
    Start();
    HoldAds();
    std::vector<Answer> answers;
    adapter().showVideo(Collect(answers));
    ASSERT_TRUE(net->StepUntil([&] { return presenter->Shown() == 1; }));
    // A second init arrives while the video is on screen. It must not drop the waiting callback,
    // or the close below would have nobody to pay.
    ASSERT_TRUE(net->Init());
    presenter->Close(0, true);
    ASSERT_TRUE(net->StepUntil([&] { return !answers.empty(); }));
    net->Settle();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].code, kAdDone);
    EXPECT_TRUE(adapter()._isRewardedAdReady) << "the close preloads the next";
}

TEST_F(AdapterVivoApkTest, NoticesComeOnTheSdkThreadAndAnswersRunOnTheMainThread) {
    Start();
    std::vector<Answer> answers;
    adapter().showVideo(Collect(answers));
    ASSERT_TRUE(net->StepUntil([&] { return !answers.empty(); }));
    // The test thread steps the engine, so it plays the part of the main thread here.
    EXPECT_EQ(answers[0].thread, std::this_thread::get_id());
    const simulated::SimulatedAdRecord r = record();
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(r.noticeThreads.empty());
    for (std::thread::id thread : r.noticeThreads) {
        EXPECT_EQ(thread, net->sdk.sdkThread());
        EXPECT_NE(thread, std::this_thread::get_id());
    }
}

TEST_F(AdapterVivoApkTest, VideosTakeTheRewardedIdsRoundRobin) {
    Start();
    for (int i = 0; i < 3; ++i) {
        std::vector<Answer> answers;
        adapter().showVideo(Collect(answers));
        ASSERT_TRUE(net->StepUntil([&] { return !answers.empty(); }));
        net->Settle();
    }
    // Ids are used up by loads, not by shows. The start-up preload takes r1, the closes of the
    // three videos load r2 and r3, and the fourth load wraps round to r1.
    EXPECT_EQ(record().placements.at(AdKind::Rewarded), (std::vector<std::string>{"r1", "r2", "r3", "r1"}));
}

TEST_F(AdapterVivoApkTest, AnInterstitialLoadsShowsAndAnswersOnClose) {
    Start();
    std::vector<Answer> answers;
    adapter().showInterstitialAd(Collect(answers));
    ASSERT_TRUE(net->StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers[0].code, kAdDone);
    EXPECT_EQ(answers[0].message, "插屏广告关闭");
    EXPECT_EQ(record().shows.at(AdKind::Interstitial), 1);
    // Unlike videos, interstitials are not preloaded: the first load, with the first id, belongs
    // to this request.
    EXPECT_EQ(record().placements.at(AdKind::Interstitial), std::vector<std::string>{"i1"});

    net->sdk.QueueLoads(AdKind::Interstitial, {LoadOutcome::NoFill});
    answers.clear();
    adapter().showInterstitialAd(Collect(answers));
    net->Settle();
    ASSERT_EQ(answers.size(), 1u) << "a failed interstitial answers once, not retried";
    EXPECT_EQ(answers[0].code, kAdLoadFailed);
    // One load succeeded and one failed. A retry would have made it 3.
    EXPECT_EQ(record().loads.at(AdKind::Interstitial), 2);
}

TEST_F(AdapterVivoApkTest, ABannerIsAStripAtTheBottomAddedOnTheInterfaceThread) {
    Start();
    adapter().showBanner();
    ASSERT_TRUE(net->StepUntil([&] { return record().views.size() == 1; }));
    simulated::SimulatedAdRecord r = record();
    const auto& view = r.views.begin()->second;
    EXPECT_EQ(view.kind, AdKind::Banner);
    EXPECT_EQ(view.width, -1);
    EXPECT_EQ(view.height, -2);
    EXPECT_EQ(view.rules, std::vector<int>{simulated::SimulatedAdSdk::kAlignParentBottom});
    EXPECT_EQ(r.refreshSeconds.at(AdKind::Banner), 30);
    EXPECT_EQ(r.wxAppId.at(AdKind::Banner), AdapterVivoApk::kWxAppIdPlaceholder);
    for (std::thread::id thread : r.uiThreads) EXPECT_EQ(thread, net->sdk.uiThread());

    // Views are told apart by their key. A new key with still only one view means the old banner
    // was removed and not simply kept.
    const int first = r.views.begin()->first;
    adapter().showBanner();
    net->Settle();
    // Fetched again because `r` still holds the state from before the second banner.
    r = record();
    ASSERT_EQ(r.views.size(), 1u) << "a second banner replaces the first";
    EXPECT_NE(r.views.begin()->first, first);
    EXPECT_EQ(r.placements.at(AdKind::Banner), (std::vector<std::string>{"b1", "b2"}));

    adapter().hideBanner();
    net->Settle();
    EXPECT_TRUE(record().views.empty());
    adapter().hideBanner();  // without a banner: nothing
    net->Settle();
    // The second hide had no banner to remove, and it must not have led to a failed Android call
    // either.
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "android:"));
}

TEST_F(AdapterVivoApkTest, ABannerHiddenBeforeItsViewReachesTheGameStaysOffTheScreen) {
    Start();
    adapter().showBanner();
    // The SDK has handed over the view; the adapter hears of it on its next frame.
    for (int i = 0; i < 400 && !log->Contains("VIVO 横幅广告onAdReady"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The wait above sleeps and never steps the engine, since a step would let the adapter hear of
    // the view too early. It gives up after 400 rounds of 5 ms, about 2 seconds.
    ASSERT_TRUE(log->Contains("VIVO 横幅广告onAdReady"));
    adapter().hideBanner();
    // The banner is destroyed on the interface thread before the adapter hears of its view.
    for (int i = 0; i < 400 && !net->sdk.Idle(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(net->sdk.Idle());
    // Only now does the notice about the view reach the adapter. By then its banner is gone, so it
    // must not put the view on the screen.
    net->Settle();
    EXPECT_TRUE(record().views.empty()) << "no banner left that nothing can take away";
}

TEST_F(AdapterVivoApkTest, ANativeAdIsCentredAndAnswersWhenClosed) {
    Start();
    std::vector<Answer> answers;
    adapter().showCustomAd(375, 667, 750, 444, Collect(answers));
    ASSERT_TRUE(net->StepUntil([&] { return record().views.size() == 1; }));
    const simulated::SimulatedAdRecord r = record();
    // Two centring rules place the view in the middle, where the banner has its single rule for
    // the bottom edge.
    EXPECT_EQ(r.views.begin()->second.rules, (std::vector<int>{simulated::SimulatedAdSdk::kCenterHorizontal,
                                                               simulated::SimulatedAdSdk::kCenterVertical}));
    // The test closes nothing here; the simulated ad closes by itself, and that close gives the
    // answer.
    ASSERT_TRUE(net->StepUntil([&] { return !answers.empty(); }));
    net->Settle();
    EXPECT_EQ(answers[0].code, kAdDone);
    EXPECT_EQ(answers[0].message, "原生广告关闭");
    EXPECT_TRUE(record().views.empty()) << "the closed view is destroyed";
    EXPECT_EQ(adapter()._nativeView, nullptr);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "android:"));

    net->sdk.QueueLoads(AdKind::Native, {LoadOutcome::LoadError});
    answers.clear();
    adapter().showCustomAd(0, 0, 0, 0, Collect(answers));
    net->Settle();
    // A load error gives one failure answer, as with interstitials.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].code, kAdLoadFailed);
}

TEST_F(AdapterVivoApkTest, ExitQuitsOnlyWhenConfirmed) {
    simulated::SimulatedAdSettings settings = test::FastSettings();
    settings.exitConfirms = false;
    Start(settings);
    adapter().exitGame();
    // A refused exit leaves no event to wait for, so the test lets everything settle and then
    // checks that no quit was requested.
    net->Settle();
    EXPECT_EQ(record().exitDialogs, 1);
    EXPECT_FALSE(net->engine.quitRequested());
    // `settings` is the test's own copy; the change counts only after SetSettings().
    settings.exitConfirms = true;
    net->sdk.SetSettings(settings);
    adapter().exitGame();
    ASSERT_TRUE(net->StepUntil([&] { return net->engine.quitRequested(); }));
    EXPECT_TRUE(log->Contains("VIVO 退出游戏"));
}

TEST_F(AdapterVivoApkTest, AddressesOfThisNetwork) {
    Start();
    adapter().SetHosts("https://cfg.example/", "https://web.example");
    EXPECT_EQ(adapter().getCommonUrl(), "https://cfg.example/VIVO区域屏蔽.json");
    EXPECT_EQ(adapter().getPrivacyUrl(), "https://web.example/api/vivo_yszc.html?projectId=P1084");
    net->settings_->ProjectID = "P1 &x";
    // The project id is escaped before it goes into the query: the space becomes %20 and & becomes
    // %26. Left as it is, the & would end the projectId value at "P1 ".
    EXPECT_EQ(adapter().getPrivacyUrl(), "https://web.example/api/vivo_yszc.html?projectId=P1%20%26x");
    EXPECT_TRUE(adapter().needPrivacyAgreement());
}

TEST_F(AdapterVivoApkTest, AnAdapterGoneBeforeANoticeArrivesIsNotTouched) {
    simulated::SimulatedAdSettings settings = test::FastSettings();
    settings.loadDelay = 0.05;
    net = std::make_unique<test::SimulatedNetwork>(settings);
    ASSERT_TRUE(net->Init());  // the preload's answer is still on its way
    // Destroys the adapter while the SDK still owes it a notice. Settling then delivers that
    // notice with no adapter to receive it.
    net->adapter.reset();
    net->Settle();
    // Still the one preload: with the adapter gone, nothing starts another load.
    EXPECT_EQ(record().loads.at(AdKind::Rewarded), 1);
}

TEST_F(AdapterVivoApkTest, VideosAndTheirListenersAreFreedOnceTheAdapterLetsGoOfThem) {
    Start();
    const std::size_t listeners = net->bridge.LiveProxies();
    EXPECT_EQ(listeners, 1u) << "the preloaded video's listener";
    // A weak pointer, so that the test does not itself keep the video alive and spoil the check.
    std::weak_ptr<engine::JavaObject> first = adapter()._rewardedAd;
    ASSERT_FALSE(first.expired());
    for (int i = 0; i < 3; ++i) {
        std::vector<Answer> answers;
        adapter().showVideo(Collect(answers));
        ASSERT_TRUE(net->StepUntil([&] { return !answers.empty(); }));
        net->Settle();
    }
    EXPECT_TRUE(first.expired()) << "a watched video, destroyed, is freed";
    // Four videos have been loaded by now. A listener left behind by each watched one would make
    // this 4 and not 1.
    EXPECT_EQ(net->bridge.LiveProxies(), listeners) << "only the preloaded video's listener lives";

    std::weak_ptr<engine::JavaObject> preloaded = adapter()._rewardedAd;
    ASSERT_FALSE(preloaded.expired());
    net->adapter.reset();
    net->Settle();
    EXPECT_TRUE(preloaded.expired()) << "the adapter held the last reference";
    EXPECT_EQ(net->bridge.LiveProxies(), 0u);
}

TEST_F(AdapterVivoApkTest, AReplacedInterstitialIsFreedWithItsListener) {
    Start();
    const std::size_t listeners = net->bridge.LiveProxies();
    std::vector<Answer> answers;
    adapter().showInterstitialAd(Collect(answers));
    ASSERT_TRUE(net->StepUntil([&] { return !answers.empty(); }));
    // Taken after the ad has closed: the adapter holds on to an interstitial until the next
    // request replaces it, which is also why the second one's listener is still counted at the
    // end.
    std::weak_ptr<engine::JavaObject> first = adapter()._interstitialAd;
    answers.clear();
    adapter().showInterstitialAd(Collect(answers));
    ASSERT_TRUE(net->StepUntil([&] { return !answers.empty(); }));
    net->Settle();
    EXPECT_EQ(answers[0].code, kAdDone);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(net->bridge.LiveProxies(), listeners + 1) << "the second interstitial's listener only";
}

TEST_F(AdapterVivoApkTest, AnEmptyPlacementListFailsTheRequestInsteadOfDividingByZero) {
    Start();
    // Ids are taken in turn, which needs a remainder by the length of the list, so an empty list
    // has to be turned away before an id is picked.
    net->settings_->InterstitialId.clear();
    std::vector<Answer> answers;
    adapter().showInterstitialAd(Collect(answers));
    // Checked without stepping the engine, so the failure has to be answered inside the call.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].code, kAdLoadFailed);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "InterstitialId"));
}

}  // namespace
}  // namespace publisher
