/*
 * Runs the platform side of the game: consent, start-up, ad strategies, tips and the log view,
 * with the ad network itself behind adapter_. StartUp() waits for the stored consent, then
 * initialises the adapter, loads the remote configuration and only then lets ads run. From there
 * Update() drives the interval ads and addClickTimes() the click ads, and both end in showAd(),
 * which plays a comma-separated list of steps as a routine. Each step waits on a shared answer
 * flag that its callback sets. Log lines come in from other threads through LogCapture and are
 * moved to the view's list on the main thread.
 */
#include "publisher/platform/PlatformManager.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "publisher/platform/HttpClient.h"
#include "publisher/platform/PlatformConfig.h"
#include "publisher/platform/RemoteConfig.h"
#include "publisher/platform/VideoBox.h"
#include "publisher/ui/CustomScrollRectIndex.h"
#include "publisher/ui/ScrollRectEx.h"

namespace publisher {

namespace {

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string Join(const std::vector<std::string>& entries) {
    std::string joined;
    for (const auto& entry : entries) {
        if (!joined.empty()) joined += ",";
        joined += entry;
    }
    return joined;
}

// The search goes on after the inserted text, so a replacement that itself contains `from` is not
// expanded again. `from` must not be empty, as an empty pattern matches at each position.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Shared by a strategy step and the callback that answers it, which may come
// before the step starts waiting (a default adapter answers inside the call).
struct PendingAnswer {
    bool done = false;
};

// The worst rewarded answer of a strategy; callbacks hold it, so an answer that
// arrives after the routine ended writes nowhere it should not.
struct StrategyResult {
    // 0 means that no rewarded step has failed so far; StrategyRoutine() picks success or failure
    // by this value.
    int code = 0;
    std::string message;
};

// The callback that records a rewarded answer.
AdCallback RecordAnswer(std::shared_ptr<PendingAnswer> pending, std::shared_ptr<StrategyResult> result) {
    return [pending = std::move(pending), result = std::move(result)](int code, const std::string& message) {
        // Keeps the highest code and its message, and on a tie the first one. Answers 0, 2 and 1
        // leave code 2 with its own message, so a later success does not hide an earlier failure.
        if (code > result->code) {
            result->code = code;
            result->message = message;
        }
        pending->done = true;
    };
}

// The condition of a wait sees the answer through a plain pointer (the shared one
// outlives the wait in the routine's frame): GCC 12 destroys a temporary of a co_await
// expression twice, which would drop a captured shared pointer once too often.
struct Answered {
    const PendingAnswer* answer;
    bool operator()() const { return answer->done; }
};

}  // namespace

/// Catches every line the engine logs, on whatever thread logs it; the main thread
/// takes them into the log view's list each frame.
class PlatformManager::LogCapture final : public engine::LogSink {
public:
    void Write(engine::LogLevel, std::string_view message) override {
        const std::time_t now = std::time(nullptr);
        // localtime_r() fills a local buffer. Plain localtime() shares a static one, which logging
        // threads could overwrite for each other.
        std::tm local{};
        localtime_r(&now, &local);
        char stamp[16];
        std::strftime(stamp, sizeof stamp, "%H:%M:%S", &local);
        // No stack traces here: the trace part of a line stays empty.
        std::string line = "[" + std::string(stamp) + "]:" + std::string(message) + "\n";
        // The line is built before the lock is taken, so threads that log at once wait only for
        // the queue itself. Past the cap the oldest line goes, which bounds memory if nobody
        // collects the lines.
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(line));
        if (pending_.size() > kMaxLogLines) pending_.pop_front();
    }
    // Swapping empties the queue in one short step, so the caller can work through the lines
    // without holding up threads that log.
    std::deque<std::string> Take() {
        std::lock_guard lock(mutex_);
        std::deque<std::string> out;
        out.swap(pending_);
        return out;
    }

private:
    std::mutex mutex_;
    std::deque<std::string> pending_;
};

