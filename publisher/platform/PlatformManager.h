#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "publisher/platform/AdCallback.h"
#include "publisher/platform/AdapterBase.h"

namespace publisher {

/// The platform layer's single entry point for the game: it owns the ad network
/// adapter and runs the ad strategies, named scenes of the game ("home",
/// "interstitial", "func_open", "func_close") mapped to comma-separated lists of ad
/// kinds ("rewardedAd", "interstitialAd", "customAd"). Until a strategy is configured
/// for a scene, its list is empty and showing it shows nothing.
class PlatformManager : public engine::Behaviour {
public:
    using Success = std::function<void()>;
    using Fail = std::function<void(const std::string& message)>;

    /// The live one, or a new persistent object "PlatformManager" carrying it.
    static PlatformManager* Instance();

    PlatformManager();
    ~PlatformManager() override;

    /// The adapter; AdapterBase (every ad answered at once with 0) until one is set.
    AdapterBase& adapter() { return *adapter_; }
    /// Replaces the adapter (a network's, or a test's); null puts the default back.
    void SetAdapter(std::unique_ptr<AdapterBase> adapter);

    /// The strategy text configured for a scene; empty when there is none.
    std::string getAdConfig(const std::string& scene) const;
    /// Sets the strategy of a scene (the remote configuration's ad mode).
    void SetAdConfig(const std::string& scene, std::string adList);
    /// The entries of a strategy text, split at commas, trimmed, empty ones dropped.
    static std::vector<std::string> SplitAdList(const std::string& text);

    /// Runs the strategy configured for `scene`.
    void showAd(const std::string& scene, Success success = nullptr, Fail fail = nullptr);
    /// Runs the entries in order: a rewarded video is waited for, runs of
    /// interstitials or native ads go on beside the rest, one after the other. The end
    /// calls `fail` with the message of the worst rewarded answer, or `success`.
    void showAd(const std::string& scene, const std::vector<std::string>& adList, Success success = nullptr,
                Fail fail = nullptr);

    /// Counts the video and asks the adapter for it.
    void showVideo(AdCallback callback);
    void showInterstitialAd(AdCallback callback);
    void showCustomAd(float x, float y, float width, float height, AdCallback callback);
    /// A banner only when forced, or when banners are switched on and the adapter can show one.
    void showBanner(bool force);
    void hideBanner();
    /// False whenever banners are switched off.
    bool isBannerOpened() const;

    /// Remote switch "OpenBanner".
    bool openBanner = false;
    /// Rewarded videos requested since start.
    int videoCount = 0;

private:
    engine::Routine StrategyRoutine(std::vector<std::string> adList, Success success, Fail fail);
    engine::Routine CustomAdBatch(int count);
    engine::Routine InterstitialBatch(int count);

    static inline engine::Weak<PlatformManager> instance_;
    std::unique_ptr<AdapterBase> adapter_;
    std::map<std::string, std::string> adConfig_;
};

}  // namespace publisher
