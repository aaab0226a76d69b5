#pragma once

#include <functional>
#include <string>

#include "engine/bridge/JavaBridge.h"

namespace publisher {

// Receivers of the vivo SDK's notices: each builds a proxy implementing the SDK's
// listener interface that logs every notice and forwards to the handlers set here
// (a handler not set does nothing). They run on the SDK's thread; a failure is
// passed on as the error object's toString() text.

using TextHandler = std::function<void(const std::string& text)>;
using ViewHandler = std::function<void(const engine::JavaRef& view)>;

struct VInitAdCallback {
    std::function<void()> OnSuccess;
    TextHandler OnFailure;
    engine::JavaRef Make(const engine::JavaBridge& bridge) const;
};

struct UnifiedVivoRewardVideoAdListener {
    std::function<void()> OnAdReady;
    TextHandler OnAdFailed;
    std::function<void()> OnAdClose;
    std::function<void()> OnReward;
    engine::JavaRef Make(const engine::JavaBridge& bridge) const;
};

struct UnifiedVivoInterstitialAdListener {
    std::function<void()> OnAdReady;
    TextHandler OnAdFailed;
    std::function<void()> OnAdClose;
    engine::JavaRef Make(const engine::JavaBridge& bridge) const;
};

struct UnifiedVivoBannerAdListener {
    ViewHandler OnAdReady;
    engine::JavaRef Make(const engine::JavaBridge& bridge) const;
};

struct UnifiedVivoNativeExpressAdListener {
    ViewHandler OnAdReady;
    TextHandler OnAdFailed;
    ViewHandler OnAdClose;
    engine::JavaRef Make(const engine::JavaBridge& bridge) const;
};

struct VivoExitCallback {
    std::function<void()> OnExitConfirm;
    std::function<void()> OnExitCancel;
    engine::JavaRef Make(const engine::JavaBridge& bridge) const;
};

}  // namespace publisher
