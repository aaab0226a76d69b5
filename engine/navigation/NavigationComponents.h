#pragma once

namespace engine {

class ComponentRegistry;

/// Walkable ground, its areas and the agents that walk on it, with their template fields.
void RegisterNavigationComponents(ComponentRegistry& registry);

}  // namespace engine
