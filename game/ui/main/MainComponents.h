#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace game {

/// Registers the main interface's components (the bars, the player panel) with the
/// template reader; the start-up calls it after the ui framework's.
void RegisterMainComponents(engine::ComponentRegistry& registry);

}  // namespace game
