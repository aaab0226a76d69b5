/*
 * Puts simulated Java classes on the bridge and answers the calls made to them with outcomes taken
 * from the settings. A call notes itself in the shared record on the caller's thread, and its
 * answer follows as a task on the SDK thread, while views are added and removed on the interface
 * thread. One State, held by shared pointer, links the objects, the queued tasks and the
 * presenter's callbacks. A full-screen ad must be loaded before it is shown, and a load serves at
 * most one show. Under the Player setting a presenter decides how such an ad or the exit dialog
 * ends; otherwise the settings do.
 */
#include "publisher/simulated/SimulatedAdSdk.h"

#include <atomic>

#include "engine/log/Log.h"
#include "publisher/platform/VivoJavaClasses.h"

namespace publisher::simulated {

// Held by shared pointer because Java objects and callbacks can outlast the SimulatedAdSdk that
// made them. They can still lock and read it then, but alive stops them from reaching the threads.
struct SimulatedAdSdk::State {
    // Guards the members below. It is not recursive, so code that runs under it, such as a change
    // passed to Record, must not call another locking method of State.
    std::mutex mutex;
    bool alive = true;
    SimulatedAdSettings settings;
    std::map<AdKind, std::deque<LoadOutcome>> queued;
    std::shared_ptr<AdPresenter> presenter;
    SimulatedAdRecord record;
    // Plain pointers to threads owned by SimulatedAdSdk. They are followed only under the mutex
    // while alive is true, because the destructor clears alive before those threads end.
    TaskThread* sdk = nullptr;
    TaskThread* ui = nullptr;
    int nextViewId = 1;

