#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// Registers the pool type and the behaviours pooled objects carry (BasePool,
/// AbstractPool, Pool, ItemComponent) and NodePoolManager, so templates can name them
/// and live nodes carrying them can be copied. Needs BaseMonBehaviour registered first.
void RegisterPoolComponents(engine::ComponentRegistry& registry);

}  // namespace game