// Tries the remembered manager, then one already in the scene, and creates a node with a manager
// as a last resort. Use Existing() where asking must not create one.
PlatformManager* PlatformManager::Instance() {
    if (PlatformManager* live = instance_.Get()) return live;
    engine::Engine* engine = engine::Engine::Current();
    PlatformManager* found = engine->FindObjectOfType<PlatformManager>(true);
    if (!found) {
        engine::Node* node = engine::Node::Create(*engine, "PlatformManager");
        node->DontDestroyOnLoad();
        found = node->AddComponent<PlatformManager>();
    }
    instance_ = found;
    return found;
}

PlatformManager* PlatformManager::Existing() { return instance_.Get(); }

// Writes 1, which satisfies both the equality test in showFirstStartTip() and the nonzero tests in
// agreed() and waitAgreement().
void PlatformManager::StoreAgreement(engine::KeyValueStore& store) { store.SetInt(kAgreementKey, 1); }

// The remote configuration is given the engine's Post() as its way back to the main thread.
// ApplyHosts() needs adapter_, which the initialiser list has already set to the default adapter.
PlatformManager::PlatformManager() : adapter_(std::make_unique<AdapterBase>()) {
    engine::Engine* engine = engine::Engine::Current();
    remoteConfig_ =
        std::make_unique<RemoteConfig>([engine](std::function<void()> action) { engine->Post(std::move(action)); });
    ApplyHosts();
}

// Hands the current hosts to the adapter. It is called again whenever the adapter is replaced,
// before initialisation and before the privacy page is opened, so that the adapter works with the
// settings of that moment.
void PlatformManager::ApplyHosts() {
    adapter_->SetHosts(RemoteConfig::Settings().configUrl, RemoteConfig::Settings().publisherHost);
}

// Covers a manager destroyed without OnDestroy(). After OnDestroy() the pointer is empty, so the
// sink is not removed a second time.
PlatformManager::~PlatformManager() {
    if (logCapture_) engine::Log::RemoveSink(logCapture_);
}

void PlatformManager::Awake() {
    node()->DontDestroyOnLoad();
    CreateCanvas();
    logCapture_ = std::make_shared<LogCapture>();
    engine::Log::AddSink(logCapture_);
}

void PlatformManager::OnDestroy() {
    if (logCapture_) engine::Log::RemoveSink(logCapture_);
    logCapture_.reset();
}

// The canvas is a child of the manager's node, which Awake() has marked to outlive scene loads, so
// pop-ups placed on it do not depend on the current scene.
void PlatformManager::CreateCanvas() {
    engine::Node* n = engine::Node::Create(node()->engine(), "PlatformCanvas", node());
    n->SetLayer(engine::Layers::NameToLayer("UI"));
    canvas_ = n->AddComponent<engine::Canvas>();
    canvas_->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas_->sortingOrder = kCanvasOrder;
    auto* scaler = n->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {750, 1350};
    n->AddComponent<engine::GraphicRaycaster>();
}

// A null adapter is replaced by the default one, so adapter_ is never null and the forwarding
// methods below can call it without a check.
void PlatformManager::SetAdapter(std::unique_ptr<AdapterBase> adapter) {
    adapter_ = adapter ? std::move(adapter) : std::make_unique<AdapterBase>();
    ApplyHosts();
}

std::int64_t PlatformManager::NowMs() const { return node()->engine().clock().UtcMilliseconds(); }

// Consent --------------------------------------------------------------------

bool PlatformManager::agreed() const { return node()->engine().store().GetInt(kAgreementKey) != 0; }

void PlatformManager::showFirstStartTip() {
    if (adapter_->needPrivacyAgreement()) {
        if (node()->engine().store().GetInt(kAgreementKey) == 1) {
            engine::Log::Info("已经同意隐私协议");
            return;
        }
        engine::Log::Info("显示隐私协议");
        node()->engine().templates().Instantiate(kFirstStartTip, canvas_->node());
    } else {
        engine::Log::Info("不需要隐私协议");
        // Where no consent is needed it is stored as given; otherwise waitAgreement() would wait
        // for an answer that no dialog is going to ask for.
        StoreAgreement(node()->engine().store());
    }
}

