#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "publisher/platform/AdCallback.h"
#include "publisher/platform/AdapterBase.h"

namespace engine {
class Canvas;
class Node;
class KeyValueStore;
class LogSink;
}  // namespace engine

namespace publisher {

class RemoteConfig;
class ScrollRectEx;
class VideoBox;

/// The platform layer's single entry point for the game. It owns the ad network
/// adapter, a top-most overlay canvas for the platform's pop-ups, the start-up that
/// waits for the player's consent to the privacy terms and then starts the ad network
/// and the remote configuration, and the ad strategies: named scenes of the game
/// ("home", "interstitial", "func_open", "func_close") mapped to comma-separated lists
/// of ad kinds ("rewardedAd", "interstitialAd", "customAd", "box") by the remote
/// configuration's ad mode, plus timed ("Interval") and counted ("Click") strategies.
/// Until the configuration is read, every scene's list is empty.
class PlatformManager : public engine::Behaviour {
public:
    using Success = std::function<void()>;
    using Fail = std::function<void(const std::string& message)>;
    /// Opens an address in the system browser.
    using UrlOpener = std::function<void(const std::string& url)>;

    /// The stored integer that records the player's consent (1: agreed).
    static constexpr const char* kAgreementKey = "agreeUserAgreement";
    /// Templates of the platform's pop-ups, built under the overlay canvas.
    static constexpr const char* kFirstStartTip = "Platform/FirstStartTip";
    static constexpr const char* kUserAgreement = "Platform/UserAgreement";
    static constexpr const char* kTip = "Platform/ADTip";
    static constexpr const char* kLogView = "Platform/Log";
    static constexpr const char* kPortraitBox = "Platform/PortraitBox";
    static constexpr const char* kLandscapeBox = "Platform/LandscapeBox";
    /// The overlay canvas draws over everything.
    static constexpr int kCanvasOrder = 32767;
    /// The log view keeps the latest lines only, so a long run cannot fill the memory.
    static constexpr std::size_t kMaxLogLines = 2000;
    /// Install tracking's event type.
    static constexpr int kInstallEventType = 67;

    /// The live one, or a new persistent object "PlatformManager" carrying it.
    static PlatformManager* Instance();
    /// The live one, without creating it.
    static PlatformManager* Existing();
    /// Records the player's consent in `store` (what agreeing on the pop-up does).
    static void StoreAgreement(engine::KeyValueStore& store);

    PlatformManager();
    ~PlatformManager() override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    /// The adapter; AdapterBase (every ad answered at once with 0) until one is set.
    AdapterBase& adapter() { return *adapter_; }
    /// Replaces the adapter (a network's, or a test's); null puts the default back.
    void SetAdapter(std::unique_ptr<AdapterBase> adapter);
    RemoteConfig& remoteConfig() { return *remoteConfig_; }
    /// The overlay canvas every platform pop-up is built under.
    engine::Canvas* canvas() const { return canvas_; }

    /// The strategy text of a scene in the chosen ad mode; empty when there is none.
    std::string getAdConfig(const std::string& scene) const;
    /// Sets the strategy of a scene in the chosen ad mode.
    void SetAdConfig(const std::string& scene, std::string adList);
    /// The entries of a strategy text, split at commas, trimmed, empty ones dropped.
    static std::vector<std::string> SplitAdList(const std::string& text);

    /// Runs the strategy configured for `scene`.
    void showAd(const std::string& scene, Success success = nullptr, Fail fail = nullptr);
    /// Runs the entries in order: a rewarded video and a box are waited for, runs of
    /// interstitials or native ads go on beside the rest, one after the other. The end
    /// calls `fail` with the message of the worst rewarded answer, or `success`.
    void showAd(const std::string& scene, const std::vector<std::string>& adList, Success success = nullptr,
                Fail fail = nullptr);

    /// Counts the video (the "TrackVideoCount"th starts install tracking) and asks the
    /// adapter for it.
    void showVideo(AdCallback callback);
    void showInterstitialAd(AdCallback callback);
    /// A native ad, unless the last one came less than "CustomAdInterval" seconds ago:
    /// then `callback(1, ...)` with the seconds left.
    void showCustomAd(float x, float y, float width, float height, AdCallback callback);
    /// A banner only when forced, or when banners are switched on and the adapter can show one.
    void showBanner(bool force);
    void hideBanner();
    /// False whenever banners are switched off.
    bool isBannerOpened() const;
    /// Counted strategies: each count that is a multiple of a "Click" divisor runs its list.
    void addClickTimes();
    /// A light vibration, at most one per 100 ms.
    void vibrateShort();

