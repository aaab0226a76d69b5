#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// The sound behaviours, for templates.
void RegisterSoundComponents(engine::ComponentRegistry& registry);

}  // namespace game
