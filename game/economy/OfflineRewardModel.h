#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/core/LogClass.h"

namespace game {

/// What the offline-earnings window computes and pays, without the window: the
/// reward for an absence, its texts, and the three ways to take it (as it is, twice
/// for a rewarded video, three times for 50 diamonds). One opening pays at most once:
/// a video reward that arrives after the reward was taken another way pays nothing.
class OfflineRewardModel : public LogClass {
public:
    /// Asks for a rewarded video (ad type Offline); `onWatched` runs only when the
    /// video was watched to the end.
    using VideoRequest = std::function<void(std::function<void()> onWatched)>;

    OfflineRewardModel();

    /// The reward of the current opening: gold per second × min(absence, cap) × factor.
    double money = 0;

    VideoRequest showVideo;
    /// Run after a payment, before closeWindow: the window's gold flight.
    std::function<void()> playGoldFlight;
    /// Run when the window is to close.
    std::function<void()> closeWindow;

    static std::string AdRatioText();       // "x2"
    static std::string DiamondRatioText();  // "x3"
    static std::string DiamondCostText();   // "50"
    /// The reward floored and in short form ("1.5K"); empty when nothing is offered.
    const std::string& MoneyText() const { return moneyText_; }

    /// An opening with the absence in seconds. Nothing to pay (no production, no
    /// absence) closes at once; a negative absence is refused with an error.
    void OnShow(std::int64_t endSecTime);
    /// An opening without the absence: logs "没有消息内容", clears the text and closes.
    void OnShowWithoutArgument();
    /// Writes MoneyText anew for the same amount (after a notation change).
    void RefreshMoneyText();
    /// "btnClose", "btnAD" or "btnDiamond".
    void OnClick(const std::string& name);

    /// Pays `money` and closes.
    void TakeReward();
    /// Asks for a video; on a watched video pays 2 × `money` and closes.
    void TakeRewardByVideo();
    /// With 50 diamonds (else "DiamondNoEnough" and the window stays): pays 3 × `money`,
    /// takes the diamonds and closes.
    void TakeRewardByDiamond();

    /// An opening whose reward has not been paid yet.
    bool CanPay() const { return open_; }

private:
    void Pay(double gold, int diamondCost);
    void Close();

    bool open_ = false;
    std::uint64_t opening_ = 0;  // tells a late video reward which opening it belongs to
    std::string moneyText_;
    std::shared_ptr<OfflineRewardModel*> self_;  // video callbacks hold it weakly
};

}  // namespace game
