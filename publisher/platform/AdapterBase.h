#pragma once

#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "publisher/platform/AdCallback.h"

namespace engine {
class Node;
}

namespace publisher {

class PlatformConfig;

/// The answer of the minor services (sharing, desktop shortcut, log-in): whether it worked.
using ResultCallback = std::function<void(bool ok)>;

/// The ad network adapter: the only code that talks to an ad network. These defaults
/// stand in for a network on a desktop: every ad is logged and answered at once
/// with 0, so every rewarded request pays its reward. A network's adapter overrides
/// the operations it serves; an absent callback is skipped.
class AdapterBase {
public:
    virtual ~AdapterBase() = default;

    /// The platform settings of this build (PlatformConfig::Instance()).
    virtual const PlatformConfig& config() const;
    /// Starts the network; the platform manager runs it to its end after consent.
    /// The default logs and ends at once.
    virtual engine::Routine init();

    /// The remote configuration's folder and the publisher's web host, which the
    /// addresses below are built on. The platform manager sets them from its
    /// settings; empty ones give addresses without a host.
    void SetHosts(std::string configUrl, std::string publisherHost);
    const std::string& configUrl() const { return configUrl_; }
    const std::string& publisherHost() const { return publisherHost_; }

    /// The common area-blocking file: configUrl + "通用区域屏蔽.json".
    virtual std::string getCommonUrl() const;
    /// The game's remote configuration: configUrl + folder + "/" + PackageName + ".json",
    /// the folder being ProjectNameEn, or ProjectName when that is empty.
    virtual std::string getConfigUrl() const;
    /// The network's privacy page; empty when there is none.
    virtual std::string getPrivacyUrl() const;
    virtual std::string getLaunchOptions() const;

    /// A rewarded video: 0 watched to the end, 1 closed early, 2 loading failed.
    virtual void showVideo(AdCallback cb);
    virtual void showBanner();
    virtual void hideBanner();
    virtual bool isBannerOpened() const { return true; }
    /// An interstitial: 0 closed, 2 loading failed.
    virtual void showInterstitialAd(AdCallback cb);
    /// A native ad: 0 closed, 2 loading failed; the position and size are hints a
    /// network may ignore.
    virtual void showCustomAd(float x, float y, float width, float height, AdCallback cb);

    virtual void share(ResultCallback cb, const std::string& param);
    virtual bool hadShareAbility() const { return true; }
    virtual void trackEvent(const std::string& key, const std::string& param);
    virtual void tryShortcutIndesktop(ResultCallback cb);
    virtual bool hadRecordAbility() const { return false; }
    virtual void startRecord() {}
    virtual void endRecord() {}
    virtual bool isRecording() const { return false; }
    virtual void shareRecordVideo(ResultCallback cb);
    virtual bool needPrivacyAgreement() const { return true; }
    /// A short vibration; `type` is "light", "medium" or "heavy".
    virtual void vibrate(const std::string& type) { (void)type; }
    virtual void triggerGC();
    /// The network's exit (on a phone its exit dialog); the back key and a declined
    /// consent call it.
    virtual void exitGame() {}
    virtual void login(ResultCallback cb) { (void)cb; }
    virtual void pause() {}
    virtual void resume() {}
    /// Once per frame while the platform runs.
    virtual void update() {}
    virtual void showKeyboard(engine::Node* field) { (void)field; }
    virtual void hideKeyboard() {}
    virtual void onApplicationQuit() {}

    /// The last callbacks handed over, as a network adapter answers them later.
    AdCallback rewardedCallback;
    AdCallback interstitialCallback;

private:
    std::string configUrl_;
    std::string publisherHost_;
};

}  // namespace publisher
