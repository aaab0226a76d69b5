#pragma once

#include <functional>
#include <string>

namespace publisher::simulated {

enum class AdKind { Rewarded, Interstitial, Banner, Native };

/// Shows the simulated network's ads to the player (on a desktop, placeholders over
/// the game). Called from the network's threads; an implementation moves its work to
/// the thread that owns its drawing.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    /// A full-screen ad (rewarded video or interstitial) that plays for `seconds`;
    /// `closed(watchedToEnd)` is called once when the player closes it.
    virtual void ShowFullScreen(AdKind kind, double seconds, std::function<void(bool watchedToEnd)> closed) = 0;
    /// A view added to the activity: a banner strip (bottom) or a native ad (centre).
    /// A native view's close control calls `closed`; `viewId` names it for RemoveView.
    virtual void ShowView(AdKind kind, int viewId, std::function<void()> closed) = 0;
    virtual void RemoveView(int viewId) = 0;
    /// The network's exit dialog; `answered(confirmed)` is called once.
    virtual void ShowExitDialog(std::function<void(bool confirmed)> answered) = 0;
};

}  // namespace publisher::simulated
