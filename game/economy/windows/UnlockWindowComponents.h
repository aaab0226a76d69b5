#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// The unlock windows, the lounge window with its rows and the world-space unlock panels.
void RegisterUnlockWindowComponents(engine::ComponentRegistry& registry);

/// Builds the unlock windows and the lounge window ahead, at start-up: they open during
/// play (a completed unlock opens its celebration by itself), when no node may be made.
void CreateUnlockWindows();

}  // namespace game
