#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// The world scene's behaviours and their template fields.
void RegisterSceneComponents(engine::ComponentRegistry& registry);

}  // namespace game
