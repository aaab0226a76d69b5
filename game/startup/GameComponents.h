#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Registers the game's scene behaviours and their template fields, so scene and
/// window templates can name them. Each subsystem adds its own here.
void RegisterGameComponents(engine::ComponentRegistry& registry);

}  // namespace game
