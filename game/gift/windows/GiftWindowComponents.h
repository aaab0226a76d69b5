#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// The gift windows and their fields, for templates (after the window base).
void RegisterGiftWindowComponents(engine::ComponentRegistry& registry);

}  // namespace game
