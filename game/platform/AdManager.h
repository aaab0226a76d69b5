#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/core/SingletonMonoBehavior.h"
#include "game/persistence/SaveBoolData.h"
#include "game/platform/AdWatchType.h"

namespace game {

/// The only door through which game code asks for ads. A rewarded request runs its
/// reward action only for a video watched to the end, or at once while the player
/// has no ads (unless the caller must show the video). It also owns the interstitial
/// request, which the 21st wired button press since the last ad request fires, and
/// forwards window shows and closes to the platform's ad strategies.
class AdManager : public SingletonMonoBehavior<AdManager> {
public:
    AdManager();

    /// Nothing reads it.
    bool ShowTip = true;
    /// The permanent no-ads privilege.
    SaveBoolData isNoAddData;

    void Init() override;

    bool isForeverNoAdd() const;
    /// The permanent privilege or the timed NoAd buff.
    bool isNoAdd() const;
    void SetForeverNoAdd();
    /// Always true: a request is always answered (by a video or by the privilege).
    bool IsRewardADReady() const;

    void ShowRewardAd(AdWatchType adWatchType, std::function<void()> action, bool showmessage = false,
                      bool mustShow = false);
    /// Restarts the press count; with no ads (and not `mustShow`) pays at once; otherwise
    /// asks for a video and pays only on code 0. `showmessage` has no effect.
    void ShowRewardAd(AdWatchType adWatchType, std::function<void(AdWatchType)> action, bool showmessage = false,
                      bool mustShow = false);
    /// The same for callers that carry arguments: the reward calls callFun(type, args).
    template <class T>
    void ShowRewardAd(AdWatchType adWatchType,
                      std::type_identity_t<std::function<void(AdWatchType, const std::vector<T>&)>> callFun,
                      bool mustShow, std::vector<T> args) {
        ShowRewardAd(
            adWatchType,
            std::function<void(AdWatchType)>([callFun = std::move(callFun), args = std::move(args)](AdWatchType type) {
                if (callFun) callFun(type, args);
            }),
            false, mustShow);
    }

    /// Restarts the press count and, unless the player has no ads, runs the
    /// "interstitial" strategy.
    void ShowInterstitialAD();
    void ShowBannerAD();
    void HideBannerAD();
    void ShowVoiceFail();
};

}  // namespace game