    // Runs `task` on the SDK thread after `delay`; dropped once the network is gone.
    void OnSdk(std::function<void()> task, double delay = 0) {
        // The lock is held across Post, so the destructor cannot clear alive and go on to end the
        // thread between the check and the call.
        std::lock_guard lock(mutex);
        if (alive) sdk->Post(std::move(task), delay);
    }
    void OnUi(std::function<void()> task) {
        std::lock_guard lock(mutex);
        if (alive) ui->Post(std::move(task));
    }
    bool OnUiThread() {
        std::lock_guard lock(mutex);
        // The order of the test matters: ui may no longer point to a thread once alive is false.
        // After that point no thread counts as the interface thread.
        return alive && std::this_thread::get_id() == ui->id();
    }
    LoadOutcome NextLoad(AdKind kind) {
        std::lock_guard lock(mutex);
        // Counted when the load is asked for, so loads that fail or whose ad is destroyed before
        // the answer are included.
        ++record.loads[kind];
        std::deque<LoadOutcome>& next = queued[kind];
        if (!next.empty()) {
            const LoadOutcome outcome = next.front();
            next.pop_front();
            return outcome;
        }
        // Reached when no queued outcome is left for the kind. With NoFill and LoadError queued,
        // the first two loads take those in turn and the third takes the setting, or Ready if the
        // kind has none.
        const auto it = settings.load.find(kind);
        return it == settings.load.end() ? LoadOutcome::Ready : it->second;
    }
    SimulatedAdSettings Settings() {
        std::lock_guard lock(mutex);
        return settings;
    }
    // Hands out an owning copy, so the caller can use the presenter without the mutex and a
    // SetPresenter meanwhile cannot destroy it in mid-call.
    std::shared_ptr<AdPresenter> Presenter() {
        std::lock_guard lock(mutex);
        return presenter;
    }
    template <class F>
    void Record(F change) {
        std::lock_guard lock(mutex);
        change(record);
    }
    // Delivers a notice to a listener; called on the SDK thread.
    void Notify(const engine::JavaRef& listener, const std::string& method, const engine::JavaArgs& args = {}) {
        Record([](SimulatedAdRecord& r) { r.noticeThreads.push_back(std::this_thread::get_id()); });
        // Called after Record has released the mutex, because a listener may call straight back
        // into an ad, for example showAd from onAdReady, and that locks the state again. A missing
        // listener still leaves its thread id in the record.
        if (listener) listener->Call(method, args);
    }
};

namespace {

using engine::JavaArgs;
using engine::JavaObject;
using engine::JavaRef;
using engine::JavaValue;
using StatePtr = std::shared_ptr<SimulatedAdSdk::State>;

// Android refuses view work off its interface thread; so does the simulation, loudly.
bool CheckUiThread(SimulatedAdSdk::State& state, const std::string& what) {
    // On false the callers skip their work and return an empty value, so the mistake shows in the
    // log and by the view not changing.
    if (state.OnUiThread()) return true;
    engine::Log::Error("android: " + what +
                       " called off the interface thread: only the thread that created a view hierarchy can touch "
                       "its views");
    return false;
}

// The SDK's error object; its toString() is the text the adapter passes on.
class AdError final : public JavaObject {
public:
    AdError(int code, std::string message)
        : JavaObject("com.vivo.mobilead.unified.base.VivoAdError"), code_(code), message_(std::move(message)) {}
    std::string toString() const override {
        return "VivoAdError{code=" + std::to_string(code_) + ", msg=" + message_ + "}";
    }

private:
    int code_;
    std::string message_;
};

// Meant for failed outcomes only: anything other than NoFill, even Ready, would come out as the
// load error.
JavaRef ErrorFor(LoadOutcome outcome) {
    if (outcome == LoadOutcome::NoFill) return std::make_shared<AdError>(40218, "no ad fill");
    return std::make_shared<AdError>(402130, "load error: network unreachable");
}

// A value object with named properties set by a builder.
class Properties final : public JavaObject {
public:
    Properties(std::string className, std::map<std::string, JavaValue> values)
        : JavaObject(std::move(className)), values_(std::move(values)) {}
    JavaValue Get(const std::string& field) const override {
        const auto it = values_.find(field);
        return it == values_.end() ? JavaValue() : it->second;  // a value never set reads as null
    }

private:
    std::map<std::string, JavaValue> values_;
};

// A builder: each setter keeps its value and answers the builder; build() answers
// the built object.
class Builder final : public JavaObject {
public:
    Builder(std::string className, std::string builtName, std::vector<std::string> setters,
            std::map<std::string, JavaValue> values = {})
        : JavaObject(std::move(className)),
          builtName_(std::move(builtName)),
          setters_(std::move(setters)),
          values_(std::move(values)) {}
    JavaValue Call(const std::string& method, const JavaArgs& args) override {
        if (method == "build") {
            std::lock_guard lock(mutex_);
            // The built object gets its own copy of the values, so the builder can be changed and
            // built again without touching earlier results.
            return JavaRef(std::make_shared<Properties>(builtName_, values_));
        }
        for (const std::string& setter : setters_) {
            if (method != setter) continue;
            std::lock_guard lock(mutex_);
            // Stored under the setter's own name, so a reader asks for that name: a media id given
            // to setMediaId is read back with Get("setMediaId"). Calling a setter again replaces
            // the value.
            values_[setter] = args.empty() ? JavaValue() : args[0];
            return shared_from_this();
        }
        return Missing(method);
    }

private:
    std::mutex mutex_;
    std::string builtName_;
    std::vector<std::string> setters_;
    std::map<std::string, JavaValue> values_;
};

// Width and height are fixed at construction, while rules may still be added, so only the rules
// need the lock. They keep their order and duplicates, and addRule without an argument adds 0.
class LayoutParams final : public JavaObject {
public:
    LayoutParams(int width, int height) : JavaObject(vivo::kLayoutParams), width(width), height(height) {}
    JavaValue Call(const std::string& method, const JavaArgs& args) override {
        if (method != "addRule") return Missing(method);
        std::lock_guard lock(mutex_);
        rules_.push_back(args.empty() ? 0 : args[0].AsInt());
        return {};
    }
    std::vector<int> rules() const {
        std::lock_guard lock(mutex_);
        return rules_;
    }
    const int width, height;

private:
    mutable std::mutex mutex_;
    std::vector<int> rules_;
};

// An ad's view, as a banner or native ad delivers it.
class AdView final : public JavaObject {
public:
    AdView(StatePtr state, AdKind kind, JavaRef listener)
        : JavaObject(kind == AdKind::Banner ? "com.vivo.mobilead.unified.banner.VivoBannerView"
                                            : "com.vivo.mobilead.unified.nativead.VivoNativeExpressView"),
          state_(std::move(state)),
          kind_(kind),
          listener_(std::move(listener)) {
        // Takes the next id under the shared lock, so ids are unique across banner and native
        // views. The caller must not already hold the state's mutex.
        std::lock_guard lock(state_->mutex);
        id_ = state_->nextViewId++;
    }
    JavaValue Call(const std::string& method, const JavaArgs&) override {
        if (method != "destroy") return Missing(method);
        if (!CheckUiThread(*state_, className() + ".destroy")) return {};
        Remove();
        return {};
    }
    // Taken off the screen (destroyed, or its banner ad destroyed).
    void Remove() {
        // The erase tells whether the view was on the activity. A second removal, or one of a view
        // never added, finds nothing and does not bother the presenter, though the destroyed count
        // still rises.
        bool wasShown = false;
        state_->Record([&](SimulatedAdRecord& r) {
            wasShown = r.views.erase(id_) != 0;
            ++r.destroyed[kind_];
        });
        if (wasShown)
            if (auto presenter = state_->Presenter()) presenter->RemoveView(id_);
    }
    // Added to the activity: shown, and a native ad closes by its control or by itself.
    void Added(const LayoutParams& params) {
        // Entered under the view's id before the presenter hears of it. Adding the same view again
        // replaces the entry instead of making a second one.
        state_->Record([&](SimulatedAdRecord& r) {
            r.views[id_] = SimulatedAdRecord::View{kind_, params.width, params.height, params.rules()};
        });
        std::function<void()> close;
        if (kind_ == AdKind::Native) {
            // A weak reference, so a close action kept by the presenter does not keep the view
            // alive. If the view is gone by the time the action runs, no onAdClose is sent.
            std::weak_ptr<JavaObject> self = weak_from_this();
            close = [state = state_, self, listener = listener_] {
                // The presenter may call this from its own thread, so the notice is moved to the
                // SDK thread.
                state->OnSdk([state, self, listener] {
                    if (JavaRef view = self.lock()) state->Notify(listener, "onAdClose", {view});
                });
            };
        }
        // A banner passes an empty function here, since only native ads get a close action.
        if (auto presenter = state_->Presenter()) presenter->ShowView(kind_, id_, std::move(close));
        else if (close) state_->OnSdk(close, state_->Settings().nativeSeconds);
    }
    int id() const { return id_; }

private:
    StatePtr state_;
    AdKind kind_;
    JavaRef listener_;
    int id_ = 0;
};

// The ad objects: created with their placement and listener, loaded, shown, destroyed.
class AdObject final : public JavaObject {
public:
    AdObject(const char* className, StatePtr state, AdKind kind, const JavaArgs& args)
        : JavaObject(className), state_(std::move(state)), kind_(kind) {
        // The second argument is the built parameters and the third the listener; the first is not
        // read. Either may be missing, in which case the record gets an empty placement and a
        // refresh of 0, and notices reach nobody.
        JavaRef params = args.size() > 1 ? args[1].AsObject() : nullptr;
        listener_ = args.size() > 2 ? args[2].AsObject() : nullptr;
        const std::string placement = params ? params->Get("placementId").AsString() : std::string();
        const std::string wxAppId = params ? params->Get("setWxAppid").AsString() : std::string();
        const int refresh = params ? params->Get("setRefreshIntervalSeconds").AsInt() : 0;
        state_->Record([&](SimulatedAdRecord& r) {
            r.placements[kind_].push_back(placement);
            r.wxAppId[kind_] = wxAppId;
            r.refreshSeconds[kind_] = refresh;
        });
    }

