#include "publisher/platform/AdapterBase.h"

#include "engine/log/Log.h"

namespace publisher {

void AdapterBase::showVideo(AdCallback cb) {
    engine::Log::Info("编辑器环境只打印log,显示video");
    rewardedCallback = cb;
    if (cb) cb(kAdDone, "编辑器环境只打印log直接给奖励");
}

void AdapterBase::showInterstitialAd(AdCallback cb) {
    engine::Log::Info("编辑器环境只打印log,显示Interstitial");
    interstitialCallback = cb;
    if (cb) cb(kAdDone, "编辑器环境只打印log直接回调");
}

void AdapterBase::showCustomAd(float, float, float, float, AdCallback cb) {
    engine::Log::Info("编辑器环境只打印log,显示Custom");
    if (cb) cb(kAdDone, "编辑器环境只打印log直接回调");
}

void AdapterBase::showBanner() { engine::Log::Info("显示banner"); }
void AdapterBase::hideBanner() { engine::Log::Info("隐藏baner"); }

}  // namespace publisher
