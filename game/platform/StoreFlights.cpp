/*
 * Starts the flying gold or diamond effect from a store cell to the matching counter; both public
 * methods share Fly and differ only in the flag.
 */
#include "game/platform/StoreFlights.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "game/ui/IEffectInterface.h"
#include "game/ui/UI.h"
#include "game/ui/effect/UIEffect.h"

namespace game {

namespace {

void Fly(const engine::Node* from, bool diamond) {
    UI* ui = UI::Existing();
    engine::Canvas* canvas = from ? from->GetComponentInParent<engine::Canvas>() : nullptr;
    if (!ui || !canvas) return;
    UIEffect* effect = ui->GetForm<UIEffect>(false);
    IEffectInterface* target = ui->EffectInterface();
    if (!effect || !target) return;
    // Both ends of the flight are screen points, hence the conversion through the canvas the cell
    // sits in.
    const engine::Vector3 start = canvas->WorldToScreenPoint(from->position());
    if (diamond) effect->ShowDiamondEffect(start, target->DiamondEffectScreenPoint());
    else effect->ShowGoldEffect(start, target->GoldEffectScreenPoint());
}

}  // namespace

void StoreFlights::Gold(const engine::Node* from) { Fly(from, false); }
void StoreFlights::Diamond(const engine::Node* from) { Fly(from, true); }

}  // namespace game
