#pragma once

namespace engine {

class ComponentRegistry;

/// Box and sphere colliders, with their template fields.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
