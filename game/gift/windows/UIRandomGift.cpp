/*
 * Offers one gift at two prices, the plain amount at once or AdRatio times as much after a video.
 * The video can answer late, so its callback holds its own references to the gift and to the
 * settled flag of that opening. Pay and the callback both set that flag, which keeps the two
 * routes from paying the same gift twice.
 */
#include "game/gift/windows/UIRandomGift.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/economy/BigNumber.h"
#include "game/economy/PlayerManager.h"
#include "game/gift/GiftMgr.h"
#include "game/platform/AdManager.h"
#include "game/ui/UI.h"
#include "game/ui/effect/GoldFlight.h"

namespace game {

namespace {
constexpr const char* kShowOKRoutine = "ShowOKLater";
}  // namespace

bool UIRandomGift::CheckArgs(const UIArgs& args) { return CheckGiftArgs(*this, args); }

void UIRandomGift::OnShow(const UIArgs& args) {
    giftInfo = *UIArg<std::shared_ptr<GiftInfo>>(args);
    // A new flag per opening: a video still pending from an earlier opening keeps the old one, so
    // neither gift can settle the other.
    settled_ = std::make_shared<bool>(false);
    GiftMgr::Instance().RemoveGift(giftInfo.get());
    if (lb_count) lb_count->SetText(BigNumber(giftInfo->Reward).ToString());
    if (lb_ADcount) lb_ADcount->SetText(BigNumber(giftInfo->Reward * AdRatio).ToString());
    if (btnOK) btnOK->SetActive(false);
    // A timer left from an earlier opening would reveal "btnOK" too soon.
    StopRoutine(kShowOKRoutine);
    StartRoutine(ShowOKLater(), kShowOKRoutine);
}

engine::Routine UIRandomGift::ShowOKLater() {
    co_await engine::WaitForSeconds{OKDelay};
    if (btnOK) btnOK->SetActive(true);
}

// settled_ stays as it is, so a video asked for before closing can still pay.
void UIRandomGift::OnClose() {
    giftInfo.reset();
    StopRoutine(kShowOKRoutine);
}

const WindowButtons<UIRandomGift>& UIRandomGift::Buttons() {
    static const WindowButtons<UIRandomGift> buttons = {{"btnOK", &UIRandomGift::PressOK},
                                                        {"btnAD", &UIRandomGift::PressAD}};
    return buttons;
}

void UIRandomGift::OnClick(const std::string& name) {
    if (!Buttons().Press(*this, name)) BaseUI::OnClick(name);
}

void UIRandomGift::PressOK() {
    if (giftInfo) Pay(giftInfo->Reward);
}

void UIRandomGift::PressAD() {
    if (!giftInfo) return;
    // The video pays the gift it was asked for, once, even if it answers after the
    // window closed; a gift already taken with "btnOK" is not paid again.
    std::shared_ptr<GiftInfo> gift = giftInfo;
    std::shared_ptr<bool> settled = settled_;
    engine::Weak<UIRandomGift> self(this);
    AdManager::Instance()->ShowRewardAd(AdWatchType::Gift, [self, gift, settled] {
        if (*settled) return;
        UIRandomGift* me = self.Get();
        // With a reward of 50 both paths pay 500. If the window still shows this gift, Pay also
        // plays the flight and closes; if it is gone, closed or showing another gift, the gold is
        // added without touching it.
        if (me && me->giftInfo == gift) {
            me->Pay(gift->Reward * AdRatio);
            return;
        }
        *settled = true;
        PlayerManager::Instance().GoldInterface().AddGold(gift->Reward * AdRatio);
    });
}

void UIRandomGift::Pay(double gold) {
    *settled_ = true;
    giftInfo.reset();
    PlayerManager::Instance().GoldInterface().AddGold(gold);
    PlayGoldFlight(*this, startNode ? startNode : node());
    CloseForm();
}

}  // namespace game
