/*
 * Supplies the adapter's desktop defaults. The ad, sharing and shortcut requests call back before
 * they return, so callers must be ready for an answer inside their own call. The remote addresses
 * are put together on each request from the stored hosts and the current settings, so SetHosts has
 * to run before they are read.
 */
#include "publisher/platform/AdapterBase.h"

#include "engine/log/Log.h"
#include "publisher/platform/PlatformConfig.h"

namespace publisher {

const PlatformConfig& AdapterBase::config() const { return PlatformConfig::Instance(); }

engine::Routine AdapterBase::init() {
    engine::Log::Info("编辑器环境 SDK 初始化");
    // Makes this body a coroutine, though it waits for nothing.
    co_return;
}

void AdapterBase::SetHosts(std::string configUrl, std::string publisherHost) {
    configUrl_ = std::move(configUrl);
    publisherHost_ = std::move(publisherHost);
}

std::string AdapterBase::getCommonUrl() const { return configUrl_ + "通用区域屏蔽.json"; }

std::string AdapterBase::getConfigUrl() const {
    // config() is virtual, so an adapter that supplies its own settings changes this address too.
    const PlatformConfig& settings = config();
    const std::string& folder = settings.ProjectNameEn.empty() ? settings.ProjectName : settings.ProjectNameEn;
    // With configUrl_ "H/", folder "Game" and package "a.b" this gives "H/Game/a.b.json"; no slash
    // is added after configUrl_, so it must bring its own.
    return configUrl_ + folder + "/" + settings.PackageName + ".json";
}

std::string AdapterBase::getPrivacyUrl() const { return {}; }

std::string AdapterBase::getLaunchOptions() const { return "{'key':'value'}"; }

void AdapterBase::showVideo(AdCallback cb) {
    engine::Log::Info("编辑器环境只打印log,显示video");
    // Copied rather than moved, because cb itself is called below; a callback that asks for
    // another video may then replace this field while it runs.
    rewardedCallback = cb;
    if (cb) cb(kAdDone, "编辑器环境只打印log直接给奖励");
}

void AdapterBase::showBanner() { engine::Log::Info("显示banner"); }
void AdapterBase::hideBanner() { engine::Log::Info("隐藏baner"); }

void AdapterBase::showInterstitialAd(AdCallback cb) {
    engine::Log::Info("编辑器环境只打印log,显示Interstitial");
    interstitialCallback = cb;
    if (cb) cb(kAdDone, "编辑器环境只打印log直接回调");
}

// Unlike the two ad requests above, this one keeps no callback in a field.
void AdapterBase::showCustomAd(float, float, float, float, AdCallback cb) {
    engine::Log::Info("编辑器环境只打印log,显示Custom");
    if (cb) cb(kAdDone, "编辑器环境只打印log直接回调");
}

void AdapterBase::share(ResultCallback cb, const std::string&) {
    engine::Log::Info("开始拉起分享了");
    if (cb) cb(true);
}

void AdapterBase::trackEvent(const std::string&, const std::string&) { engine::Log::Info("发起了事件追踪"); }

void AdapterBase::tryShortcutIndesktop(ResultCallback cb) {
    if (cb) cb(true);
    engine::Log::Info("尝试添加图标到桌面");
}

void AdapterBase::shareRecordVideo(ResultCallback cb) {
    if (cb) cb(true);
}

void AdapterBase::triggerGC() { engine::Log::Info("触发了gc"); }

}  // namespace publisher
