#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// The store's and the no-ads window's windows and cells, for templates (after the window base).
void RegisterStoreComponents(engine::ComponentRegistry& registry);

}  // namespace game
