#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// The farm scene's behaviours and the farm workers' animation state behaviour.
void RegisterFarmComponents(engine::ComponentRegistry& registry);

}  // namespace game
