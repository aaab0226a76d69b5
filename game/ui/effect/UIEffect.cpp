/*
 * Maps screen points into the effect window's own space and launches currency icons between them,
 * and gives guide fingers their late step. Awake builds a flight only for an icon that is present,
 * so the two public Show methods test for it before handing over to ShowEffect. The routines
 * started by ShowGuide fill guideDict and update its fingers, and LateUpdate walks the same map.
 */
#include "game/ui/effect/UIEffect.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UICanvas.h"

namespace game {

void UIEffect::Awake() {
    BaseUI::Awake();
    if (Coin) goldEffect = std::make_unique<FlyEffect>(Coin, node());
    if (Diamond) diamondEffect = std::make_unique<FlyEffect>(Diamond, node());
}

void UIEffect::OnClose() { StopAllRoutines(); }

void UIEffect::LateUpdate() {
    if (!uiCanvas || !uiCanvas->isShow) return;
    for (auto& [key, effect] : guideDict) effect->LateFollow();
}

void UIEffect::ShowGoldEffect(engine::Vector3 startScreenPoint, engine::Vector2 endScreenPoint) {
    if (!goldEffect) {
        WarnLog("goldEffect is not init");
        return;
    }
    ShowEffect(goldEffect.get(), startScreenPoint, endScreenPoint);
}

void UIEffect::ShowDiamondEffect(engine::Vector3 startScreenPoint, engine::Vector2 endScreenPoint) {
    if (!diamondEffect) {
        WarnLog("diamondEffect is not init");
        return;
    }
    ShowEffect(diamondEffect.get(), startScreenPoint, endScreenPoint);
}

void UIEffect::ShowEffect(FlyEffect* effect, engine::Vector3 startScreenPoint, engine::Vector2 endScreenPoint) {
    // The window sits on an overlay canvas, so screen points map without a camera.
    engine::Vector2 start;
    engine::Vector2 end;
    // If either point fails to map, the flight is dropped before StartFly.
    if (!engine::RectTransform::ScreenPointToLocalPoint(node(), {startScreenPoint.x, startScreenPoint.y}, start))
        return;
    if (!engine::RectTransform::ScreenPointToLocalPoint(node(), endScreenPoint, end)) return;
    effect->StartFly({start.x, start.y, 0}, {end.x, end.y, 0});
}

}  // namespace game
