#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// The factory level, reset, scene-change and upgrade windows and their rows.
void RegisterResearchWindowComponents(engine::ComponentRegistry& registry);

}  // namespace game
