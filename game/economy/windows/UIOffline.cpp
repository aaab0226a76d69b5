/*
 * Connects the offline reward model to the screen: the model decides the amount and the payment,
 * and calls back into the window for the video, the gold flight and closing. Those callbacks are
 * set on creation, before any button can reach the model. Opening hands the model the time away,
 * and button presses are looked up in a table and passed on to it.
 */
#include "game/economy/windows/UIOffline.h"

#include <cstdint>

#include "engine/scene/Node.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/platform/AdManager.h"
#include "game/ui/IEffectInterface.h"
#include "game/ui/UI.h"
#include "game/ui/effect/UIEffect.h"

namespace game {

void UIOffline::Awake() {
    BaseUI::Awake();
    if (lb_adRatio) lb_adRatio->SetText(OfflineRewardModel::AdRatioText());
    if (lb_diamondRatio) lb_diamondRatio->SetText(OfflineRewardModel::DiamondRatioText());
    if (lb_diamondCost) lb_diamondCost->SetText(OfflineRewardModel::DiamondCostText());
    model.showVideo = [](std::function<void()> onWatched) {
        AdManager::Instance()->ShowRewardAd(AdWatchType::Offline, std::move(onWatched));
    };
    // These callbacks capture the window itself, which is sound because the model is a member and
    // is destroyed with it.
    model.playGoldFlight = [this] { PlayGoldFlight(); };
    model.closeWindow = [this] { CloseForm(); };
}

void UIOffline::OnShow(const UIArgs& args) {
    if (args.empty()) {
        model.OnShowWithoutArgument();
    } else if (const auto* seconds = UIArg<std::int64_t>(args)) {
        model.OnShow(*seconds);
    } else {
        // A missing argument is accepted silently, while one of the wrong type is logged; both
        // open the window through the same model call.
        ErrLog("the argument is not the offline time in seconds (a 64-bit integer); nothing is offered");
        model.OnShowWithoutArgument();
    }
    if (lb_money) lb_money->SetText(model.MoneyText());
}

void UIOffline::OnTextsChanged() {
    model.RefreshMoneyText();
    if (lb_money) lb_money->SetText(model.MoneyText());
}

const WindowButtons<UIOffline>& UIOffline::Buttons() {
    static const WindowButtons<UIOffline> buttons = {
        {"btnClose", &UIOffline::PressClose}, {"btnAD", &UIOffline::PressAd}, {"btnDiamond", &UIOffline::PressDiamond}};
    return buttons;
}

void UIOffline::OnClick(const std::string& name) {
    // Names outside the table go on to the base window.
    if (!Buttons().Press(*this, name)) BaseUI::OnClick(name);
}

void UIOffline::PressClose() { model.TakeReward(); }
void UIOffline::PressAd() { model.TakeRewardByVideo(); }
void UIOffline::PressDiamond() { model.TakeRewardByDiamond(); }

// The flight is only decoration, so any missing piece skips it without an error and does not
// affect the reward.
void UIOffline::PlayGoldFlight() {
    UI* ui = UI::Existing();
    if (!ui || !startNode || !uiCanvas || !uiCanvas->canvas) return;
    UIEffect* effect = ui->GetForm<UIEffect>(false);
    IEffectInterface* target = ui->EffectInterface();
    if (!effect || !target) return;
    // Both ends must be in screen space: the start node's world position is converted through this
    // window's canvas, and the target already supplies a screen point.
    effect->ShowGoldEffect(uiCanvas->canvas->WorldToScreenPoint(startNode->position()),
                           target->GoldEffectScreenPoint());
}

void RegisterOfflineWindows(engine::ComponentRegistry& registry) {
    registry.Register<UIOffline>("UIOffline")
        .Base<BaseUI>()
        .Field("lb_money", &UIOffline::lb_money)
        .Field("lb_adRatio", &UIOffline::lb_adRatio)
        .Field("lb_diamondRatio", &UIOffline::lb_diamondRatio)
        .Field("lb_diamondCost", &UIOffline::lb_diamondCost)
        .Field("startNode", &UIOffline::startNode);
    // The second look adds no fields of its own and takes them all from UIOffline.
    registry.Register<UIOffline2>("UIOffline2").Base<UIOffline>();
}

}  // namespace game