    JavaValue Call(const std::string& method, const JavaArgs&) override {
        if (method == "loadAd" || method == "loadVideoAd") return Load();
        if (method == "showAd" || method == "showVideoAd") return Show();
        if (method == "destroy") {
            // Set before anything else, so load and show tasks that have not started yet return
            // without a notice.
            destroyed_ = true;
            state_->Record([&](SimulatedAdRecord& r) { ++r.destroyed[kind_]; });
            if (JavaRef view = View()) {
                // The ad can be destroyed from any thread, so its view is taken down by a task on
                // the interface thread. The cast holds because view_ is only ever given an AdView.
                // That removal counts under the same kind, so an ad with a view adds two to
                // destroyed.
                state_->OnUi([view] { static_cast<AdView&>(*view).Remove(); });
            }
            return {};
        }
        return Missing(method);
    }

private:
    JavaValue Load() {
        // Chosen now, not when the answer is due, so queued outcomes go to loads in the order of
        // the calls and later changes to the settings leave this load alone.
        const LoadOutcome outcome = state_->NextLoad(kind_);
        // The task owns a reference to the ad, so the ad lives until its answer has run even if
        // the caller lets go of it.
        auto self = std::static_pointer_cast<AdObject>(shared_from_this());
        state_->OnSdk(
            [self, outcome] {
                if (self->destroyed_) return;
                if (outcome != LoadOutcome::Ready) {
                    self->state_->Notify(self->listener_, "onAdFailed", {ErrorFor(outcome)});
                    return;
                }
                self->ready_ = true;
                if (self->kind_ == AdKind::Banner || self->kind_ == AdKind::Native) {
                    JavaRef view = std::make_shared<AdView>(self->state_, self->kind_, self->listener_);
                    {
                        // Stored before the notices go out, so a listener that destroys the ad
                        // from within onAdReady already finds the view to remove.
                        std::lock_guard lock(self->viewMutex_);
                        self->view_ = view;
                    }
                    // Banner and native ads report onAdShow right after onAdReady, whether or not
                    // the view has been added to the activity by then.
                    self->state_->Notify(self->listener_, "onAdReady", {view});
                    self->state_->Notify(self->listener_, "onAdShow", {view});
                } else {
                    self->state_->Notify(self->listener_, "onAdReady");
                }
            },
            state_->Settings().loadDelay);
        return {};
    }

