/*
 * Turns structs of handlers into Java listener proxies. Each Make asks the bridge for a proxy of
 * one SDK interface and gives it a lambda that compares the reported method name as text and calls
 * the matching handler through Run. Handlers must be set before Make: the lambda holds a copy of
 * the struct, so later changes do not reach an existing proxy, and the struct itself need not
 * outlive the call.
 */
#include "publisher/platform/VivoReceivers.h"

#include "engine/log/Log.h"
#include "publisher/platform/VivoJavaClasses.h"

namespace publisher {

namespace {

using engine::JavaArgs;
using engine::JavaValue;

// The error object's text, as the SDK describes it.
std::string ErrorText(const JavaArgs& args) {
    // A notice without arguments gives an empty text, and args[0] below is not touched.
    if (args.empty()) return {};
    engine::JavaRef error = args[0].AsObject();
    // When the argument holds no object, its string form is passed on instead.
    return error ? error->toString() : args[0].AsString();
}

// Null when the notice came without arguments, so view handlers must be ready for a null
// reference.
engine::JavaRef FirstObject(const JavaArgs& args) { return args.empty() ? nullptr : args[0].AsObject(); }

// Calling an empty std::function throws std::bad_function_call; the test lets a struct leave out
// handlers it does not need.
template <class F, class... A>
void Run(const F& handler, A&&... args) {
    if (handler) handler(std::forward<A>(args)...);
}

}  // namespace

engine::JavaRef VInitAdCallback::Make(const engine::JavaBridge& bridge) const {
    // The copy also keeps whatever the handlers captured by value alive for as long as this
    // function exists.
    return bridge.Proxy(vivo::kInitCallback, [self = *this](const std::string& method, const JavaArgs& args) {
        // Names are matched letter for letter, and this spelling is the one that leads to
        // OnSuccess.
        if (method == "suceess") {
            engine::Log::Info("VIVO 广告SDK初始化成功");
            Run(self.OnSuccess);
        } else if (method == "failed") {
            const std::string text = ErrorText(args);
            engine::Log::Info("广告SDK初始化失败 msg=" + text);
            Run(self.OnFailure, text);
        }
        // The same empty value answers method names that match no branch.
        return JavaValue();
    });
}

engine::JavaRef UnifiedVivoRewardVideoAdListener::Make(const engine::JavaBridge& bridge) const {
    return bridge.Proxy(vivo::kRewardVideoListener, [self = *this](const std::string& method, const JavaArgs& args) {
        if (method == "onAdReady") {
            engine::Log::Info("VIVO 激励视频广告onAdReady");
            Run(self.OnAdReady);
        } else if (method == "onAdFailed") {
            const std::string text = ErrorText(args);
            engine::Log::Info("VIVO 激励视频广告onAdFailed: " + text);
            Run(self.OnAdFailed, text);
        } else if (method == "onAdClose") {
            engine::Log::Info("VIVO 激励视频广告onAdClose");
            Run(self.OnAdClose);
        } else if (method == "onRewardVerify") {
            engine::Log::Info("VIVO 激励视频广告onRewardVerify");
            // The reward is reported apart from closing: OnReward runs as soon as this notice
            // comes, whether or not onAdClose has been seen.
            Run(self.OnReward);
        } else if (method == "onAdShow") {
            engine::Log::Info("VIVO 激励视频广告onAdShow");
        } else if (method == "onAdClick") {
            engine::Log::Info("VIVO 激励视频广告onAdClick");
        }
        return JavaValue();
    });
}

engine::JavaRef UnifiedVivoInterstitialAdListener::Make(const engine::JavaBridge& bridge) const {
    return bridge.Proxy(vivo::kInterstitialListener, [self = *this](const std::string& method, const JavaArgs& args) {
        if (method == "onAdReady") {
            engine::Log::Info("VIVO 插屏广告onAdReady");
            Run(self.OnAdReady);
        } else if (method == "onAdFailed") {
            const std::string text = ErrorText(args);
            engine::Log::Info("VIVO 插屏广告onAdFailed: " + text);
            Run(self.OnAdFailed, text);
        } else if (method == "onAdClose") {
            engine::Log::Info("VIVO 插屏广告onAdClose");
            Run(self.OnAdClose);
        } else if (method == "onAdShow") {
            engine::Log::Info("VIVO 插屏广告onAdShow");
        } else if (method == "onAdClick") {
            engine::Log::Info("VIVO 插屏广告onAdClick");
        }
        return JavaValue();
    });
}

engine::JavaRef UnifiedVivoBannerAdListener::Make(const engine::JavaBridge& bridge) const {
    return bridge.Proxy(vivo::kBannerListener, [self = *this](const std::string& method, const JavaArgs& args) {
        if (method == "onAdReady") {
            engine::Log::Info("VIVO 横幅广告onAdReady");
            Run(self.OnAdReady, FirstObject(args));
        } else if (method == "onAdFailed") {
            // The struct has no failure handler, so a failed banner leaves its trace in the log
            // alone.
            engine::Log::Info("VIVO 横幅广告onAdFailed:" + ErrorText(args));
        } else if (method == "onAdShow") {
            engine::Log::Info("VIVO 横幅广告onAdShow");
        } else if (method == "onAdClick") {
            engine::Log::Info("VIVO 横幅广告onAdClick");
        } else if (method == "onAdClose") {
            engine::Log::Info("VIVO 横幅广告onAdClose");
        }
        return JavaValue();
    });
}

engine::JavaRef UnifiedVivoNativeExpressAdListener::Make(const engine::JavaBridge& bridge) const {
    return bridge.Proxy(vivo::kNativeListener, [self = *this](const std::string& method, const JavaArgs& args) {
        if (method == "onAdReady") {
            engine::Log::Info("VIVO 原生广告onAdReady................");
            Run(self.OnAdReady, FirstObject(args));
        } else if (method == "onAdFailed") {
            const std::string text = ErrorText(args);
            engine::Log::Info("VIVO 原生广告onAdFailed................" + text);
            Run(self.OnAdFailed, text);
        } else if (method == "onAdClose") {
            engine::Log::Info("VIVO 原生广告onAdClose................");
            // Unlike the interstitial's close, this one passes the first argument on, so the
            // handler receives the view concerned.
            Run(self.OnAdClose, FirstObject(args));
        } else if (method == "onAdShow") {
            engine::Log::Info("VIVO 原生广告onAdShow................");
        } else if (method == "onAdClick") {
            engine::Log::Info("VIVO 原生广告onAdClick................");
        }
        return JavaValue();
    });
}

engine::JavaRef VivoExitCallback::Make(const engine::JavaBridge& bridge) const {
    return bridge.Proxy(vivo::kExitCallback, [self = *this](const std::string& method, const JavaArgs&) {
        // Unlike the ad receivers, this one does not log the player's choice.
        if (method == "onExitConfirm") Run(self.OnExitConfirm);
        else if (method == "onExitCancel") Run(self.OnExitCancel);
        return JavaValue();
    });
}

}  // namespace publisher
