#pragma once

namespace engine {

class ComponentRegistry;

/// Cameras, projectors, mesh renderers and mesh filters, with their template fields.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace engine
