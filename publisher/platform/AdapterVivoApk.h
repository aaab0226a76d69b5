#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/bridge/JavaBridge.h"
#include "publisher/platform/AdapterBase.h"
#include "publisher/platform/SDKUtil.h"

namespace engine {
class Engine;
}

namespace publisher {

/// The vivo ad network through the engine's Java bridge: keeps one rewarded video
/// preloaded, loads an interstitial, a banner or a native ad per request, and answers
/// every request with a code on the engine's main thread. The SDK's notices arrive on
/// its own threads and are queued to the main thread before they touch this adapter;
/// views are added and removed on the Android interface thread.
class AdapterVivoApk : public AdapterBase {
public:
    /// The placeholder given as WeChat app id: no WeChat app is configured.
    static constexpr const char* kWxAppIdPlaceholder = "wx_appid_not_configured";

    /// `engine` is the one whose main-thread queue the notices go through; it must
    /// outlive the network's threads.
    AdapterVivoApk(engine::JavaBridge& bridge, engine::Engine& engine);
    ~AdapterVivoApk() override;

    /// SDKUtil's access to the activity, read through `bridge`.
    static SDKUtil::Bridge ActivityAccess(engine::JavaBridge& bridge);

    const PlatformConfig& config() const override;
    /// Tests and builds without the resources give their own record.
    void SetConfig(std::shared_ptr<const PlatformConfig> settings);

    engine::Routine init() override;
    std::string getCommonUrl() const override;
    std::string getPrivacyUrl() const override;
    void showVideo(AdCallback cb) override;
    void showBanner() override;
    void hideBanner() override;
    void showInterstitialAd(AdCallback cb) override;
    void showCustomAd(float x, float y, float width, float height, AdCallback cb) override;
    void exitGame() override;

    engine::JavaRef vivoAdManager;
    engine::JavaRef _rewardedAd;
    int _rewardedAdRetryCnt = 0;
    bool _isRewardedAdReady = false;
    engine::JavaRef _bannerAd;  // touched only on the interface thread
    engine::JavaRef _interstitialAd;
    engine::JavaRef _nativeAd;
    engine::JavaRef _nativeView;
    int rewardedAdIndex = 0;
    int bannerAdIndex = 0;
    int interstitialAdIndex = 0;
    int customAdIndex = 0;

private:
    void _createRewardedAd(bool autoPlay);
    /// The next id of `ids` (round robin on `counter`); none when the list is empty.
    static std::optional<std::string> NextId(const std::vector<std::string>& ids, int& counter, const char* list);
    /// AdParams for a placement, with the WeChat placeholder.
    engine::JavaRef BuildParams(const std::string& placementId, int refreshSeconds = 0) const;
    /// Hands an action to the engine's main thread, which runs it unless this adapter
    /// is gone by then. Safe to call on any thread, after the adapter is gone too.
    using MainThread = std::function<void(std::function<void()>)>;
    MainThread ToMain() const;
    /// Runs `action` on the Android interface thread.
    void OnUi(std::function<void()> action);
    engine::JavaRef LayoutParams(const std::vector<const char*>& rules) const;
    static engine::JavaRef Activity();

    engine::JavaBridge& bridge_;
    engine::Engine& engine_;
    std::shared_ptr<const PlatformConfig> settings_;
    // Whether the adapter lives, for actions queued to other threads; they run under
    // the lock, so the destructor waits for one under way.
    struct Life {
        std::mutex mutex;
        std::atomic<bool> alive{true};
    };
    std::shared_ptr<Life> life_;
    // The current rewarded video has been watched to the end (its reward verified).
    bool rewardedEnded_ = false;
    // A request came while the preload was loading: the load's success plays it.
    bool waitingRequest_ = false;
};

}  // namespace publisher
