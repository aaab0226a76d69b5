#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// The list behaviours, their fields and enumerations, for templates.
void RegisterListComponents(engine::ComponentRegistry& registry);

}  // namespace game
