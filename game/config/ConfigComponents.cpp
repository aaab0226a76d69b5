/*
 * Makes LanguageComponent known to the engine's registry by name, with its base class and its key
 * field.
 */
#include "game/config/ConfigComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "game/config/LanguageComponent.h"

namespace game {

void RegisterConfigComponents(engine::ComponentRegistry& registry) {
    registry.Register<LanguageComponent>("LanguageComponent")
        .Base<BaseMonBehaviour>()
        .Field("key", &LanguageComponent::key);
}

}  // namespace game