    void pause();
    void resume();
    /// The adapter's exit (on a network, its exit dialog); the back key calls it.
    void exitGame();
    // The minor services, forwarded to the adapter.
    void triggerGC();
    void login(ResultCallback cb);
    void share(ResultCallback cb, const std::string& param);
    bool hadShareAbility() const;
    void tryShortcutIndesktop(ResultCallback cb);
    void trackEvent(const std::string& key, const std::string& param);
    bool hadRecordAbility() const;
    void startRecord();
    void endRecord();
    bool isRecording() const;
    void shareRecordVideo(ResultCallback cb);
    bool needPrivacyAgreement() const;
    void showKeyboard(engine::Node* field);
    void hideKeyboard();

    /// The consent pop-up when the player has not agreed yet.
    void showFirstStartTip();
    /// Starts the start-up routine once (waitAgreement); `initialised()` turns true at its end.
    void StartUp();
    /// Waits for consent, then starts the ad network and the remote configuration,
    /// reads the strategies and starts running.
    engine::Routine waitAgreement();
    /// Whether the start-up routine has ended: consent given, network and configuration read.
    bool initialised() const { return started_; }
    bool agreed() const;
    void ShowUserAgreement();
    void ShowPrivacyPolicy();
    void agreeAgreement();
    /// The player declined the privacy terms: the adapter hears the exit and the
    /// program ends cleanly.
    void declineAgreement();
    /// A message over everything for 3 s.
    void showTip(const std::string& msg);
    /// The in-game log view (the version label opens it).
    void openLogView();
    /// The back key was pressed; heard in the next frame while running.
    void PressBackKey() { backKeyPressed_ = true; }
    /// What the back key does: the game's handler when one is installed (it closes
    /// windows and asks before quitting), else the adapter's exit.
    void SetBackKeyHandler(std::function<void()> handler) { backKeyHandler_ = std::move(handler); }
    /// How the program opens an address in the system browser (the desktop's is SDL's);
    /// without one the address is only logged. Only http and https addresses are opened.
    static void SetUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }

    /// The captured log lines, oldest first.
    const std::deque<std::string>& logList() const { return logList_; }

    /// Remote switch "OpenBanner".
    bool openBanner = false;
    /// Rewarded videos requested since start.
    int videoCount = 0;
    /// Native-ad cool-down in seconds (remote "CustomAdInterval").
    int customAdInterval = 1;
    /// Unix ms of the last native ad passed on.
    std::int64_t customAdLastTime = 0;
    /// True once started, false while paused.
    bool adsRunning = false;
    /// Running time in seconds, advanced only while running.
    float time = 0;
    /// Timed strategies: period in seconds -> ad list.
    std::map<int, std::string> intervalDict;
    /// Count of addClickTimes calls and the counted strategies: divisor -> ad list.
    int clickTimes = 0;
    std::map<int, std::string> clickDict;
    /// Video boxes built so far (at most two) and the box strategies run.
    std::vector<engine::Weak<VideoBox>> boxList;
    int currentBox = 0;

private:
    class LogCapture;

    engine::Routine StrategyRoutine(std::vector<std::string> adList, Success success, Fail fail);
    engine::Routine CustomAdBatch(int count);
    engine::Routine InterstitialBatch(int count);
    engine::Routine initSDK();
    engine::Routine HomeRoutine();
    engine::Routine DestroyAfter(engine::Weak<engine::Node> node, double seconds);
    /// Reads the strategies of the chosen ad mode.
    void ReadStrategies();
    /// Box `index`, built on first use from the template for the screen's orientation.
    VideoBox* BoxAt(int index);
    std::int64_t NowMs() const;
    void TakeCapturedLines();
    void CreateCanvas();
    /// Gives the adapter the addresses of the settings.
    void ApplyHosts();

    static inline engine::Weak<PlatformManager> instance_;
    std::unique_ptr<AdapterBase> adapter_;
    std::unique_ptr<RemoteConfig> remoteConfig_;
    engine::Canvas* canvas_ = nullptr;
    std::shared_ptr<LogCapture> logCapture_;
    std::deque<std::string> logList_;
    engine::Weak<engine::Node> logGo;
    engine::Weak<ScrollRectEx> logScroll;
    std::int64_t _nearestVibrateTimestampMillisecond = 0;
    bool startUpBegun_ = false;
    bool started_ = false;
    bool trackingStarted_ = false;
    bool backKeyPressed_ = false;
    std::function<void()> backKeyHandler_;
    static inline UrlOpener urlOpener_;
};

}  // namespace publisher
