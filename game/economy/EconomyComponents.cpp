/*
 * Makes two economy behaviours known to the component registry, tying each field name to a member
 * pointer. The names are plain strings, so renaming a member in C++ does not change the name it is
 * registered under.
 */
#include "game/economy/EconomyComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/core/BaseMonBehaviour.h"
#include "game/economy/CurrencyComponent.h"
#include "game/economy/TimeProgress.h"

namespace game {

void RegisterEconomyComponents(engine::ComponentRegistry& registry) {
    // A label that is not filled in stays null, which CurrencyComponent::Update allows for.
    registry.Register<CurrencyComponent>("CurrencyComponent")
        .Base<BaseMonBehaviour>()
        .Field("lb_gold", &CurrencyComponent::lb_gold)
        .Field("lb_diamond", &CurrencyComponent::lb_diamond)
        .Field("tmp_gold", &CurrencyComponent::tmp_gold)
        .Field("tmp_diamond", &CurrencyComponent::tmp_diamond);
    registry.Register<TimeProgress>("TimeProgress")
        .Base<BaseMonBehaviour>()
        .Field("Boost", &TimeProgress::Boost)
        .Field("lb_BoostTime", &TimeProgress::lb_BoostTime)
        .Field("Speed", &TimeProgress::Speed)
        .Field("lb_SpeedTime", &TimeProgress::lb_SpeedTime);
}

}  // namespace game
