#include "publisher/platform/PlatformManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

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

// Shared by a strategy step and the callback that answers it, which may come
// before the step starts waiting (a default adapter answers inside the call).
struct PendingAnswer {
    bool done = false;
};

// The worst rewarded answer of a strategy; callbacks hold it, so an answer that
// arrives after the routine ended writes nowhere it should not.
struct StrategyResult {
    int code = 0;
    std::string message;
};

// The callback that records a rewarded answer.
AdCallback RecordAnswer(std::shared_ptr<PendingAnswer> pending, std::shared_ptr<StrategyResult> result) {
    return [pending = std::move(pending), result = std::move(result)](int code, const std::string& message) {
        if (code > result->code) {
            result->code = code;
            result->message = message;
        }
        pending->done = true;
    };
}

}  // namespace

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

PlatformManager::PlatformManager() : adapter_(std::make_unique<AdapterBase>()) {}
PlatformManager::~PlatformManager() = default;

void PlatformManager::SetAdapter(std::unique_ptr<AdapterBase> adapter) {
    adapter_ = adapter ? std::move(adapter) : std::make_unique<AdapterBase>();
}

std::string PlatformManager::getAdConfig(const std::string& scene) const {
    const auto it = adConfig_.find(scene);
    return it == adConfig_.end() ? std::string() : it->second;
}

void PlatformManager::SetAdConfig(const std::string& scene, std::string adList) {
    adConfig_[scene] = std::move(adList);
}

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

engine::Routine PlatformManager::StrategyRoutine(std::vector<std::string> adList, Success success, Fail fail) {
    auto result = std::make_shared<StrategyResult>();
    for (std::size_t i = 0; i < adList.size(); ++i) {
        const std::string entry = Trim(adList[i]);
        if (entry == "rewardedAd") {
            auto pending = std::make_shared<PendingAnswer>();
            showVideo(RecordAnswer(pending, result));
            co_await engine::WaitForSeconds{0.1};
            // The condition sees the answer through a plain pointer (`pending` outlives the
            // wait): GCC 12 destroys a temporary of a co_await expression twice, which
            // would drop a captured shared pointer once too often.
            const PendingAnswer* answer = pending.get();
            co_await engine::WaitUntil([answer] { return answer->done; });
        } else if (entry == "customAd" || entry == "interstitialAd") {
            // A run of the same entry (as written) is one batch beside the rest of the list.
            int count = 1;
            while (i + 1 < adList.size() && adList[i + 1] == adList[i]) {
                ++count;
                ++i;
            }
            if (entry == "customAd") StartRoutine(CustomAdBatch(count));
            else StartRoutine(InterstitialBatch(count));
        }
        // Any other entry (a description, a kind this platform lacks) is skipped.
    }
    if (result->code != 0) {
        if (fail) fail(result->message);
    } else if (success) {
        success();
    }
}

engine::Routine PlatformManager::CustomAdBatch(int count) {
    // At the screen's centre, full width and a third of its height.
    constexpr int width = engine::Input::kDesignWidth;
    constexpr int height = engine::Input::kDesignHeight;
    for (int n = 0; n < count; ++n) {
        auto pending = std::make_shared<PendingAnswer>();
        showCustomAd(static_cast<float>(width / 2), static_cast<float>(height / 2), static_cast<float>(width),
                     static_cast<float>(height) / 3, [pending](int, const std::string&) { pending->done = true; });
        co_await engine::WaitForSeconds{0.1};
        const PendingAnswer* answer = pending.get();  // a plain pointer, as in StrategyRoutine
        co_await engine::WaitUntil([answer] { return answer->done; });
    }
}

engine::Routine PlatformManager::InterstitialBatch(int count) {
    for (int n = 0; n < count; ++n) {
        auto pending = std::make_shared<PendingAnswer>();
        showInterstitialAd([pending](int, const std::string&) { pending->done = true; });
        co_await engine::WaitForSeconds{0.1};
        const PendingAnswer* answer = pending.get();  // a plain pointer, as in StrategyRoutine
        co_await engine::WaitUntil([answer] { return answer->done; });
    }
}

void PlatformManager::showVideo(AdCallback callback) {
    ++videoCount;
    adapter_->showVideo(std::move(callback));
}

void PlatformManager::showInterstitialAd(AdCallback callback) { adapter_->showInterstitialAd(std::move(callback)); }

void PlatformManager::showCustomAd(float x, float y, float width, float height, AdCallback callback) {
    adapter_->showCustomAd(x, y, width, height, std::move(callback));
}

void PlatformManager::showBanner(bool force) {
    if (force || (openBanner && adapter_->isBannerOpened())) adapter_->showBanner();
}

void PlatformManager::hideBanner() { adapter_->hideBanner(); }

bool PlatformManager::isBannerOpened() const { return openBanner && adapter_->isBannerOpened(); }

}  // namespace publisher
