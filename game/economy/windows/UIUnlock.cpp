/*
 * Sells the unlocking of a factory in the current world and follows the wait until it opens.
 * OnShow resolves the sort ID, stores the factory and picks one of two views: the price offer or
 * the countdown. OnUpdate then polls the unlock state, refreshing the countdown and closing the
 * window once the factory is open. Gold and video presses both end in UnlockFactory, and the
 * window closes only if that succeeds.
 */
#include "game/economy/windows/UIUnlock.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/LanguageConfig.h"
#include "game/core/EventManager.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/IGuideProgressInterface.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldManager.h"
#include "game/economy/windows/UnlockTexts.h"
#include "game/platform/AdManager.h"
#include "game/ui/UI.h"
#include "game/util/ExtendMethod.h"

namespace game {

namespace {
// Skips nodes already in the wanted state, so repeated shows do not toggle them again.
void SetActive(engine::Node* node, bool active) {
    if (node && node->activeSelf() != active) node->SetActive(active);
}
}  // namespace

void UIUnlock::Awake() {
    BaseUI::Awake();
    // There may be no guide, in which case the window works without being a tutorial target.
    if (IGuideProgressInterface* guide = WorldManager::Instance().Guide())
        guide->SetGuideInterfaceInfo(GuideType::BtnUnlockFactory, this);
}

void UIUnlock::OnShow(const UIArgs& args) {
    const int* sortID = UIArg<int>(args);
    WorldInfo* world = WorldManager::Instance().CurrentWorldInfo;
    FactoryInfo* factory = nullptr;
    if (!sortID) {
        ErrLog("UIUnlock needs the factory's SortID as a 32-bit integer");
    } else if (!world || *sortID < 1 || *sortID > static_cast<int>(world->FactoryList.size())) {
        ErrLog("UIUnlock: the current world has no factory ", *sortID);
    } else {
        // Sort IDs start at 1 and the list at 0: in a list of ten, ID 10 reads index 9, while 0
        // and 11 were refused above.
        factory = world->FactoryList[static_cast<std::size_t>(*sortID - 1)].get();
    }
    if (!factory) {
        // The previous content stays when the window is open; a closed one stays closed.
        if (!showing_) CloseForm();
        return;
    }
    // Set only after a factory is found, so a later bad argument leaves the open window and its
    // content alone.
    showing_ = true;
    factoryInfo = factory;
    if (const LanguageConfig* language = ConfigManager::GetConfig<LanguageConfig>(); language && lb_title)
        lb_title->SetText(language->GetStringContent("factory_title_" + std::to_string(factory->SortID)));
    if (icon) ExtendMethod::SetImage(icon, "factory_" + std::to_string(factory->SortID), false);
    // Every state other than the running wait gets the price view.
    if (factory->UnlockInfo->UnlockProgress() == UnlockProgressType::WaitTimeLock) ShowWaitUnlockInfo();
    else ShowUnlockInfo();
}

// Paying is no longer possible during the wait, so OK gives way to the video button.
void UIUnlock::ShowWaitUnlockInfo() {
    if (btnOK) SetActive(btnOK->node(), false);
    SetActive(btnAd, true);
    SetActive(LeftTime, true);
    SetActive(BuildInfo, false);
    if (factoryInfo && lb_leftTime)
        lb_leftTime->SetText(UnlockTexts::CountdownText(factoryInfo->UnlockInfo->LeftUnlockTime()));
}

// Undoes what the countdown view switched, because the same window instance can show either view
// in turn.
void UIUnlock::ShowUnlockInfo() {
    SetActive(LeftTime, false);
    SetActive(BuildInfo, true);
    if (!factoryInfo) return;
    const double price = factoryInfo->UnlockInfo->GetUnlockCost();
    if (lb_unlockCost) lb_unlockCost->SetText(UnlockTexts::PriceText(price));
    if (lb_unlockTime) lb_unlockTime->SetText(UnlockTexts::WaitTimeText(factoryInfo->UnlockInfo->UnlockAllSecAction()));
    if (btnOK) {
        SetActive(btnOK->node(), true);
        // Evaluated when the view is shown; OnUpdate does not refresh it while the window stays
        // open.
        btnOK->interactable = UnlockTexts::EnoughGold(price);
    }
    SetActive(btnAd, false);
}

void UIUnlock::OnUpdate() {
    if (!factoryInfo) return;
    switch (factoryInfo->UnlockInfo->UnlockProgress()) {
        case UnlockProgressType::WaitTimeLock:
            if (lb_leftTime)
                lb_leftTime->SetText(UnlockTexts::CountdownText(factoryInfo->UnlockInfo->LeftUnlockTime()));
            break;
        // Reached when the factory opens while this window is up, whichever way the unlock came
        // about.
        case UnlockProgressType::Unlock: CloseForm(); break;
        default: break;
    }
}

const WindowButtons<UIUnlock>& UIUnlock::Buttons() {
    static const WindowButtons<UIUnlock> buttons = {{"btnOK", &UIUnlock::PressOK}, {"btnAd", &UIUnlock::PressAd}};
    return buttons;
}

void UIUnlock::OnClick(const std::string& name) {
    if (!Buttons().Press(*this, name)) BaseUI::OnClick(name);
}

void UIUnlock::PressOK() {
    // A refused unlock keeps the window open so the player can still choose.
    if (factoryInfo && factoryInfo->UnlockFactory(false)) CloseForm();
}

void UIUnlock::PressAd() {
    if (!factoryInfo) return;
    // The callback can run after the window is gone or shows another factory. It therefore holds
    // the window weakly and remembers the factory of the press, which must stay alive until the
    // video ends.
    engine::Weak<UIUnlock> self(this);
    FactoryInfo* factory = factoryInfo;
    AdManager::Instance()->ShowRewardAd(
        AdWatchType::UnLockWorkShop,
        [self, factory] {
            if (!factory->UnlockFactory(true)) return;
            // The reward has already been given at this point; only closing depends on the window
            // still showing that factory.
            if (UIUnlock* me = self.Get(); me && me->factoryInfo == factory) me->CloseForm();
        },
        true, false);
}

void UIUnlock::OnClose() {
    // Cleared so that a refused show after this closes the window again.
    showing_ = false;
    EventManager::Instance().EmitEvent(EventEnum::CloseTouchUI);
}

void UIUnlock::GetStartPos(GuideType guideType, engine::Vector3& position) {
    // Zeroed first, so each early return below leaves a defined position.
    position = engine::Vector3{};
    if (guideType != GuideType::BtnUnlockFactory || !btnOK) return;
    const engine::Canvas* canvas = engine::Canvas::RootCanvasOf(node());
    // The conversion to screen coordinates needs the root canvas; without one the result stays
    // zero.
    if (!canvas) return;
    const engine::Vector3 screen = canvas->WorldToScreenPoint(btnOK->node()->position());
    position = engine::Vector3{screen.x, screen.y, 0};
}

bool UIUnlock::CanShowGuide(GuideType guideType) {
    if (guideType != GuideType::BtnUnlockFactory) return true;
    return node()->activeInHierarchy();
}

}  // namespace game
