/*
 * Reads the player's gold and diamonds each frame and writes them to the assigned labels. A null
 * label is skipped, and a currency with no label at all is not even formatted.
 */
#include "game/economy/CurrencyComponent.h"

#include <cmath>

#include "engine/text/NumberFormat.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/economy/BigNumber.h"
#include "game/economy/PlayerManager.h"

namespace game {

void CurrencyComponent::Update() {
    PlayerManager& player = PlayerManager::Instance();
    if (lb_gold || tmp_gold) {
        // Flooring turns 999.9 into 999 before the short form is made.
        const std::string gold = BigNumber(std::floor(player.Gold())).ToValue(false);
        if (lb_gold) lb_gold->SetText(gold);
        if (tmp_gold) tmp_gold->SetText(gold);
    }
    if (lb_diamond || tmp_diamond) {
        const std::string diamond = engine::ToString(player.Diamond());
        if (lb_diamond) lb_diamond->SetText(diamond);
        if (tmp_diamond) tmp_diamond->SetText(diamond);
    }
}

}  // namespace game