    JavaValue Show() {
        // Counts requests, so a show that ends in "ad not ready" is included.
        state_->Record([&](SimulatedAdRecord& r) { ++r.shows[kind_]; });
        auto self = std::static_pointer_cast<AdObject>(shared_from_this());
        state_->OnSdk([self] {
            if (self->destroyed_) return;
            // Tested on the SDK thread, where loads also set it, so a show asked for before the
            // load has answered fails. After one load and two shows in a row, the second show gets
            // this error.
            if (!self->ready_) {
                self->state_->Notify(self->listener_, "onAdFailed",
                                     {JavaRef(std::make_shared<AdError>(40219, "ad not ready"))});
                return;
            }
            self->ready_ = false;  // an ad is shown once
            self->state_->Notify(self->listener_, "onAdShow");
            const SimulatedAdSettings settings = self->state_->Settings();
            // Given to the presenter or called directly below. It only queues a task, so it can be
            // called from any thread, and a rewarded ad watched to the end sends onRewardVerify
            // before onAdClose.
            auto finish = [self](bool watched) {
                self->state_->OnSdk(
                    [self, watched] {
                        if (watched && self->kind_ == AdKind::Rewarded)
                            self->state_->Notify(self->listener_, "onRewardVerify");
                        self->state_->Notify(self->listener_, "onAdClose");
                    },
                    self->state_->Settings().closeDelay);
            };
            std::shared_ptr<AdPresenter> presenter = self->state_->Presenter();
            // The player decides only if there is a presenter to ask. With Player set and no
            // presenter, the value differs from ClosedEarly, so the ad counts as watched to the
            // end.
            if (settings.close == CloseOutcome::Player && presenter)
                presenter->ShowFullScreen(self->kind_, settings.showSeconds, finish);
            else finish(settings.close != CloseOutcome::ClosedEarly);
        });
        return {};
    }

    // Set on the SDK thread, read by a destroy on the interface thread.
    JavaRef View() {
        std::lock_guard lock(viewMutex_);
        return view_;
    }

