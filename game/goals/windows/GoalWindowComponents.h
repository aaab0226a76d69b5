#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

/// The task and achievement windows and their rows.
void RegisterGoalWindowComponents(engine::ComponentRegistry& registry);

}  // namespace game
