/*
 * Prices an absence and pays it out once. OnShow computes money and sets open_, each of the three
 * ways to take the reward checks open_ first, and all of them end in Pay, which clears the flag,
 * settles the debt with OffLineManager, credits the purse and closes the window. A video answers
 * later through a callback, so opening_ and self_ let that callback recognise an opening or a
 * model that is gone.
 */
#include "game/economy/OfflineRewardModel.h"

#include <algorithm>
#include <cmath>

#include "engine/text/NumberFormat.h"
#include "game/economy/BigNumber.h"
#include "game/economy/OffLineManager.h"
#include "game/economy/PlayerManager.h"

namespace game {

OfflineRewardModel::OfflineRewardModel() : self_(std::make_shared<OfflineRewardModel*>(this)) { logName = "UIOffline"; }

std::string OfflineRewardModel::AdRatioText() { return "x" + engine::ToString(OffLineManager::OFFLINEADRATIO); }
std::string OfflineRewardModel::DiamondRatioText() {
    return "x" + engine::ToString(OffLineManager::OFFLINEDIAMONDRATIO);
}
std::string OfflineRewardModel::DiamondCostText() { return engine::ToString(OffLineManager::OFFLINEDIAMONDCOST); }

void OfflineRewardModel::OnShow(std::int64_t endSecTime) {
    // A new number for each opening makes video callbacks from earlier ones fail their comparison.
    ++opening_;
    OffLineManager& offline = OffLineManager::Instance();
    if (endSecTime < 0) {
        ErrLog("offline time is negative: " + engine::ToString(endSecTime));
        money = 0;
    } else {
        // The cap is compared in single precision, as the reward has always been figured.
        const float seconds = std::min(static_cast<float>(endSecTime), static_cast<float>(offline.MAXOFFLINETIME));
        // At 10 gold per second, 1000 seconds away, a cap of 300 and a factor of 1, the reward is
        // 10 × 300 × 1 = 3000.
        money = offline.ProduceSpeedSec() * seconds * offline.OffTimeRewardMul;
    }
    RefreshMoneyText();
    // An infinite or NaN product is treated like an empty reward, so it can never reach the purse.
    open_ = money != 0 && std::isfinite(money);
    if (!open_) Close();
}

// Only the text is floored: for 1500.7 it is made from 1500, while money keeps the fraction and is
// paid with it.
void OfflineRewardModel::RefreshMoneyText() { moneyText_ = BigNumber(std::floor(money)).ToValue(false); }

void OfflineRewardModel::OnShowWithoutArgument() {
    ++opening_;
    ErrLog("没有消息内容");
    money = 0;
    moneyText_.clear();
    open_ = false;
    Close();
}

void OfflineRewardModel::OnClick(const std::string& name) {
    if (name == "btnClose") TakeReward();
    else if (name == "btnAD") TakeRewardByVideo();
    else if (name == "btnDiamond") TakeRewardByDiamond();
    else WarnLog("no button " + name);
}

void OfflineRewardModel::TakeReward() {
    if (open_) Pay(money, 0);
}

void OfflineRewardModel::TakeRewardByVideo() {
    if (!open_) return;
    if (!showVideo) {
        ErrLog("no rewarded video to show for the offline reward");
        return;
    }
    // The weak pointer expires with the model, so a video finishing after its destruction touches
    // nothing.
    std::weak_ptr<OfflineRewardModel*> self = self_;
    const std::uint64_t opening = opening_;
    showVideo([self, opening] {
        const auto alive = self.lock();
        if (!alive) return;
        OfflineRewardModel& model = **alive;
        if (model.open_ && model.opening_ == opening) model.Pay(model.money * OffLineManager::OFFLINEADRATIO, 0);
    });
}

void OfflineRewardModel::TakeRewardByDiamond() {
    if (!open_) return;
    // The balance is checked before Pay, because Pay takes the diamonds without checking again.
    if (!PlayerManager::Instance().GoldInterface().CheckEnoughCount(PrizeType::Diamond,
                                                                    OffLineManager::OFFLINEDIAMONDCOST, true))
        return;
    Pay(money * OffLineManager::OFFLINEDIAMONDRATIO, OffLineManager::OFFLINEDIAMONDCOST);
}

void OfflineRewardModel::Pay(double gold, int diamondCost) {
    // Cleared first, so a callback run further down cannot pay the same opening twice.
    open_ = false;
    // The gold and the end of the debt are written in the same frame's commit.
    OffLineManager::Instance().OfflineCollected();
    IGoldInterface& purse = PlayerManager::Instance().GoldInterface();
    purse.AddGold(gold);
    if (diamondCost != 0) purse.AddDiamond(-diamondCost);
    if (playGoldFlight) playGoldFlight();
    Close();
}

void OfflineRewardModel::Close() {
    if (closeWindow) closeWindow();
}

}  // namespace game
