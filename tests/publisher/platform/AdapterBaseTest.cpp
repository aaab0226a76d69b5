/*
 * Drives the base adapter with no ad network behind it and checks two things: what its callbacks
 * receive and what it writes to the log. The fixture sends the engine's log into a memory sink,
 * where the tests look up the adapter's lines. Answers are expected inside the call that asks for
 * them, so no test here steps frames. Addresses are checked apart from the fixture, on a subclass
 * that carries its own settings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "publisher/platform/AdapterBase.h"
#include "publisher/platform/PlatformConfig.h"

namespace publisher {
namespace {

class AdapterBaseTest : public ::testing::Test {
protected:
    // The sink exists by now, since default member initialisers run before this body.
    AdapterBaseTest() {
        engine::Log::ClearSinks();
        engine::Log::AddSink(log);
    }
    // Sinks are registered through static calls, not per test, so without this the sink would go
    // on collecting lines after the test ended.
    ~AdapterBaseTest() override { engine::Log::ClearSinks(); }

    std::shared_ptr<engine::MemoryLogSink> log = std::make_shared<engine::MemoryLogSink>();
    AdapterBase adapter;
};

// The settings the addresses are built from, without reading the resources.
class FixedSettingsAdapter : public AdapterBase {
public:
    // Returns a reference to the member, so a test can change a setting between two calls and the
    // next address uses it.
    const PlatformConfig& config() const override { return settings; }
    PlatformConfig settings;
};

struct Answer {
    int code;
    std::string message;
};

TEST_F(AdapterBaseTest, EveryAdIsAnsweredDoneAtOnce) {
    // An empty optional means the callback never ran, which a plain code of 0 could not tell apart
    // from an answer.
    std::optional<Answer> video, interstitial, custom;
    adapter.showVideo([&](int code, const std::string& m) { video = Answer{code, m}; });
    adapter.showInterstitialAd([&](int code, const std::string& m) { interstitial = Answer{code, m}; });
    adapter.showCustomAd(375, 667, 750, 444, [&](int code, const std::string& m) { custom = Answer{code, m}; });
    ASSERT_TRUE(video && interstitial && custom) << "each answer comes inside the call";
    EXPECT_EQ(video->code, kAdDone);
    EXPECT_EQ(video->message, "编辑器环境只打印log直接给奖励");
    EXPECT_EQ(interstitial->code, kAdDone);
    EXPECT_EQ(interstitial->message, "编辑器环境只打印log直接回调");
    EXPECT_EQ(custom->code, kAdDone);
    EXPECT_EQ(custom->message, "编辑器环境只打印log直接回调");
    EXPECT_TRUE(log->Contains("编辑器环境只打印log,显示video"));
    EXPECT_TRUE(log->Contains("编辑器环境只打印log,显示Interstitial"));
    EXPECT_TRUE(log->Contains("编辑器环境只打印log,显示Custom"));
}

TEST_F(AdapterBaseTest, AbsentCallbacksAreSkipped) {
    adapter.showVideo(nullptr);
    adapter.showInterstitialAd(nullptr);
    adapter.showCustomAd(0, 0, 0, 0, nullptr);
    adapter.share(nullptr, "x");
    adapter.tryShortcutIndesktop(nullptr);
    adapter.shareRecordVideo(nullptr);
    EXPECT_TRUE(log->Contains("编辑器环境只打印log,显示video"));
    EXPECT_TRUE(log->Contains("尝试添加图标到桌面"));
}

TEST_F(AdapterBaseTest, MinorServicesAnswerAsADesktopWould) {
    // One yes gives 1, one no gives -1, no answer leaves 0 and a repeated yes gives 2, so a single
    // comparison covers all of these.
    int shared = 0, shortcut = 0, recorded = 0;
    adapter.share([&](bool ok) { shared += ok ? 1 : -1; }, "param");
    adapter.tryShortcutIndesktop([&](bool ok) { shortcut += ok ? 1 : -1; });
    adapter.shareRecordVideo([&](bool ok) { recorded += ok ? 1 : -1; });
    EXPECT_EQ(shared, 1);
    EXPECT_EQ(shortcut, 1);
    EXPECT_EQ(recorded, 1);
    EXPECT_TRUE(adapter.hadShareAbility());
    EXPECT_FALSE(adapter.hadRecordAbility());
    EXPECT_FALSE(adapter.isRecording());
    EXPECT_TRUE(adapter.needPrivacyAgreement());
    EXPECT_TRUE(adapter.isBannerOpened());
    EXPECT_EQ(adapter.getLaunchOptions(), "{'key':'value'}");
    EXPECT_EQ(adapter.getPrivacyUrl(), "");
    adapter.trackEvent("launch", "{}");
    adapter.triggerGC();
    adapter.showBanner();
    adapter.hideBanner();
    for (const char* line : {"开始拉起分享了", "发起了事件追踪", "触发了gc", "显示banner", "隐藏baner"})
        EXPECT_TRUE(log->Contains(line)) << line;
}

TEST_F(AdapterBaseTest, TheShortcutAnswersBeforeItLogs) {
    // Starts as true so that a callback which never runs fails the test too.
    bool loggedBeforeAnswer = true;
    adapter.tryShortcutIndesktop([&](bool) { loggedBeforeAnswer = log->Contains("尝试添加图标到桌面"); });
    EXPECT_FALSE(loggedBeforeAnswer);
}

TEST_F(AdapterBaseTest, InitLogsAndEndsAtOnce) {
    engine::Engine engine;
    engine::RoutineHandle handle = engine.routines().Start(adapter.init(), nullptr, "init");
    // No frame is stepped after Start(), so init has to reach its end within that call.
    EXPECT_FALSE(engine.routines().IsRunning(handle));
    EXPECT_TRUE(log->Contains("编辑器环境 SDK 初始化"));
}

TEST(AdapterBaseAddresses, ConfigFileIsUnderTheEnglishFolderOrTheTitle) {
    FixedSettingsAdapter adapter;
    adapter.SetHosts("https://cfg.example/ads/", "https://web.example");
    adapter.settings.ProjectName = "工厂";
    adapter.settings.ProjectNameEn = "Factory";
    adapter.settings.PackageName = "com.example.factory.vivo";
    EXPECT_EQ(adapter.getConfigUrl(), "https://cfg.example/ads/Factory/com.example.factory.vivo.json");
    // Without an English name the folder falls back to ProjectName; the file name still comes from
    // PackageName.
    adapter.settings.ProjectNameEn.clear();
    EXPECT_EQ(adapter.getConfigUrl(), "https://cfg.example/ads/工厂/com.example.factory.vivo.json");
    EXPECT_EQ(adapter.getCommonUrl(), "https://cfg.example/ads/通用区域屏蔽.json");
}

}  // namespace
}  // namespace publisher
