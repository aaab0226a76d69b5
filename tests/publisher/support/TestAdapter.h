#pragma once

#include <string>
#include <utility>
#include <vector>

#include <memory>

#include "publisher/platform/AdapterBase.h"
#include "publisher/platform/PlatformManager.h"

namespace publisher::test {

/// An ad network for tests: answers rewarded videos and interstitials with the code
/// set in `videoCode` / `interstitialCode`, at once, or keeps the callbacks until
/// AnswerVideo / AnswerInterstitial when `answerLater` is set.
class TestAdapter : public AdapterBase {
public:
    int videoCode = kAdDone;
    int interstitialCode = kAdDone;
    bool answerLater = false;

    int videos = 0;
    int interstitials = 0;
    int customAds = 0;
    int banners = 0;
    std::vector<AdCallback> pendingVideos;
    std::vector<AdCallback> pendingInterstitials;

    void showVideo(AdCallback cb) override {
        ++videos;
        rewardedCallback = cb;
        if (answerLater) pendingVideos.push_back(std::move(cb));
        else if (cb) cb(videoCode, "test video " + std::to_string(videoCode));
    }
    void showInterstitialAd(AdCallback cb) override {
        ++interstitials;
        interstitialCallback = cb;
        if (answerLater) pendingInterstitials.push_back(std::move(cb));
        else if (cb) cb(interstitialCode, "test interstitial");
    }
    void showCustomAd(float, float, float, float, AdCallback cb) override {
        ++customAds;
        if (cb) cb(kAdDone, "test custom");
    }
    void showBanner() override { ++banners; }
    std::string getLaunchOptions() const override { return launchOptions; }
    void vibrate(const std::string& type) override { vibrations.push_back(type); }
    void exitGame() override { ++exits; }
    void update() override { ++updates; }

    /// What the launch options say (the traffic source).
    std::string launchOptions = "{'key':'value'}";
    std::vector<std::string> vibrations;
    int exits = 0;
    int updates = 0;

    /// Answers the oldest waiting video.
    void AnswerVideo(int code, const std::string& message = "later") {
        AdCallback cb = std::move(pendingVideos.front());
        pendingVideos.erase(pendingVideos.begin());
        if (cb) cb(code, message);
    }
    void AnswerInterstitial(int code = kAdDone) {
        AdCallback cb = std::move(pendingInterstitials.front());
        pendingInterstitials.erase(pendingInterstitials.begin());
        if (cb) cb(code, "later");
    }
};

/// Installs a TestAdapter on the manager and returns it (the manager owns it).
inline TestAdapter& InstallTestAdapter(PlatformManager& platform) {
    auto adapter = std::make_unique<TestAdapter>();
    TestAdapter& ref = *adapter;
    platform.SetAdapter(std::move(adapter));
    return ref;
}

}  // namespace publisher::test
