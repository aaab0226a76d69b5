#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// The window manager, the windows and the interface controls, with their template fields.
void RegisterUiComponents(engine::ComponentRegistry& registry);

}  // namespace game
