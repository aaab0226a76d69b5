#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace game {

/// Registers the lucky wheel's window with the template reader; the start-up calls it
/// after the ui framework's.
void RegisterSpinComponents(engine::ComponentRegistry& registry);

}  // namespace game