// Storing the flag is all that is needed to continue: waitAgreement() polls the same key.
void PlatformManager::agreeAgreement() { StoreAgreement(node()->engine().store()); }

void PlatformManager::declineAgreement() {
    // The network hears the exit, but a declined consent always ends the program: its
    // exit dialog may be cancelled, which would leave the player on the loading screen.
    engine::Log::Info("the player declined the privacy terms; the game ends");
    adapter_->exitGame();
    node()->engine().Quit();
}

void PlatformManager::ShowPrivacyPolicy() {
    ApplyHosts();
    const std::string url = adapter_->getPrivacyUrl();
    if (url.empty()) {
        engine::Log::Info("this build's ad network has no privacy page to open");
        return;
    }
    // The address comes from the adapter, so its scheme is checked before it is handed to the
    // opener.
    if (!IsHttpUrl(url)) {
        engine::Log::Error("the privacy page's address is not http or https: " + url);
        return;
    }
    engine::Log::Info("open " + url);
    if (urlOpener_) urlOpener_(url);
}

void PlatformManager::ShowUserAgreement() {
    engine::Node* page = node()->engine().templates().Instantiate(kUserAgreement, canvas_->node());
    if (!page) return;
    engine::Node* content = page->Find("Scroll View/Viewport/Content/Content");
    auto* label = content ? content->GetComponent<engine::Text>() : nullptr;
    if (!label) {
        engine::Log::Error(std::string(kUserAgreement) + " has no text at Scroll View/Viewport/Content/Content");
        return;
    }
    const PlatformConfig& settings = PlatformConfig::Instance();
    std::string text = label->text();
    // The order of these three does not matter, because the closing brace is part of the pattern:
    // "{OperatingCompany}" does not match the start of "{OperatingCompanyEmail}".
    text = ReplaceAll(text, "{OperatingCompany}", settings.OperatingCompany);
    text = ReplaceAll(text, "{OperatingCompanyEmail}", settings.OperatingCompanyEmail);
    text = ReplaceAll(text, "{OperatingCompanyAddr}", settings.OperatingCompanyAddr);
    label->SetText(text);
}

// Start-up -------------------------------------------------------------------

void PlatformManager::StartUp() {
    if (startUpBegun_) return;
    // Set before the routine starts, so repeated calls can't run the start-up twice.
    startUpBegun_ = true;
    StartRoutine(waitAgreement(), "waitAgreement");
}

// Waits on the stored flag and not on a dialog's event, so consent from an earlier run passes at
// once and new consent passes as soon as it is stored.
engine::Routine PlatformManager::waitAgreement() {
    engine::KeyValueStore* store = &node()->engine().store();
    co_await engine::WaitUntil([store] { return store->GetInt(kAgreementKey) != 0; });
    co_await engine::WaitForSeconds{0.5};
    co_await initSDK();
}

// The order matters: the adapter is initialised before it is asked for the configuration address
// and launch options, and the strategies are read before adsRunning lets Update() use them.
// started_ is what allows a later resume() to turn ads on again.
engine::Routine PlatformManager::initSDK() {
    ApplyHosts();
    co_await adapter_->init();
    co_await remoteConfig_->initConfig(adapter_->getConfigUrl(), adapter_->getLaunchOptions(),
                                       adapter_->config().VersionName);
    ReadStrategies();
    adsRunning = true;
    started_ = true;
    adapter_->resume();
    StartRoutine(HomeRoutine(), "home");
}

void PlatformManager::ReadStrategies() {
    // The present interval is passed as the default, so it stays in force when the configuration
    // has no such entry. The banner, in contrast, is off unless it is switched on there.
    customAdInterval = remoteConfig_->getAdConfig<int>("CustomAdInterval", customAdInterval);
    openBanner = remoteConfig_->getAdConfig<bool>("OpenBanner", false);
    // A period or divisor given twice keeps its first list (logged), so start-up goes on.
    auto read = [this](const char* key, std::map<int, std::string>& into) {
        for (auto& [k, list] : remoteConfig_->getAdConfigPairs(key)) {
            if (!into.emplace(k, list).second)
                engine::Log::Warning(std::string("remote configuration: \"") + key + "\" gives " + std::to_string(k) +
                                     " twice; the first list is kept");
        }
    };
    read("Interval", intervalDict);
    read("Click", clickDict);
}

