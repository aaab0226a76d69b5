#pragma once

namespace engine {

class ComponentRegistry;

/// Animators and legacy animations, with their template fields.
void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace engine
