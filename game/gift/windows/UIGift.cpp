/*
 * Shows one gift and pays its gold when "btnOK" is pressed. CheckGiftArgs vets the arguments,
 * OnShow takes the gift over from GiftMgr, and giftInfo then doubles as the "not yet paid" mark
 * that PressOK and OnClose clear.
 */
#include "game/gift/windows/UIGift.h"

#include "engine/ui/Text.h"
#include "game/economy/BigNumber.h"
#include "game/economy/PlayerManager.h"
#include "game/gift/GiftMgr.h"
#include "game/gift/windows/UIRandomGift.h"
#include "game/platform/AdManager.h"
#include "game/ui/effect/GoldFlight.h"

namespace game {

bool CheckGiftArgs(const BaseUI& window, const UIArgs& args) {
    const auto* gift = UIArg<std::shared_ptr<GiftInfo>>(args);
    if (gift && *gift) return true;
    window.ErrLog("the argument is not a gift (a GiftInfo); nothing is shown");
    return false;
}

bool UIGift::CheckArgs(const UIArgs& args) { return CheckGiftArgs(*this, args); }

void UIGift::OnShow(const UIArgs& args) {
    // Dereferences without a check, so CheckArgs must have accepted the same arguments. Holding
    // the shared pointer first keeps the gift alive once GiftMgr drops it.
    giftInfo = *UIArg<std::shared_ptr<GiftInfo>>(args);
    GiftMgr::Instance().RemoveGift(giftInfo.get());
    if (lb_count) lb_count->SetText(BigNumber(giftInfo->Reward).ToString());
}

void UIGift::OnClose() { giftInfo.reset(); }

const WindowButtons<UIGift>& UIGift::Buttons() {
    static const WindowButtons<UIGift> buttons = {{"btnOK", &UIGift::PressOK}};
    return buttons;
}

void UIGift::OnClick(const std::string& name) {
    if (!Buttons().Press(*this, name)) BaseUI::OnClick(name);
}

void UIGift::PressOK() {
    if (!giftInfo) return;  // already paid
    const double gold = giftInfo->Reward;
    // Cleared before paying, so a second press stops at the guard above.
    giftInfo.reset();
    PlayerManager::Instance().GoldInterface().AddGold(gold);
    PlayGoldFlight(*this, startNode ? startNode : node());
    CloseForm();
    AdManager::Instance()->ShowInterstitialAD();
}

}  // namespace game
