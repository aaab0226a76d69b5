/*
 * Keeps one process-wide bridge to Java behind a mutex and answers requests for the activity and
 * its contexts through it. The getters copy what they need under the lock and call it after
 * release, so a slow Java call does not hold the lock. Without a bridge or an activity the answer
 * is nullptr.
 */
#include "publisher/platform/SDKUtil.h"

#include <mutex>

#include "engine/log/Log.h"

namespace publisher {

namespace {

struct BridgeState {
    std::mutex mutex;
    SDKUtil::Bridge bridge;
    bool reportedMissing = false;
};

BridgeState& State() {
    static BridgeState state;
    return state;
}

// Whether there is a bridge; the first call without one logs it.
bool Usable(const SDKUtil::Bridge& bridge, BridgeState& state) {
    // The caller holds the mutex, which also guards the flag read and written below.
    if (bridge.currentActivity) return true;
    if (!state.reportedMissing) {
        state.reportedMissing = true;
        engine::Log::Warning("no Java bridge in this build: the Android activity is not available");
    }
    return false;
}

}  // namespace

void SDKUtil::SetBridge(Bridge bridge) {
    BridgeState& state = State();
    std::lock_guard lock(state.mutex);
    state.bridge = std::move(bridge);
    // Re-arms the warning, so a later call with the bridge removed is logged again.
    state.reportedMissing = false;
}

bool SDKUtil::HasBridge() {
    BridgeState& state = State();
    std::lock_guard lock(state.mutex);
    return static_cast<bool>(state.bridge.currentActivity);
}

JavaObject SDKUtil::GetCurrentActivity() {
    BridgeState& state = State();
    Bridge bridge;
    {
        std::lock_guard lock(state.mutex);
        if (!Usable(state.bridge, state)) return nullptr;
        // std::mutex is not recursive: calling the bridge under the lock would deadlock if it came
        // back into this class.
        bridge = state.bridge;
    }
    return bridge.currentActivity();
}

JavaObject SDKUtil::CallOnActivity(const std::string& method) {
    JavaObject activity = GetCurrentActivity();
    if (!activity) return nullptr;
    BridgeState& state = State();
    std::function<JavaObject(const JavaObject&, const std::string&)> call;
    {
        std::lock_guard lock(state.mutex);
        call = state.bridge.callObject;
    }
    // A bridge may supply currentActivity alone, and calling an empty std::function would throw.
    return call ? call(activity, method) : nullptr;
}

JavaObject SDKUtil::GetApplicationContext() { return CallOnActivity("getApplicationContext"); }

JavaObject SDKUtil::GetApplication() { return CallOnActivity("getApplication"); }

}  // namespace publisher
