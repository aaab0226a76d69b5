/*
 * Sells the unlocking of a world and shows the remaining wait once it has begun. OnShow looks the
 * world up by ID, stores it and chooses the price view or the countdown. OnUpdate polls the same
 * unlock state and closes the window when the world is open. Both buttons go through UnlockWorld,
 * with the video path acting only after its callback runs.
 */
#include "game/economy/windows/UIUnlockWorld.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldManager.h"
#include "game/economy/windows/UnlockTexts.h"
#include "game/economy/windows/WorldCameraWatch.h"
#include "game/platform/AdManager.h"

namespace game {

namespace {
void SetActive(engine::Node* node, bool active) {
    if (node && node->activeSelf() != active) node->SetActive(active);
}
}  // namespace

void UIUnlockWorld::OnShow(const UIArgs& args) {
    const int* worldID = UIArg<int>(args);
    WorldInfo* world = nullptr;
    if (!worldID) ErrLog("UIUnlockWorld needs the world's WorldID as a 32-bit integer");
    else if (!(world = WorldManager::Instance().GetWorldInfo(*worldID)))
        ErrLog("UIUnlockWorld: there is no world ", *worldID);
    if (!world) {
        // A refused argument closes only a window that shows nothing; one already showing a world
        // keeps it.
        if (!showing_) CloseForm();
        return;
    }
    showing_ = true;
    worldInfo = world;
    // Only a running wait selects the countdown; any other state shows the price.
    if (world->UnlockInfo->UnlockProgress() == UnlockProgressType::WaitTimeLock) ShowWaitUnlockInfo();
    else ShowUnlockInfo();
}

// Swaps the two panels and fills in the time at once, so no stale countdown is visible before the
// next OnUpdate.
void UIUnlockWorld::ShowWaitUnlockInfo() {
    SetActive(LeftTime, true);
    SetActive(BuildInfo, false);
    if (worldInfo && lb_leftTime)
        lb_leftTime->SetText(UnlockTexts::CountdownText(worldInfo->UnlockInfo->LeftUnlockTime()));
}

void UIUnlockWorld::ShowUnlockInfo() {
    SetActive(LeftTime, false);
    SetActive(BuildInfo, true);
    if (!worldInfo) return;
    const double price = worldInfo->UnlockInfo->GetUnlockCost();
    if (lb_unlockCost) lb_unlockCost->SetText(UnlockTexts::PriceText(price));
    if (lb_unlockTime) lb_unlockTime->SetText(UnlockTexts::WaitTimeText(worldInfo->UnlockInfo->UnlockAllSecAction()));
    // Decided once per show, so gold earned while the window is open does not enable the button
    // until the view is shown again.
    if (btnOK) btnOK->interactable = UnlockTexts::EnoughGold(price);
}

void UIUnlockWorld::OnUpdate() {
    if (!worldInfo) return;
    switch (worldInfo->UnlockInfo->UnlockProgress()) {
        case UnlockProgressType::WaitTimeLock:
            if (lb_leftTime) lb_leftTime->SetText(UnlockTexts::CountdownText(worldInfo->UnlockInfo->LeftUnlockTime()));
            break;
        // Ends the offer once the world opens, for example when the wait runs out.
        case UnlockProgressType::Unlock: CloseForm(); break;
        default: break;
    }
}

const WindowButtons<UIUnlockWorld>& UIUnlockWorld::Buttons() {
    static const WindowButtons<UIUnlockWorld> buttons = {{"btnOK", &UIUnlockWorld::PressOK},
                                                         {"btnAd", &UIUnlockWorld::PressAd}};
    return buttons;
}

void UIUnlockWorld::OnClick(const std::string& name) {
    if (!Buttons().Press(*this, name)) BaseUI::OnClick(name);
}

void UIUnlockWorld::PressOK() {
    // The window stays open if the unlock is refused.
    if (worldInfo && worldInfo->UnlockWorld(false)) CloseForm();
}

void UIUnlockWorld::PressAd() {
    if (!worldInfo) return;
    // The window may close or switch worlds during the video, so it is held weakly and the world
    // is fixed at the press. That world must outlive the video.
    engine::Weak<UIUnlockWorld> self(this);
    WorldInfo* world = worldInfo;
    AdManager::Instance()->ShowRewardAd(
        AdWatchType::UnLockFactoryShop,
        [self, world] {
            if (!world->UnlockWorld(true)) return;
            // The unlock stands even if the window has gone; a window now showing another world is
            // left open.
            if (UIUnlockWorld* me = self.Get(); me && me->worldInfo == world) me->CloseForm();
        },
        true, false);
}

void UIUnlockWorld::OnClose() {
    showing_ = false;
    SetWorldCameraWatch(WatchType::Move, nullptr);
    EventManager::Instance().EmitEvent(EventEnum::CloseTouchUI);
}

}  // namespace game
