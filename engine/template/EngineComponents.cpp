#include "engine/template/EngineComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<Button>("Button").Field("interactable", &Button::interactable);
}

}  // namespace engine