engine::Routine PlatformManager::HomeRoutine() {
    co_await engine::WaitForSeconds{3};
    showAd("home");
}

// Strategies -----------------------------------------------------------------

std::string PlatformManager::getAdConfig(const std::string& scene) const {
    // A scene without an entry gives an empty text, which showAd() treats as nothing to show and
    // therefore as a success.
    return remoteConfig_->getAdConfig<std::string>(scene, "");
}

void PlatformManager::SetAdConfig(const std::string& scene, std::string adList) {
    remoteConfig_->SetAdValue(scene, adList);
}

// Splits at commas, trims the parts and drops empty ones: " rewardedAd,,box " gives "rewardedAd"
// and "box". The last part has no comma, so std::min() uses the end of the text in its place, and
// start then moves past the end and stops the loop.
std::vector<std::string> PlatformManager::SplitAdList(const std::string& text) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::string entry = Trim(text.substr(start, comma - start));
        if (!entry.empty()) entries.push_back(std::move(entry));
        start = comma + 1;
    }
    return entries;
}

void PlatformManager::showAd(const std::string& scene, Success success, Fail fail) {
    showAd(scene, SplitAdList(getAdConfig(scene)), std::move(success), std::move(fail));
}

// With an empty list, success runs inside this call, before it returns; otherwise one of the
// callbacks runs later, when the routine ends.
void PlatformManager::showAd(const std::string& scene, const std::vector<std::string>& adList, Success success,
                             Fail fail) {
    if (adList.empty()) {
        // Most scenes have no strategy; they end at once without a routine.
        engine::Log::Info("广告场景:" + scene + ",没有配置广告策略");
        if (success) success();
        return;
    }
    engine::Log::Info("广告场景:" + scene + ",策略:" + Join(adList));
    StartRoutine(StrategyRoutine(adList, std::move(success), std::move(fail)));
}

// The parameters are taken by value because the routine's frame outlives the call that started it.
// Rewarded and box steps are waited for in turn, while custom and interstitial batches run beside
// them. Only rewarded answers decide between success and fail.
engine::Routine PlatformManager::StrategyRoutine(std::vector<std::string> adList, Success success, Fail fail) {
    auto result = std::make_shared<StrategyResult>();
    for (std::size_t i = 0; i < adList.size(); ++i) {
        const std::string entry = Trim(adList[i]);
        if (entry == "rewardedAd") {
            // The routine and the callback share this flag. An adapter that answers inside
            // showVideo() sets it before the wait begins, and the wait then ends at its first
            // check.
            auto pending = std::make_shared<PendingAnswer>();
            showVideo(RecordAnswer(pending, result));
            co_await engine::WaitForSeconds{0.1};
            co_await engine::WaitUntil(Answered{pending.get()});
        } else if (entry == "customAd" || entry == "interstitialAd") {
            // A run of the same entry (as written) is one batch beside the rest of the list.
            int count = 1;
            // Counts equal neighbours and moves i to the last of them. For "customAd,customAd,box"
            // count becomes 2 and the loop goes on with "box" while the batch is still running.
            while (i + 1 < adList.size() && adList[i + 1] == adList[i]) {
                ++count;
                ++i;
            }
            if (entry == "customAd") StartRoutine(CustomAdBatch(count));
            else StartRoutine(InterstitialBatch(count));
        } else if (entry == "box") {
            // Alternates between positions 0 and 1 across strategies, since currentBox is a
            // member. The counter advances even when no box can be shown.
            const int index = currentBox % 2;
            ++currentBox;
            VideoBox* box = BoxAt(index);
            if (!box) continue;  // no box for this screen: the step is skipped
            auto pending = std::make_shared<PendingAnswer>();
            box->BeginBox(index, [pending] {
                engine::Log::Info("宝箱结束");
                pending->done = true;
            });
            co_await engine::WaitForSeconds{0.1};
            co_await engine::WaitUntil(Answered{pending.get()});
        }
        // Any other entry (a description, a kind this platform lacks) is skipped.
    }
    // Rewarded failures do not stop the list; they are reported here, once the remaining steps
    // have been gone through.
    if (result->code != 0) {
        if (fail) fail(result->message);
    } else if (success) {
        success();
    }
}

