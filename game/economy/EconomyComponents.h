#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Registers the economy's scene behaviours and their template fields. Needs
/// BaseMonBehaviour registered first (game::RegisterGameComponents does that).
void RegisterEconomyComponents(engine::ComponentRegistry& registry);

}  // namespace game
