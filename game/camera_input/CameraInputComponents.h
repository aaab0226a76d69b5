#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Registers the touch, camera and cut behaviours with their template fields. Needs
/// BaseMonBehaviour registered first (game::RegisterGameComponents does that).
void RegisterCameraInputComponents(engine::ComponentRegistry& registry);

}  // namespace game