// Reuses the box at this position if it still exists and builds one otherwise. Entries whose box
// has been destroyed are erased first, which moves later ones down. The screen's orientation is
// read only when a box is built.
VideoBox* PlatformManager::BoxAt(int index) {
    while (static_cast<int>(boxList.size()) > index && !boxList[index].Get()) boxList.erase(boxList.begin() + index);
    if (static_cast<int>(boxList.size()) > index) return boxList[index].Get();
    const engine::Input& input = node()->engine().input();
    const char* templateName = nullptr;
    if (input.screenHeight() > input.screenWidth()) {
        engine::Log::Info("当前屏幕方向是竖屏");
        templateName = kPortraitBox;
    } else if (input.screenWidth() > input.screenHeight()) {
        engine::Log::Info("当前屏幕方向是横屏");
        templateName = kLandscapeBox;
    } else {
        engine::Log::Warning("the screen is square, neither portrait nor landscape: no video box is shown");
        return nullptr;
    }
    engine::Node* made = node()->engine().templates().Instantiate(templateName, canvas_->node());
    VideoBox* box = made ? made->GetComponentInChildren<VideoBox>(true) : nullptr;
    if (!box) {
        engine::Log::Error(std::string(templateName) + " could not be built with a VideoBox; the box step is skipped");
        // A template without a VideoBox may still have made a node, which would otherwise stay on
        // the canvas.
        if (made) engine::Node::Destroy(made);
        return nullptr;
    }
    boxList.push_back(engine::Weak<VideoBox>(box));
    return box;
}

// Shows the ads one after another, each waiting for the answer to the one before. Within the
// cooldown showCustomAd() answers at once with a refusal, which also sets the flag, so the batch
// does not hang.
engine::Routine PlatformManager::CustomAdBatch(int count) {
    for (int n = 0; n < count; ++n) {
        // At the screen's centre, full width and a third of its height, in pixels.
        const engine::Input& input = node()->engine().input();
        const int width = input.screenWidth();
        const int height = input.screenHeight();
        auto pending = std::make_shared<PendingAnswer>();
        // On a screen of 900 by 1500 pixels this gives the centre 450, 750, the width 900 and the
        // height 500. The result code is ignored, as the batch only needs to know that the ad is
        // over.
        showCustomAd(static_cast<float>(width / 2), static_cast<float>(height / 2), static_cast<float>(width),
                     static_cast<float>(height) / 3, [pending](int, const std::string&) { pending->done = true; });
        co_await engine::WaitForSeconds{0.1};
        co_await engine::WaitUntil(Answered{pending.get()});
    }
}

engine::Routine PlatformManager::InterstitialBatch(int count) {
    for (int n = 0; n < count; ++n) {
        auto pending = std::make_shared<PendingAnswer>();
        showInterstitialAd([pending](int, const std::string&) { pending->done = true; });
        co_await engine::WaitForSeconds{0.1};
        co_await engine::WaitUntil(Answered{pending.get()});
    }
}

// Counts requests, not finished videos. With the default of 3, the third call starts the tracking
// routine, and trackingStarted_ keeps it from being started again.
void PlatformManager::showVideo(AdCallback callback) {
    ++videoCount;
    if (!trackingStarted_ && videoCount == remoteConfig_->getConfig<int>("TrackVideoCount", 3)) {
        trackingStarted_ = true;
        StartRoutine(remoteConfig_->trackUCEvent(kInstallEventType), "trackUCEvent");
    }
    adapter_->showVideo(std::move(callback));
}

void PlatformManager::showInterstitialAd(AdCallback callback) { adapter_->showInterstitialAd(std::move(callback)); }

