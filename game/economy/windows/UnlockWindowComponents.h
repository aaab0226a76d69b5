#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// The unlock windows, the lounge window with its rows and the world-space unlock panels.
void RegisterUnlockWindowComponents(engine::ComponentRegistry& registry);

}  // namespace game
