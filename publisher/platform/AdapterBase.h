#pragma once

#include <string>

#include "publisher/platform/AdCallback.h"

namespace publisher {

/// The ad network adapter: the only code that talks to an ad network. These defaults
/// stand in for a network on a desktop: every ad is logged and answered at once
/// with 0, so every rewarded request pays its reward. A network's adapter overrides
/// the operations it serves; an absent callback is skipped.
class AdapterBase {
public:
    virtual ~AdapterBase() = default;

    virtual void showVideo(AdCallback cb);
    virtual void showInterstitialAd(AdCallback cb);
    /// A native ad; the position and size are hints a network may ignore.
    virtual void showCustomAd(float x, float y, float width, float height, AdCallback cb);
    virtual void showBanner();
    virtual void hideBanner();
    virtual bool isBannerOpened() const { return true; }
    virtual void pause() {}
    virtual void resume() {}
    virtual void update() {}

    /// The last callbacks handed over, as a network adapter answers them later.
    AdCallback rewardedCallback;
    AdCallback interstitialCallback;
};

}  // namespace publisher
