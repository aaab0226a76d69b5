/*
 * Turns the game's ad requests into platform calls. Rewarded, interstitial and banner requests
 * first ask isNoAdd, which joins the saved privilege with the timed buff; if it holds, a rewarded
 * request pays at once unless the video is compulsory, and the other two do nothing. Init installs
 * the hooks through which button presses and window events arrive, so neither leads to an ad
 * before it has run.
 */
#include "game/platform/AdManager.h"

#include "game/economy/BuffManager.h"
#include "game/economy/GameStatistics.h"
#include "game/ui/UI.h"
#include "publisher/platform/PlatformManager.h"

namespace game {

AdManager::AdManager() : isNoAddData("isNoAdd", false) {}

void AdManager::Init() {
    // The press counter and the window hooks reach the ads through the live facade only,
    // so a run without one (a test's bare engine) asks for nothing.
    BaseMonBehaviour::SetInterstitialRequester([] {
        if (AdManager* ads = AdManager::Existing()) ads->ShowInterstitialAD();
    });
    UI::SetAdStrategyHook([](const std::string& scene) {
        if (AdManager::Existing()) publisher::PlatformManager::Instance()->showAd(scene);
    });
    publisher::PlatformManager::Instance();
}

bool AdManager::isForeverNoAdd() const { return isNoAddData.data(); }

bool AdManager::isNoAdd() const {
    return isForeverNoAdd() || BuffManager::Instance().CheckBuffIsActive(BuffType::NoAd);
}

void AdManager::SetForeverNoAdd() { isNoAddData.SetValue(true); }

bool AdManager::IsRewardADReady() const { return true; }

void AdManager::ShowRewardAd(AdWatchType adWatchType, std::function<void()> action, bool /*showmessage*/,
                             bool mustShow) {
    // Wraps the action so that both overloads share one path. The wrapper itself is never empty,
    // so an empty action has to be caught inside it.
    ShowRewardAd(adWatchType, std::function<void(AdWatchType)>([action = std::move(action)](AdWatchType) {
                     if (action) action();
                 }),
                 false, mustShow);
}

void AdManager::ShowRewardAd(AdWatchType adWatchType, std::function<void(AdWatchType)> action, bool /*showmessage*/,
                             bool mustShow) {
    // Restarted before the no-ads check, so a reward paid without a video also puts off the next
    // interstitial.
    PressButtonCount = 0;
    if (isNoAdd() && !mustShow) {
        Log("isNoAdd is true pass AD");
        if (action) action(adWatchType);
        return;
    }
    // The result may arrive after this manager is gone. Only the failure log needs the manager, so
    // the reward is counted and paid without it.
    engine::Weak<AdManager> self(this);
    publisher::PlatformManager::Instance()->showVideo(
        [self, adWatchType, action = std::move(action)](int code, const std::string&) {
            if (code == publisher::kAdDone) {
                GameStatistics::Instance().AddAdWatched();
                if (action) action(adWatchType);
            } else if (AdManager* ads = self.Get()) {
                ads->ShowVoiceFail();
            }
        });
}

void AdManager::ShowInterstitialAD() {
    PressButtonCount = 0;
    if (isNoAdd()) {
        Log("isNoAdd is true pass AD");
        return;
    }
    publisher::PlatformManager::Instance()->showAd("interstitial");
}

void AdManager::ShowBannerAD() {
    if (isNoAdd()) {
        Log("isNoAdd is true pass AD");
        return;
    }
    publisher::PlatformManager::Instance()->showBanner(false);
}

void AdManager::HideBannerAD() { publisher::PlatformManager::Instance()->hideBanner(); }

void AdManager::ShowVoiceFail() { Log("播放视频失败"); }

}  // namespace game
