#include "publisher/platform/AdapterVivoApk.h"

#include <atomic>

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "publisher/platform/PlatformConfig.h"
#include "publisher/platform/VivoJavaClasses.h"
#include "publisher/platform/VivoReceivers.h"

namespace publisher {

namespace {

using engine::JavaRef;
using engine::JavaValue;

JavaRef AsRef(const JavaObject& object) { return std::static_pointer_cast<engine::JavaObject>(object); }

// A query value with everything but the unreserved characters percent-escaped.
std::string QueryEscape(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

AdapterVivoApk::AdapterVivoApk(engine::JavaBridge& bridge, engine::Engine& engine)
    : bridge_(bridge), engine_(engine), life_(std::make_shared<Life>()) {}

AdapterVivoApk::~AdapterVivoApk() {
    std::lock_guard lock(life_->mutex);
    life_->alive = false;
}

SDKUtil::Bridge AdapterVivoApk::ActivityAccess(engine::JavaBridge& bridge) {
    SDKUtil::Bridge access;
    access.currentActivity = [&bridge]() -> JavaObject {
        return bridge.GetStatic(engine::JavaBridge::kPlayerClass, "currentActivity").AsObject();
    };
    access.callObject = [](const JavaObject& target, const std::string& method) -> JavaObject {
        if (!target) return nullptr;
        return AsRef(target)->Call(method).AsObject();
    };
    return access;
}

const PlatformConfig& AdapterVivoApk::config() const { return settings_ ? *settings_ : PlatformConfig::Instance(); }

void AdapterVivoApk::SetConfig(std::shared_ptr<const PlatformConfig> settings) { settings_ = std::move(settings); }

JavaRef AdapterVivoApk::Activity() { return AsRef(SDKUtil::GetCurrentActivity()); }

AdapterVivoApk::MainThread AdapterVivoApk::ToMain() const {
    return [engine = &engine_, life = life_](std::function<void()> action) {
        // The adapter is destroyed on the main thread too, so this check is enough there.
        engine->Post([life, action = std::move(action)] {
            if (life->alive) action();
        });
    };
}

void AdapterVivoApk::OnUi(std::function<void()> action) {
    JavaRef activity = Activity();
    if (!activity) {
        engine::Log::Error("VIVO 没有当前Activity,无法在界面线程执行");
        return;
    }
    // Runs on the interface thread while the adapter lives; its destructor waits for it.
    activity->Call("runOnUiThread", {bridge_.Runnable([life = life_, action = std::move(action)] {
                       std::lock_guard lock(life->mutex);
                       if (life->alive) action();
                   })});
}

std::optional<std::string> AdapterVivoApk::NextId(const std::vector<std::string>& ids, int& counter, const char* list) {
    if (ids.empty()) {
        engine::Log::Error(std::string("VIVO 没有配置广告位 ") + list);
        return std::nullopt;
    }
    const std::size_t index = static_cast<std::size_t>(counter) % ids.size();
    ++counter;
    return ids[index];
}

JavaRef AdapterVivoApk::BuildParams(const std::string& placementId, int refreshSeconds) const {
    JavaRef builder = bridge_.New(vivo::kAdParamsBuilder, {placementId});
    if (!builder) return nullptr;
    builder->Call("setWxAppid", {kWxAppIdPlaceholder});
    if (refreshSeconds > 0) builder->Call("setRefreshIntervalSeconds", {refreshSeconds});
    return builder->Call("build").AsObject();
}

JavaRef AdapterVivoApk::LayoutParams(const std::vector<const char*>& rules) const {
    // Full width, content height.
    JavaRef params = bridge_.New(vivo::kLayoutParams, {-1, -2});
    if (!params) return nullptr;
    for (const char* rule : rules) params->Call("addRule", {bridge_.GetStatic(vivo::kRelativeLayout, rule).AsInt()});
    return params;
}

engine::Routine AdapterVivoApk::init() {
    const JavaObject context = SDKUtil::GetApplicationContext();
    bridge_.CallStatic(vivo::kUnionSdk, "onPrivacyAgreed", {AsRef(context)});
    engine::Log::Info("VIVO VivoUnionSDK SDK初始化成功");
    vivoAdManager = bridge_.CallStatic(vivo::kAdManager, "getInstance").AsObject();
    engine::Log::Info("VIVO 准备初始化广告SDK");

    engine::Log::Info("VIVO 准备生成广告SDK初始化参数");
    JavaRef adConfig;
    if (JavaRef builder = bridge_.New(vivo::kAdConfigBuilder)) {
        builder->Call("setMediaId", {config().AdAppId});
        builder->Call("setDebug", {true});
        adConfig = builder->Call("build").AsObject();
    }

    ++initsWaiting_;
    // Counted down once by the SDK's answer, on its thread.
    auto pending = std::make_shared<std::atomic<int>>(1);
    VInitAdCallback receiver;
    receiver.OnSuccess = [pending] { --*pending; };
    receiver.OnFailure = [pending](const std::string&) { --*pending; };
    if (vivoAdManager) {
        vivoAdManager->Call("init", {AsRef(SDKUtil::GetApplication()), adConfig, receiver.Make(bridge_)});
    } else {
        // Without the SDK nothing would ever answer; go on as after a failed init.
        engine::Log::Info("广告SDK初始化失败 msg=没有广告SDK");
        --*pending;
    }
    const std::atomic<int>* answer = pending.get();  // a plain pointer: see PlatformManager's waits
    while (answer->load() > 0) {
        engine::Log::Info("VIVO 等待广告SDK初始化");
        co_await engine::WaitForSeconds{0.5};
    }
    --initsWaiting_;
    // A video on screen stays: its close preloads the next.
    if (rewardedShown_) co_return;
    _rewardedAdRetryCnt = 0;
    _createRewardedAd(false);
}

void AdapterVivoApk::_createRewardedAd(bool autoPlay) {
    const MainThread post = ToMain();
    if (_rewardedAd) {
        _rewardedAd->Call("destroy");
        _rewardedAd.reset();
    }
    _isRewardedAdReady = false;
    const int n = _rewardedAdRetryCnt++;
    if (n > 2) {
        engine::Log::Error("VIVO 创建激励视频广告 尝试次数过多,激励视频广告加载失败");
        if (rewardedCallback) rewardedCallback(kAdLoadFailed, "尝试次数过多,激励视频广告加载失败");
        return;
    }
    engine::Log::Info("VIVO 创建激励视频广告 第" + std::to_string(n + 1) + "次加载");
    rewardedEnded_ = false;
    const std::optional<std::string> id = NextId(config().RewardedId, rewardedAdIndex, "RewardedId");
    JavaRef params = id ? BuildParams(*id) : nullptr;
    if (!params) {
        if (rewardedCallback) rewardedCallback(kAdLoadFailed, "激励视频广告参数无效");
        return;
    }

    // Every handler runs on the main thread and only for the video it was made for,
    // so a late notice of a destroyed video changes nothing. The video holds this
    // listener, so the listener knows it only weakly: a video the adapter lets go of
    // is freed, and its listener with it.
    auto ad = std::make_shared<std::weak_ptr<engine::JavaObject>>();
    auto current = [this, ad] {
        const JavaRef video = ad->lock();
        return video && video == _rewardedAd;
    };
    UnifiedVivoRewardVideoAdListener listener;
    listener.OnAdReady = [post, this, current, autoPlay] {
        post([this, current, autoPlay] {
            if (!current()) return;
            // A request waiting for this load gets it now rather than never.
            if (autoPlay || waitingRequest_) {
                PlayRewardedAd();
            } else {
                _isRewardedAdReady = true;
            }
        });
    };
    listener.OnReward = [post, this, current] {
        post([this, current] {
            if (current()) rewardedEnded_ = true;
        });
    };
    listener.OnAdFailed = [post, this, current, autoPlay](const std::string& text) {
        post([this, current, autoPlay, text] {
            if (!current()) return;
            if (rewardedShown_) {
                // The show failed: the request it was for is answered as by a failed load.
                rewardedShown_ = false;
                AdCallback shown = std::move(shownCallback_);
                shownCallback_ = nullptr;
                if (!rewardedCallback) rewardedCallback = std::move(shown);
                else if (shown) shown(kAdLoadFailed, text);
            }
            waitingRequest_ = false;  // answered by this failure
            if (rewardedCallback) rewardedCallback(kAdLoadFailed, text);
            _createRewardedAd(autoPlay);
        });
    };
    listener.OnAdClose = [post, this, current] {
        post([this, current] {
            if (!current()) return;
            // This close answers the request the video was shown for; one made since
            // waits in rewardedCallback for the next video.
            AdCallback answered = std::move(shownCallback_);
            shownCallback_ = nullptr;
            rewardedShown_ = false;
            if (rewardedEnded_) {
                engine::Log::Info("VIVO 激励视频广告完成，发放奖励");
                if (answered) answered(kAdDone, "视频观看完成,获得奖励");
            } else {
                engine::Log::Info("VIVO 激励视频广告取消关闭，不发放奖励");
                if (answered) answered(kAdClosedEarly, "观看完整视频才能获得奖励");
            }
            _rewardedAdRetryCnt = 0;
            _createRewardedAd(false);
        });
    };
    _rewardedAd =
        bridge_.New(vivo::kRewardVideoAd, {AsRef(SDKUtil::GetApplicationContext()), params, listener.Make(bridge_)});
    *ad = _rewardedAd;
    if (_rewardedAd) _rewardedAd->Call("loadAd");
    else if (rewardedCallback) rewardedCallback(kAdLoadFailed, "激励视频广告创建失败");
}

void AdapterVivoApk::PlayRewardedAd() {
    // Shown once: its close answers this request and creates the next video.
    _isRewardedAdReady = false;
    waitingRequest_ = false;
    shownCallback_ = std::move(rewardedCallback);
    rewardedCallback = nullptr;  // the next preload's failures are nobody's
    rewardedShown_ = true;
    _rewardedAd->Call("showAd", {Activity()});
}

void AdapterVivoApk::showVideo(AdCallback cb) {
    rewardedCallback = std::move(cb);
    _rewardedAdRetryCnt = 0;
    if (_isRewardedAdReady) {
        PlayRewardedAd();
    } else if (!_rewardedAd && initsWaiting_ == 0) {
        _createRewardedAd(true);
    } else {
        // A preload is under way, or will be once init() or the close of the video on
        // screen arrives: its failure answers, its success plays it.
        waitingRequest_ = true;
    }
}

void AdapterVivoApk::showInterstitialAd(AdCallback cb) {
    const MainThread post = ToMain();
    interstitialCallback = std::move(cb);
    const std::optional<std::string> id = NextId(config().InterstitialId, interstitialAdIndex, "InterstitialId");
    JavaRef params = id ? BuildParams(*id) : nullptr;
    UnifiedVivoInterstitialAdListener listener;
    // Weak, as the ad holds this listener; one replaced before it loaded is not shown.
    auto ad = std::make_shared<std::weak_ptr<engine::JavaObject>>();
    listener.OnAdReady = [post, this, ad] {
        post([ad] {
            if (JavaRef interstitial = ad->lock()) interstitial->Call("showVideoAd", {Activity()});
        });
    };
    listener.OnAdFailed = [post, this](const std::string& text) {
        post([this, text] {
            if (interstitialCallback) interstitialCallback(kAdLoadFailed, text);
        });
    };
    listener.OnAdClose = [post, this] {
        post([this] {
            if (interstitialCallback) interstitialCallback(kAdDone, "插屏广告关闭");
        });
    };
    _interstitialAd = params ? bridge_.New(vivo::kInterstitialAd, {Activity(), params, listener.Make(bridge_)})
                             : nullptr;
    *ad = _interstitialAd;
    if (_interstitialAd) _interstitialAd->Call("loadVideoAd");
    else if (interstitialCallback) interstitialCallback(kAdLoadFailed, "插屏广告创建失败");
}

void AdapterVivoApk::showBanner() {
    const MainThread post = ToMain();
    hideBanner();
    const std::optional<std::string> id = NextId(config().BannerId, bannerAdIndex, "BannerId");
    JavaRef params = id ? BuildParams(*id, 30) : nullptr;
    if (!params) return;
    // The banner this listener hears, set on the interface thread; weak, as the banner
    // holds the listener.
    auto ad = std::make_shared<std::weak_ptr<engine::JavaObject>>();
    UnifiedVivoBannerAdListener listener;
    listener.OnAdReady = [post, this, ad](const JavaRef& view) {
        post([this, view, ad] {
            JavaRef layout = LayoutParams({"ALIGN_PARENT_BOTTOM"});  // a strip at the bottom
            OnUi([this, view, layout, ad] {
                // A banner hidden or replaced before its view came stays off the screen.
                JavaRef banner = ad->lock();
                if (!banner || banner != _bannerAd) return;
                if (JavaRef activity = Activity()) activity->Call("addContentView", {view, layout});
            });
        });
    };
    JavaRef receiver = listener.Make(bridge_);
    // Created, kept and destroyed on the interface thread, in the order asked.
    OnUi([this, params, receiver, ad] {
        _bannerAd = bridge_.New(vivo::kBannerAd, {Activity(), params, receiver});
        *ad = _bannerAd;
        if (_bannerAd) _bannerAd->Call("loadAd");
    });
}

void AdapterVivoApk::hideBanner() {
    OnUi([this] {
        if (!_bannerAd) return;
        _bannerAd->Call("destroy");
        _bannerAd.reset();
    });
}

void AdapterVivoApk::showCustomAd(float, float, float, float, AdCallback cb) {
    const MainThread post = ToMain();
    if (_nativeView) {
        JavaRef view = std::move(_nativeView);
        _nativeView.reset();
        OnUi([view] { view->Call("destroy"); });
    }
    const std::optional<std::string> id = NextId(config().CustomId, customAdIndex, "CustomId");
    JavaRef params = id ? BuildParams(*id) : nullptr;
    UnifiedVivoNativeExpressAdListener listener;
    listener.OnAdReady = [post, this](const JavaRef& view) {
        post([this, view] {
            _nativeView = view;
            JavaRef layout = LayoutParams({"CENTER_HORIZONTAL", "CENTER_VERTICAL"});
            OnUi([view, layout] {
                if (JavaRef activity = Activity()) activity->Call("addContentView", {view, layout});
            });
        });
    };
    listener.OnAdFailed = [post, this, cb](const std::string& text) {
        post([cb, text] {
            if (cb) cb(kAdLoadFailed, text);
        });
    };
    listener.OnAdClose = [post, this, cb](const JavaRef& view) {
        post([this, cb, view] {
            if (view) OnUi([view] { view->Call("destroy"); });
            if (_nativeView == view) _nativeView.reset();
            if (cb) cb(kAdDone, "原生广告关闭");
        });
    };
    _nativeAd = params ? bridge_.New(vivo::kNativeAd, {Activity(), params, listener.Make(bridge_)}) : nullptr;
    if (_nativeAd) _nativeAd->Call("loadAd");
    else if (cb) cb(kAdLoadFailed, "原生广告创建失败");
}

void AdapterVivoApk::exitGame() {
    const MainThread post = ToMain();
    VivoExitCallback receiver;
    receiver.OnExitConfirm = [post, this] {
        post([this] {
            engine::Log::Info("VIVO 退出游戏");
            engine_.Quit();
        });
    };
    bridge_.CallStatic(vivo::kUnionSdk, "exit", {Activity(), receiver.Make(bridge_)});
}

std::string AdapterVivoApk::getCommonUrl() const { return configUrl() + "VIVO区域屏蔽.json"; }

std::string AdapterVivoApk::getPrivacyUrl() const {
    return publisherHost() + "/api/vivo_yszc.html?projectId=" + QueryEscape(config().ProjectID);
}

}  // namespace publisher
