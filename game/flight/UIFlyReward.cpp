/*
 * Shows one offer and settles it by video or by declining. CheckArgs and OnShow both read the
 * arguments through OfferOf, so they follow the same rules. OnShow stores the type and gold and
 * gives each opening a serial number and a new paid flag; PressAd copies these into its callback,
 * which may run after the window has moved on to another offer. PressClose may leave a reminder
 * instead of paying.
 */
#include "game/flight/UIFlyReward.h"

#include <cmath>
#include <tuple>

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/economy/BigNumber.h"
#include "game/economy/BuffManager.h"
#include "game/economy/PlayerManager.h"
#include "game/flight/FlyGoldMgr.h"
#include "game/flight/FlyOffer.h"
#include "game/platform/AdManager.h"
#include "game/ui/UI.h"
#include "game/ui/effect/GoldFlight.h"

namespace game {

// A mistyped type becomes None and a missing gold becomes 0, so nothing is reported here;
// CheckArgs does the refusing.
std::pair<FlyRewardType, double> UIFlyReward::OfferOf(const UIArgs& args) {
    FlyGoldMgr& mgr = FlyGoldMgr::Instance();
    if (args.empty()) return {mgr.currentType, mgr.reward};
    const FlyRewardType* type = UIArg<FlyRewardType>(args);
    const double* gold = UIArg<double>(args, 1);
    return {type ? *type : FlyRewardType::None, gold ? *gold : 0.0};
}

bool UIFlyReward::CheckArgs(const UIArgs& args) {
    if (!args.empty() && !UIArg<FlyRewardType>(args)) {
        ErrLog("the argument is not a FlyRewardType; no offer is shown");
        return false;
    }
    if (args.size() > 1 && !UIArg<double>(args, 1)) {
        ErrLog("the second argument is not the offer's gold (a double); no offer is shown");
        return false;
    }
    const FlyRewardType type = OfferOf(args).first;
    if (!FlyOffer::Of(type)) {
        ErrLog(fmt::format("not find currentType:{0}", EnumName(type)));
        return false;
    }
    return true;
}

// Rounds toward zero, so 90.9 seconds read as "90s".
std::string UIFlyReward::MoneyText(FlyRewardType type, double gold, float buffSeconds) {
    if (type == FlyRewardType::Coin) return BigNumber(gold).ToString();
    return engine::ToString(static_cast<long long>(std::trunc(buffSeconds))) + "s";
}

void UIFlyReward::OnShow(const UIArgs& args) {
    ++showSerial_;
    // A new flag rather than a reset one: callbacks of an earlier opening keep the old flag, so
    // paying that offer does not mark this one as paid.
    settled_ = std::make_shared<bool>(false);
    std::tie(currentType, reward) = OfferOf(args);
    // Read once at opening; reminders that appear or expire later do not change it.
    addWaitMain = !FlyGoldMgr::Instance().HasWaitMainType(currentType);
    for (FlyRewardType type : {FlyRewardType::Speed, FlyRewardType::Coin, FlyRewardType::Boost,
                               FlyRewardType::AutoCollect, FlyRewardType::AddItem, FlyRewardType::AddCapacity})
        if (engine::Node* panel = PanelOf(type)) panel->SetActive(type == currentType);
    engine::Node* panel = PanelOf(currentType);
    engine::Node* label = panel ? panel->Find("lb_money") : nullptr;
    if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr)
        text->SetText(MoneyText(currentType, reward, FlyGoldMgr::Instance().GetFlyBuffTime(currentType)));
}

void UIFlyReward::OnClose() { FlyGoldMgr::Instance().isFly = false; }

engine::Node* UIFlyReward::PanelOf(FlyRewardType type) const {
    switch (type) {
        case FlyRewardType::Speed: return Speed;
        case FlyRewardType::Coin: return Coin;
        case FlyRewardType::Boost: return Boost;
        case FlyRewardType::AutoCollect: return AutoCollect;
        case FlyRewardType::AddItem: return AddItem;
        case FlyRewardType::AddCapacity: return AddCapacity;
        default: return nullptr;
    }
}

const WindowButtons<UIFlyReward>& UIFlyReward::Buttons() {
    static const WindowButtons<UIFlyReward> buttons = {{"btnAD", &UIFlyReward::PressAd},
                                                       {"btnClose", &UIFlyReward::PressClose}};
    return buttons;
}

void UIFlyReward::OnClick(const std::string& name) {
    if (!Buttons().Press(*this, name)) BaseUI::OnClick(name);
}

void UIFlyReward::PressAd() {
    const FlyOffer* offer = FlyOffer::Of(currentType);
    if (!offer) return;
    // The offer pays once, whether the platform answers one request twice, the player
    // asks twice before the first answer, or the answer comes after the window closed.
    std::shared_ptr<bool> paid = settled_;
    // currentType and reward are overwritten by the next OnShow, so the callback needs its own
    // copies.
    const FlyRewardType type = currentType;
    const double gold = reward;
    const int serial = showSerial_;
    engine::Weak<UIFlyReward> self(this);
    AdManager::Instance()->ShowRewardAd(offer->adWatchType, [self, paid, type, gold, serial] {
        // The flag is set before paying, so a repeated answer stops here.
        if (*paid) return;
        *paid = true;
        UIFlyReward* me = self.Get();
        if (me) me->Pay(type, gold);
        FlyGoldMgr::Instance().GetFlyType(type);
        // If offer 1 is answered while offer 2 is open, serial 1 differs from 2: offer 1 is paid
        // and offer 2 stays open.
        if (me && me->showSerial_ == serial && UI::Instance()->GetShowForm<UIFlyReward>() == me) me->CloseForm();
    });
}

void UIFlyReward::Pay(FlyRewardType type, double gold) {
    const FlyOffer* offer = FlyOffer::Of(type);
    if (!offer) return;
    if (type == FlyRewardType::Coin) {
        PlayerManager::Instance().GoldInterface().AddGold(gold);
        PlayGoldFlight(*this, startNode ? startNode : node());
        return;
    }
    // The time comes from the same call that fed the panel text.
    BuffManager::Instance().AddBuffTime(offer->buffType, FlyGoldMgr::Instance().GetFlyBuffTime(type));
}

void UIFlyReward::PressClose() {
    if (addWaitMain) FlyGoldMgr::Instance().AddWaitMainType(currentType, reward);
    // Cleared so that a second press cannot add a second reminder for this opening.
    addWaitMain = false;
    CloseForm();
}

}  // namespace game
