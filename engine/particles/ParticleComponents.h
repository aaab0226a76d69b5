#pragma once

namespace engine {

class ComponentRegistry;

/// Particle systems, with their template fields.
void RegisterParticleComponents(ComponentRegistry& registry);

}  // namespace engine