// Enforces a pause between custom ads, measured from the last one requested and not from its end.
// A refused call leaves the start time alone, so repeated attempts do not lengthen the wait.
void PlatformManager::showCustomAd(float x, float y, float width, float height, AdCallback callback) {
    const std::int64_t now = NowMs();
    // Whole seconds, rounded down: 9999 ms counts as 9, so an interval of 10 still refuses and
    // reports 1 second left.
    const std::int64_t elapsed = (now - customAdLastTime) / 1000;
    if (elapsed >= customAdInterval) {
        customAdLastTime = now;
        adapter_->showCustomAd(x, y, width, height, std::move(callback));
    } else if (callback) {
        callback(kAdClosedEarly, "广告冷却中,剩余冷却时间:" + std::to_string(customAdInterval - elapsed) + "秒");
    }
}

void PlatformManager::showBanner(bool force) {
    // `force` skips both the remote switch and the adapter's own check.
    if (force || (openBanner && adapter_->isBannerOpened())) adapter_->showBanner();
}

void PlatformManager::hideBanner() { adapter_->hideBanner(); }

bool PlatformManager::isBannerOpened() const { return openBanner && adapter_->isBannerOpened(); }

void PlatformManager::addClickTimes() {
    ++clickTimes;
    engine::Log::Info("点击次数:" + std::to_string(clickTimes));
    for (const auto& [k, list] : clickDict) {
        // Each divisor is tested by itself, so with 5 and 10 configured the tenth click starts
        // both lists. The test for 0 prevents a division by zero.
        if (k != 0 && clickTimes % k == 0) showAd(std::to_string(k) + "次点击广告", SplitAdList(list));
    }
}

void PlatformManager::vibrateShort() {
    const std::int64_t now = NowMs();
    // Drops requests that come within 100 ms of the last accepted one; exactly 100 ms is still too
    // soon. Dropped requests do not move the time, so a steady stream still vibrates now and then.
    if (now - _nearestVibrateTimestampMillisecond <= 100) return;
    _nearestVibrateTimestampMillisecond = now;
    adapter_->vibrate("light");
}

void PlatformManager::exitGame() { adapter_->exitGame(); }
void PlatformManager::triggerGC() { adapter_->triggerGC(); }
void PlatformManager::login(ResultCallback cb) { adapter_->login(std::move(cb)); }
void PlatformManager::share(ResultCallback cb, const std::string& param) { adapter_->share(std::move(cb), param); }
bool PlatformManager::hadShareAbility() const { return adapter_->hadShareAbility(); }
void PlatformManager::tryShortcutIndesktop(ResultCallback cb) { adapter_->tryShortcutIndesktop(std::move(cb)); }
void PlatformManager::trackEvent(const std::string& key, const std::string& param) { adapter_->trackEvent(key, param); }
bool PlatformManager::hadRecordAbility() const { return adapter_->hadRecordAbility(); }
void PlatformManager::startRecord() { adapter_->startRecord(); }
void PlatformManager::endRecord() { adapter_->endRecord(); }
bool PlatformManager::isRecording() const { return adapter_->isRecording(); }
void PlatformManager::shareRecordVideo(ResultCallback cb) { adapter_->shareRecordVideo(std::move(cb)); }
bool PlatformManager::needPrivacyAgreement() const { return adapter_->needPrivacyAgreement(); }
void PlatformManager::showKeyboard(engine::Node* field) { adapter_->showKeyboard(field); }
void PlatformManager::hideKeyboard() { adapter_->hideKeyboard(); }

void PlatformManager::pause() {
    // Also halts the interval clock, because Update() returns before adding to `time`.
    adsRunning = false;
    adapter_->pause();
}

void PlatformManager::resume() {
    // Before the start-up has ended nothing runs, whatever the application does.
    adsRunning = started_;
    adapter_->resume();
}

void PlatformManager::OnApplicationPause(bool paused) {
    if (paused) pause();
    else resume();
}