    StatePtr state_;
    AdKind kind_;
    JavaRef listener_;
    std::mutex viewMutex_;
    JavaRef view_;
    // Written by destroy on the caller's thread and read by tasks on the SDK thread, hence atomic.
    std::atomic<bool> destroyed_{false};
    std::atomic<bool> ready_{false};
};

// The ad manager singleton: init answers on the SDK thread after the set delay.
class AdManager final : public JavaObject {
public:
    explicit AdManager(StatePtr state) : JavaObject(vivo::kAdManager), state_(std::move(state)) {}
    JavaValue Call(const std::string& method, const JavaArgs& args) override {
        if (method != "init") return Missing(method);
        JavaRef config = args.size() > 1 ? args[1].AsObject() : nullptr;
        JavaRef callback = args.size() > 2 ? args[2].AsObject() : nullptr;
        const std::string mediaId = config ? config->Get("setMediaId").AsString() : std::string();
        const bool debug = config && config->Get("setDebug").AsBool();
        state_->Record([&](SimulatedAdRecord& r) {
            ++r.inits;
            r.mediaId = mediaId;
            r.debug = debug;
        });
        const SimulatedAdSettings settings = state_->Settings();
        // Settled at the time of the call: an empty media id fails even when the settings ask for
        // success. The same copy of the settings supplies the delay.
        const bool succeeds = settings.initSucceeds && !mediaId.empty();
        state_->OnSdk(
            [state = state_, callback, succeeds] {
                // The callback is called by exactly this spelling, so altering it would call a
                // different method.
                if (succeeds) state->Notify(callback, "suceess");
                else state->Notify(callback, "failed", {JavaRef(std::make_shared<AdError>(40001, "init failed"))});
            },
            settings.initDelay);
        return {};
    }

private:
    StatePtr state_;
};

// The activity the game runs in.
class Activity final : public JavaObject {
public:
    // The context and application are made once and hold no values. Each request returns the same
    // object, and any field read from them is null.
    explicit Activity(StatePtr state)
        : JavaObject("com.tycoon.engine.GameActivity"),
          state_(std::move(state)),
          context_(std::make_shared<Properties>("android.app.ContextImpl", std::map<std::string, JavaValue>{})),
          application_(std::make_shared<Properties>("android.app.Application", std::map<std::string, JavaValue>{})) {}
    JavaValue Call(const std::string& method, const JavaArgs& args) override {
        if (method == "getApplicationContext") return context_;
        if (method == "getApplication") return application_;
        if (method == "runOnUiThread") {
            JavaRef runnable = args.empty() ? nullptr : args[0].AsObject();
            // Queued even when the caller is already on the interface thread, so the runnable runs
            // after the current task and not inside it.
            state_->OnUi([state = state_, runnable] {
                state->Record([](SimulatedAdRecord& r) { r.uiThreads.push_back(std::this_thread::get_id()); });
                if (runnable) runnable->Call("run");
            });
            return {};
        }
        if (method == "addContentView") {
            if (!CheckUiThread(*state_, "addContentView")) return {};
            // Only views and layout parameters made by this simulation are accepted; with anything
            // else, or a missing argument, the call does nothing.
            auto view = std::dynamic_pointer_cast<AdView>(args.empty() ? nullptr : args[0].AsObject());
            auto params = std::dynamic_pointer_cast<LayoutParams>(args.size() > 1 ? args[1].AsObject() : nullptr);
            if (view && params) view->Added(*params);
            return {};
        }
        return Missing(method);
    }

private:
    StatePtr state_;
    JavaRef context_;
    JavaRef application_;
};

}  // namespace

// Both threads are members, so they already run when the body stores pointers to them. The
// activity and manager are created once and captured by the registered classes; they hold the
// state but the state does not hold them, so no ownership cycle forms.
SimulatedAdSdk::SimulatedAdSdk(engine::JavaBridge& bridge, SimulatedAdSettings settings)
    : state_(std::make_shared<State>()), bridge_(bridge) {
    state_->settings = std::move(settings);
    state_->sdk = &sdkThread_;
    state_->ui = &uiThread_;
    StatePtr state = state_;
    auto activity = std::make_shared<Activity>(state);
    auto manager = std::make_shared<AdManager>(state);

    // Remembers each name as it is registered, so the destructor removes exactly the classes added
    // here.
    auto add = [this](const char* name, engine::JavaClass definition) {
        bridge_.Register(name, std::move(definition));
        classes_.emplace_back(name);
    };
    engine::JavaClass player;
    player.staticFields["currentActivity"] = [activity] { return JavaValue(JavaRef(activity)); };
    add(engine::JavaBridge::kPlayerClass, std::move(player));

    engine::JavaClass union_;
    union_.statics["onPrivacyAgreed"] = [state](const JavaArgs&) {
        state->Record([](SimulatedAdRecord& r) { r.privacyAgreed = true; });
        return JavaValue();
    };
    union_.statics["exit"] = [state](const JavaArgs& args) {
        JavaRef callback = args.size() > 1 ? args[1].AsObject() : nullptr;
        state->Record([](SimulatedAdRecord& r) { ++r.exitDialogs; });
        // Sends the answer from the SDK thread, whether it comes from the presenter or from the
        // settings.
        auto answer = [state, callback](bool confirms) {
            state->OnSdk(
                [state, callback, confirms] { state->Notify(callback, confirms ? "onExitConfirm" : "onExitCancel"); });
        };
        const SimulatedAdSettings settings = state->Settings();
        std::shared_ptr<AdPresenter> presenter = state->Presenter();
        // Uses the same setting as full-screen ads: exitConfirms counts only if close is not
        // Player or no presenter is set.
        if (settings.close == CloseOutcome::Player && presenter) presenter->ShowExitDialog(answer);
        else answer(settings.exitConfirms);
        return JavaValue();
    };
    add(vivo::kUnionSdk, std::move(union_));

    engine::JavaClass adManager;
    adManager.statics["getInstance"] = [manager](const JavaArgs&) { return JavaValue(JavaRef(manager)); };
    add(vivo::kAdManager, std::move(adManager));

    engine::JavaClass configBuilder;
    configBuilder.construct = [](const JavaArgs&) -> JavaRef {
        return std::make_shared<Builder>(vivo::kAdConfigBuilder, "com.vivo.mobilead.model.VAdConfig",
                                         std::vector<std::string>{"setMediaId", "setDebug"});
    };
    add(vivo::kAdConfigBuilder, std::move(configBuilder));

    engine::JavaClass paramsBuilder;
    paramsBuilder.construct = [](const JavaArgs& args) -> JavaRef {
        // The placement id comes through the constructor, not a setter, so it is put in under its
        // own key, which AdObject reads.
        return std::make_shared<Builder>(
            vivo::kAdParamsBuilder, "com.vivo.mobilead.unified.base.AdParams",
            std::vector<std::string>{"setWxAppid", "setRefreshIntervalSeconds"},
            std::map<std::string, JavaValue>{{"placementId", args.empty() ? JavaValue() : args[0]}});
    };
    add(vivo::kAdParamsBuilder, std::move(paramsBuilder));

    auto adClass = [&](const char* name, AdKind kind) {
        engine::JavaClass definition;
        // Keeps name as a plain pointer, so it must be a string that lasts as long as the
        // registered class.
        definition.construct = [state, name, kind](const JavaArgs& args) -> JavaRef {
            return std::make_shared<AdObject>(name, state, kind, args);
        };
        add(name, std::move(definition));
    };
    adClass(vivo::kRewardVideoAd, AdKind::Rewarded);
    adClass(vivo::kInterstitialAd, AdKind::Interstitial);
    adClass(vivo::kBannerAd, AdKind::Banner);
    adClass(vivo::kNativeAd, AdKind::Native);

    engine::JavaClass layoutParams;
    layoutParams.construct = [](const JavaArgs& args) -> JavaRef {
        return std::make_shared<LayoutParams>(args.size() > 0 ? args[0].AsInt() : 0,
                                              args.size() > 1 ? args[1].AsInt() : 0);
    };
    add(vivo::kLayoutParams, std::move(layoutParams));

    engine::JavaClass relativeLayout;
    relativeLayout.staticFields["ALIGN_PARENT_BOTTOM"] = [] { return JavaValue(kAlignParentBottom); };
    relativeLayout.staticFields["CENTER_HORIZONTAL"] = [] { return JavaValue(kCenterHorizontal); };
    relativeLayout.staticFields["CENTER_VERTICAL"] = [] { return JavaValue(kCenterVertical); };
    add(vivo::kRelativeLayout, std::move(relativeLayout));
}

SimulatedAdSdk::~SimulatedAdSdk() {
    // The classes go first, so no new objects are made through them. The lock is released when
    // this body ends, before the members are destroyed; the threads are then joined, and a task
    // still running may need that mutex to finish.
    for (const std::string& name : classes_) bridge_.Unregister(name);
    std::lock_guard lock(state_->mutex);
    // Objects handed out may outlive the network; their work is dropped from now on.
    state_->alive = false;
    // The presenter keeps the close actions of the ads it shows, which hold this state.
    state_->presenter.reset();
}

SimulatedAdSettings SimulatedAdSdk::settings() const { return state_->Settings(); }

// Loads and inits already asked for keep their outcome and delay, while a show reads the settings
// when its task runs. Outcomes still queued for a kind go before the new ones.
void SimulatedAdSdk::SetSettings(SimulatedAdSettings settings) {
    std::lock_guard lock(state_->mutex);
    state_->settings = std::move(settings);
}

void SimulatedAdSdk::QueueLoads(AdKind kind, std::vector<LoadOutcome> outcomes) {
    std::lock_guard lock(state_->mutex);
    // Appended after outcomes still waiting from earlier calls; an empty list changes nothing.
    for (LoadOutcome outcome : outcomes) state_->queued[kind].push_back(outcome);
}

void SimulatedAdSdk::SetPresenter(std::shared_ptr<AdPresenter> presenter) {
    std::lock_guard lock(state_->mutex);
    state_->presenter = std::move(presenter);
}

// Returns a copy taken under the lock, so it does not change as further notices arrive.
SimulatedAdRecord SimulatedAdSdk::record() const {
    std::lock_guard lock(state_->mutex);
    return state_->record;
}

// Tasks waiting out a delay count as queued, so this stays false until a pending load has
// answered. An ad left open on the presenter has no task and does not count.
bool SimulatedAdSdk::Idle() const { return sdkThread_.Pending() == 0 && uiThread_.Pending() == 0; }

}  // namespace publisher::simulated
