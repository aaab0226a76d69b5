/*
 * Shows and hides the flyer for its window: the FlyReward event starts a flight, while opening or
 * closing the window stops it.
 */
#include "game/flight/UIFlyGoldGif.h"

#include "engine/scene/Node.h"
#include "game/flight/FlyGoldMgr.h"
#include "game/flight/FlyReward.h"

namespace game {

void UIFlyGoldGif::Awake() {
    BaseUI::Awake();
    HideFlyer();
    RegEvent(EventEnum::FlyReward, [this] { OnFlyReward(); });
}

void UIFlyGoldGif::OnShow(const UIArgs&) { HideFlyer(); }

void UIFlyGoldGif::OnClose() {
    HideFlyer();
    // The stopped flight no longer reaches its own completion, which would have cleared this.
    FlyGoldMgr::Instance().isFly = false;
}

void UIFlyGoldGif::OnFlyReward() {
    if (!flyReward) {
        ErrLog("no flyer in the template; the flyer set up is dropped");
        // No flight starts that could clear the flag later, so it is released here.
        FlyGoldMgr::Instance().isFly = false;
        return;
    }
    flyReward->node()->SetActive(true);
    flyReward->StartFly();
}

void UIFlyGoldGif::HideFlyer() {
    if (!flyReward) return;
    flyReward->StopAnim();
    flyReward->currentType = FlyRewardType::None;
    flyReward->node()->SetActive(false);
}

}  // namespace game
