#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// The reward flyer, its windows and the main screen's reminders, for templates
/// (after the window base).
void RegisterFlightComponents(engine::ComponentRegistry& registry);

}  // namespace game
