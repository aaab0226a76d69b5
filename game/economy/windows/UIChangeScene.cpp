/*
 * Each transition runs as one routine made of two halves with a short pause between them, and the
 * caller's function runs in the middle, while the mask stands at full height. Both halves share
 * one animation that drives the mask's height and the image's opacity from the same curve value.
 * The static entry looks up the existing curtain, shows it if needed and starts the routine on it,
 * or makes the change directly when there is none. Every opening resets the mask to height 0.
 */
#include "game/economy/windows/UIChangeScene.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/WorldManager.h"
#include "game/ui/BuiltInCurve.h"
#include "game/ui/UI.h"
#include "game/ui/UICanvas.h"
#include "game/util/ExtendMethod.h"

namespace game {

void UIChangeScene::Awake() {
    BaseUI::Awake();
    image = FarmMask ? FarmMask->node()->GetComponent<engine::Image>() : nullptr;
}

void UIChangeScene::OnShow(const UIArgs&) { Init(); }

void UIChangeScene::SetHeight(float height, float width) {
    if (!FarmMask) return;
    FarmMask->sizeDelta = {width, height};
    FarmMask->SetLayoutDirty();
}

void UIChangeScene::Init() {
    // The current width is passed back in because SetHeight writes both dimensions of the mask.
    if (FarmMask) SetHeight(0, FarmMask->sizeDelta.x);
    if (bg) ExtendMethod::SetActiveExpend(bg, false);
}

void UIChangeScene::ChangeScene(std::function<void()> changeFun) {
    StartRoutine(ShowChangeSceneEffect(std::move(changeFun)));
}

void UIChangeScene::PlayBattleType(BattleType battleType) {
    auto change = [battleType] { WorldManager::Instance().ChangeCurrentBattleType(battleType); };
    UI* ui = UI::Existing();
    UIChangeScene* curtain = ui ? ui->GetForm<UIChangeScene>() : nullptr;
    // The curtain stays shown from the start of play; one closed by hand is shown again,
    // since its routine runs only while it is.
    if (curtain && !(curtain->uiCanvas && curtain->uiCanvas->isShow)) ui->ShowForm<UIChangeScene>();
    if (!curtain) {
        engine::Log::Warning("[UIChangeScene]: no scene-change curtain; the scene changes at once");
        change();
        return;
    }
    curtain->ChangeScene(change);
}

void UIChangeScene::ShowApple() { StartRoutine(ShowAppleEffect()); }
void UIChangeScene::ShowDisapple() { StartRoutine(ShowDisappleEffect()); }

// The function is taken by value so that it lives in the routine across the waits. The whole run
// takes about 1.5 + 0.2 + 1.5 = 3.2 s.
engine::Routine UIChangeScene::ShowChangeSceneEffect(std::function<void()> changeFun) {
    co_await ShowAppleEffect();
    if (changeFun) changeFun();
    co_await engine::WaitForSeconds{kPause};
    co_await ShowDisappleEffect();
}

engine::Routine UIChangeScene::ShowAppleEffect() { return Half(0, kClosedHeight, true); }
engine::Routine UIChangeScene::ShowDisappleEffect() { return Half(kClosedHeight, 0, false); }

engine::Routine UIChangeScene::Half(float startHeight, float endHeight, bool closing) {
    if (bg) ExtendMethod::SetActiveExpend(bg, true);
    float elapsed = 0;
    const float width = FarmMask ? FarmMask->sizeDelta.x : 0;
    const ICurve& curve = BuiltInCurve::GetCurve(EaseCurve::Linear);
    while (elapsed < kHalfDuration) {
        elapsed += engine::Time::deltaTime();
        // The last frame usually overshoots 1.5 s, and the clamp makes it land exactly on
        // endHeight. Halfway through closing, at 0.75 s, v is 0.5, which gives height 1100 and
        // opacity 0.5.
        const float v = curve.Evaluate(std::clamp(elapsed / kHalfDuration, 0.0f, 1.0f));
        SetHeight(startHeight + v * (endHeight - startHeight), width);
        const float shown = std::clamp(v, 0.0f, 1.0f);
        if (image) image->SetColor({0, 0, 0, closing ? shown : 1 - shown});
        co_await engine::NextFrame{};
    }
    if (bg) ExtendMethod::SetActiveExpend(bg, false);
}

}  // namespace game
