#include "game/scene/LoungeComponent.h"

namespace game {

void LoungeComponent::InitData() {
    if (!Data) return;
    const bool unlocked = Data->IsUnlock();
    if (Unlock) Unlock->SetActive(unlocked);
    if (Lock) Lock->SetActive(!unlocked);
}

}  // namespace game
