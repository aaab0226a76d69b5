#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Registers the configuration's scene behaviours (the table-text label). Needs
/// BaseMonBehaviour registered first (game::RegisterGameComponents does that).
void RegisterConfigComponents(engine::ComponentRegistry& registry);

}  // namespace game