void PlatformManager::OnApplicationQuit() {
    engine::Log::Info("Application is quitting");
    adapter_->onApplicationQuit();
}

// Captured lines are collected before the adsRunning test, so the log list keeps growing during a
// pause and before start-up has ended.
void PlatformManager::Update() {
    TakeCapturedLines();
    if (!adsRunning) {
        // A back key pressed while ads are not running is discarded, so it can't take effect on
        // resuming.
        backKeyPressed_ = false;
        return;
    }
    const float before = time;
    time += node()->engine().time().deltaTime;
    for (const auto& [k, list] : intervalDict) {
        if (k <= 0) continue;
        // The remainder falls when `time` passes a multiple of k. With k = 30, going from 29.5 to
        // 30.5 changes it from 29.5 to 0.5, which starts the ad; from 30.5 to 31.5 it rises and
        // nothing happens.
        if (std::fmod(before, static_cast<float>(k)) > std::fmod(time, static_cast<float>(k)))
            showAd(std::to_string(k) + "秒间隔广告", SplitAdList(list));
    }
    if (backKeyPressed_) {
        // Cleared before the handler runs, so one press is handled once.
        backKeyPressed_ = false;
        if (backKeyHandler_) backKeyHandler_();
        else exitGame();
    }
    adapter_->update();
}

// Tips and the log view ----------------------------------------------------

void PlatformManager::showTip(const std::string& msg) {
    engine::Node* tip = node()->engine().templates().Instantiate(kTip, canvas_->node());
    if (!tip) return;
    if (auto* label = tip->GetComponentInChildren<engine::Text>(true)) label->SetText(msg);
    // The routine holds a weak reference because the tip may be destroyed before its three seconds
    // are over.
    StartRoutine(DestroyAfter(engine::Weak<engine::Node>(tip), 3));
}

engine::Routine PlatformManager::DestroyAfter(engine::Weak<engine::Node> node, double seconds) {
    co_await engine::WaitForRealSeconds{seconds};
    if (engine::Node* n = node.Get()) engine::Node::Destroy(n);
}

// Moves the captured lines into the list the view shows. The cap is applied again here, as lines
// from many frames add up. An open view is told the new count.
void PlatformManager::TakeCapturedLines() {
    if (!logCapture_) return;
    std::deque<std::string> lines = logCapture_->Take();
    if (lines.empty()) return;
    for (std::string& line : lines) logList_.push_back(std::move(line));
    while (logList_.size() > kMaxLogLines) logList_.pop_front();
    if (ScrollRectEx* scroll = logScroll.Get()) scroll->SetTotal(static_cast<int>(logList_.size()));
}

void PlatformManager::openLogView() {
    // Done first, so the view opens with the lines logged since the last frame.
    TakeCapturedLines();
    // The view is built on first use and kept; if its node has been destroyed, the weak reference
    // is empty and a new one is built.
    if (!logGo.Get()) {
        engine::Node* view = node()->engine().templates().Instantiate(kLogView, canvas_->node());
        ScrollRectEx* scroll = view ? view->GetComponentInChildren<ScrollRectEx>(true) : nullptr;
        if (!scroll) {
            engine::Log::Error(std::string(kLogView) + " could not be built with a ScrollRectEx; no log view");
            if (view) engine::Node::Destroy(view);
            return;
        }
        logGo = engine::Weak<engine::Node>(view);
        logScroll = engine::Weak<ScrollRectEx>(scroll);
        scroll->ItemSetter = [this](CustomScrollRectIndex* cell) {
            auto* label = cell->node()->GetComponentInChildren<engine::Text>(true);
            const int index = cell->Index();
            // The index is checked against the current list, so a cell that lies outside it keeps
            // its text and reads nothing out of range.
            if (label && index >= 0 && index < static_cast<int>(logList_.size())) label->SetText(logList_[index]);
        };
    }
    logGo.Get()->SetActive(true);
    // Comes after ItemSetter is assigned, so a newly built view can already fill its cells when it
    // learns the count.
    logScroll.Get()->SetTotal(static_cast<int>(logList_.size()));
}

}  // namespace publisher
