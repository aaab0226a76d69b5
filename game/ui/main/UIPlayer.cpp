/*
 * Keeps the currency bar's production label current, gives reward effects their screen targets and
 * switches the other bars with the scene type. Awake makes this bar the effect target of UI, and
 * OnDestroy withdraws it. ShowSceneBar is reached both from OnShow and from the ShowBattleType
 * event; it is static and reads nothing of the bar, so the event handler captures no pointer to
 * it.
 */
#include "game/ui/main/UIPlayer.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/economy/BigNumber.h"
#include "game/economy/WorldManager.h"
#include "game/flight/UIFlyGoldGif.h"
#include "game/platform/UIStore.h"
#include "game/ui/UI.h"
#include "game/ui/effect/UIGuide.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/main/UIMainFarm.h"

namespace game {

void UIPlayer::Awake() {
    BaseUI::Awake();
    if (UI* ui = UI::Existing()) ui->SetEffectInterface(this);
    // The scene bars and the guide window follow the scene type; this bar is showing
    // for the whole of play.
    RegEvent(EventEnum::ShowBattleType, [] { ShowSceneBar(WorldManager::Instance().CurrentBattleType); });
}

// The target is cleared only while it is still this bar, so another bar that has registered since
// keeps its place.
void UIPlayer::OnDestroy() {
    // A dangling effect target would crash the next reward flight.
    if (UI* ui = UI::Existing(); ui && ui->EffectInterface() == this) ui->SetEffectInterface(nullptr);
    BaseUI::OnDestroy();
}

// The event reports only later changes, so the scene type already set is applied here.
void UIPlayer::OnShow(const UIArgs&) { ShowSceneBar(WorldManager::Instance().CurrentBattleType); }

void UIPlayer::OnUpdate() {
    // Written on every update, so a change of the production speed needs no event to reach the
    // label.
    if (productValue) productValue->SetText(ProductValueText(WorldManager::Instance().ProduceSpeedSec()));
}

const WindowButtons<UIPlayer>& UIPlayer::Buttons() {
    static const WindowButtons<UIPlayer> buttons = {{"BtnAdd", &UIPlayer::PressAdd}};
    return buttons;
}

// Other names are ignored, as the bar always did.
void UIPlayer::OnClick(const std::string& name) { Buttons().Press(*this, name); }

void UIPlayer::PressAdd() { UI::Instance()->ShowForm<UIStore>(); }

engine::Vector2 UIPlayer::GoldEffectScreenPoint() const { return ScreenPointOf(nd_gold); }
engine::Vector2 UIPlayer::DiamondEffectScreenPoint() const { return ScreenPointOf(nd_diamond); }

engine::Vector2 UIPlayer::ScreenPointOf(const engine::Node* target) const {
    // A missing node or canvas gives a default vector, so callers get a point even when the
    // template lacks the target.
    if (!target || !uiCanvas || !uiCanvas->canvas) return {};
    const engine::Vector3 p = uiCanvas->canvas->WorldToScreenPoint(target->position());
    return {p.x, p.y};
}

void UIPlayer::ShowSceneBar(BattleType battleType) {
    UI* ui = UI::Instance();
    // Farm is the only type with a bar of its own; every other type gets the main bar together
    // with the guide and the gold flight window. The old set is closed before the new one is
    // shown.
    if (battleType == BattleType::Farm) {
        ui->CloseForm<UIGuide>();
        ui->CloseForm<UIMain>();
        ui->CloseForm<UIFlyGoldGif>();
        ui->ShowForm<UIMainFarm>();
    } else {
        ui->CloseForm<UIMainFarm>();
        ui->ShowForm<UIGuide>();
        ui->ShowForm<UIMain>();
        ui->ShowForm<UIFlyGoldGif>();
    }
}

std::string UIPlayer::ProductValueText(double perSecond) { return BigNumber(perSecond).ToString() + "/s"; }

}  // namespace game
