/*
 * Starts the gold effect from a node in a window to the target given by the UI's effect interface,
 * and silently does nothing if any part of that chain is absent.
 */
#include "game/ui/effect/GoldFlight.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "game/ui/BaseUI.h"
#include "game/ui/IEffectInterface.h"
#include "game/ui/UI.h"
#include "game/ui/UICanvas.h"
#include "game/ui/effect/UIEffect.h"

namespace game {

void PlayGoldFlight(const BaseUI& window, const engine::Node* start) {
    UI* ui = UI::Existing();
    if (!ui || !start || !window.uiCanvas || !window.uiCanvas->canvas) return;
    UIEffect* effect = ui->GetForm<UIEffect>(false);
    IEffectInterface* target = ui->EffectInterface();
    if (!effect || !target) return;
    // The start is projected through the window's own canvas, so both ends are passed as screen
    // points.
    effect->ShowGoldEffect(window.uiCanvas->canvas->WorldToScreenPoint(start->position()),
                           target->GoldEffectScreenPoint());
}

}  // namespace game
