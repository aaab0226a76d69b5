#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/bridge/JavaBridge.h"
#include "publisher/simulated/AdPresenter.h"
#include "publisher/simulated/TaskThread.h"

namespace publisher::simulated {

/// How a load ends: an ad is ready, the network has none to give, or the request failed.
enum class LoadOutcome { Ready, NoFill, LoadError };
/// How a shown full-screen ad ends: watched to the end, closed early, or as the
/// player decides on the presenter's placeholder.
enum class CloseOutcome { Watched, ClosedEarly, Player };

/// The outcomes the simulated network gives; change them at any time.
struct SimulatedAdSettings {
    bool initSucceeds = true;
    double initDelay = 0.2;              // seconds until the init answer, on the SDK thread
    double loadDelay = 0.3;              // seconds until a load answers
    double showSeconds = 5;              // length of a full-screen ad on the placeholder
    double nativeSeconds = 5;            // a native ad closes itself after this without a presenter
    std::map<AdKind, LoadOutcome> load;  // per kind; Ready where not set
    CloseOutcome close = CloseOutcome::Watched;
    bool exitConfirms = true;  // the exit dialog's answer, unless the player gives it
};

/// What the app did with the network, for tests and logs.
struct SimulatedAdRecord {
    bool privacyAgreed = false;
    std::string mediaId;
    bool debug = false;  // the init parameters asked for the SDK's debug mode
    int inits = 0;
    std::map<AdKind, std::vector<std::string>> placements;  // ids of created ads, in order
    std::map<AdKind, std::string> wxAppId;                  // of the last ad created
    std::map<AdKind, int> refreshSeconds;                   // of the last ad created (0: none)
    std::map<AdKind, int> loads, shows, destroyed;
    /// Views on the activity: id -> kind and the layout rules they were added with.
    struct View {
        AdKind kind;
        int width, height;
        std::vector<int> rules;
    };
    std::map<int, View> views;
    /// Threads that notices were delivered on (the SDK's own).
    std::vector<std::thread::id> noticeThreads;
    /// Threads that view work (runOnUiThread) ran on.
    std::vector<std::thread::id> uiThreads;
    int exitDialogs = 0;
};

/// The vivo union and ad SDKs and the Android classes around them, simulated behind
/// the engine's Java bridge so the vivo adapter runs unchanged on a desktop. Notices
/// come on the SDK's own thread and view work on an interface thread, as on a phone.
/// Destroy it before the engine whose queue its notices reach.
class SimulatedAdSdk {
public:
    static constexpr int kAlignParentBottom = 12;
    static constexpr int kCenterHorizontal = 14;
    static constexpr int kCenterVertical = 15;

    /// Registers the classes on `bridge`; the destructor removes them.
    explicit SimulatedAdSdk(engine::JavaBridge& bridge, SimulatedAdSettings settings = {});
    ~SimulatedAdSdk();
    SimulatedAdSdk(const SimulatedAdSdk&) = delete;
    SimulatedAdSdk& operator=(const SimulatedAdSdk&) = delete;

    SimulatedAdSettings settings() const;
    void SetSettings(SimulatedAdSettings settings);
    /// The next loads of `kind` end so, in order, before the settings apply again.
    void QueueLoads(AdKind kind, std::vector<LoadOutcome> outcomes);
    /// Where full-screen ads and views are shown; null: they end by the settings alone.
    void SetPresenter(std::shared_ptr<AdPresenter> presenter);

    SimulatedAdRecord record() const;
    std::thread::id sdkThread() const { return sdkThread_.id(); }
    std::thread::id uiThread() const { return uiThread_.id(); }
    /// True when neither thread has work queued (a test's settling point).
    bool Idle() const;

    // Used by the simulated objects.
    struct State;

private:
    std::shared_ptr<State> state_;
    engine::JavaBridge& bridge_;
    std::vector<std::string> classes_;
    TaskThread sdkThread_{"vivo-sdk"};
    TaskThread uiThread_{"android-ui"};
};

}  // namespace publisher::simulated
